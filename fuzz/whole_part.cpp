// WholePart of any double: the largest whole number not above it, finite for
// a finite argument, and written without a point in both forms.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  const double number = input.Double();
  const double whole = quizcore::WholePart(number);
  const auto detail = [&] {
    return "WholePart of " + quizfuzz::Show(number) + " gave " + quizfuzz::Show(whole);
  };

  if (std::isnan(number)) {
    FUZZ_REQUIRE(std::isnan(whole), detail());
    return 0;
  }
  if (std::isinf(number)) {
    FUZZ_REQUIRE(whole == number, detail());
    return 0;
  }
  FUZZ_REQUIRE(std::isfinite(whole) && std::trunc(whole) == whole, detail());
  // From 2^52 up every double is whole; below it whole + 1 is exact.
  if (std::fabs(number) >= 0x1p52) {
    FUZZ_REQUIRE(whole == number, detail());
  } else {
    FUZZ_REQUIRE(whole <= number && number < whole + 1, detail());
  }

  quizfuzz::CheckWrittenNumber(quizcore::SignedText(whole), whole, quizfuzz::SignedForm());
  quizfuzz::CheckWrittenNumber(quizcore::PlainText(whole), whole, quizfuzz::PlainForm());
  if (std::fabs(whole) < 1e15) {
    const std::u32string plain = quizcore::PlainText(whole);
    FUZZ_REQUIRE(plain.find(quizcore::DecimalSeparator()) == std::u32string::npos &&
                     quizcore::SignedText(whole).find(U'.') == std::u32string::npos,
                 detail() + ", written " + quizfuzz::Show(plain));
  }
  return 0;
}
