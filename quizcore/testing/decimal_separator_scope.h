#pragma once
// Tests and fuzz targets set the decimal separator a conversion reads for one
// scope; plain C++, so the fuzz build, which has no Qt, shares it.
#include "values.h"

namespace quizcore::test_support {

// Sets the decimal separator while it lives and puts the previous one back.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(char32_t separator) : previous_(quizcore::DecimalSeparator()) {
    quizcore::SetDecimalSeparator(separator);
  }
  ~DecimalSeparatorScope() { quizcore::SetDecimalSeparator(previous_); }
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

 private:
  char32_t previous_;
};

}  // namespace quizcore::test_support
