// PlainText of any double, NaN, infinities, subnormals and both zeros among
// them: in its form with the locale's separator, read back with the same one,
// and differing between the locales in the separator alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const char32_t separator = input.Separator();
  const double number = input.Double();
  const char32_t other = separator == U',' ? U'.' : U',';

  std::u32string in_other;
  {
    const quizcore::test_support::DecimalSeparatorScope scope(other);
    in_other = quizcore::PlainText(number);
  }
  const quizcore::test_support::DecimalSeparatorScope scope(separator);
  const std::u32string text = quizcore::PlainText(number);
  quizfuzz::CheckWrittenNumber(text, number, quizfuzz::PlainForm());

  std::replace(in_other.begin(), in_other.end(), other, separator);
  FUZZ_REQUIRE(in_other == text, quizfuzz::Show(number) + " gave " + quizfuzz::Show(text) +
                                     ", and with the other separator " + quizfuzz::Show(in_other));
  return 0;
}
