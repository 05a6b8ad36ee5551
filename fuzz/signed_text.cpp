// SignedText of any double, NaN, infinities, subnormals and both zeros among
// them: the same text in both locales, in its form, read back with '.'.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const char32_t separator = input.Separator();
  const double number = input.Double();

  std::u32string text;
  {
    const quizcore::test_support::DecimalSeparatorScope scope(separator);
    text = quizcore::SignedText(number);
  }
  const quizcore::test_support::DecimalSeparatorScope other(separator == U',' ? U'.' : U',');
  FUZZ_REQUIRE(quizcore::SignedText(number) == text,
               quizfuzz::Show(number) + " gave " + quizfuzz::Show(text) + " in one locale only");
  quizfuzz::CheckWrittenNumber(text, number, quizfuzz::SignedForm());
  return 0;
}
