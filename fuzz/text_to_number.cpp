// TextToNumber against a reader of its grammar written here from scratch,
// with ',' and '.' as the separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "values.h"

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// The whole text, blanks and tabs around it allowed: a sign, digits, at most
// one separator, digits (one digit at least), then E or e, a sign and digits.
// Too large a number is no reading; too small a one reads as 0.
std::optional<double> ReferenceTextToNumber(const std::u32string& text, char32_t separator) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  const auto digit_at = [&](std::size_t i) { return i < last && quizfuzz::IsDigit(text[i]); };

  std::string ascii;
  std::size_t i = first;
  if (i < last && (text[i] == U'+' || text[i] == U'-')) {
    if (text[i] == U'-') ascii += '-';
    ++i;
  }
  bool any_digit = false;
  for (; digit_at(i); ++i, any_digit = true) ascii += static_cast<char>(text[i]);
  if (i < last && text[i] == separator) {
    ascii += '.';
    for (++i; digit_at(i); ++i, any_digit = true) ascii += static_cast<char>(text[i]);
  }
  if (!any_digit) return std::nullopt;
  if (i < last && (text[i] == U'E' || text[i] == U'e')) {
    ascii += 'e';
    ++i;
    if (i < last && (text[i] == U'+' || text[i] == U'-')) ascii += static_cast<char>(text[i++]);
    if (!digit_at(i)) return std::nullopt;
    for (; digit_at(i); ++i) ascii += static_cast<char>(text[i]);
  }
  if (i != last) return std::nullopt;
  const double value = quizfuzz::ReadAscii(ascii);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const char32_t separator = input.Separator();
  const std::u32string text = input.Text();

  const std::optional<double> expected = ReferenceTextToNumber(text, separator);
  const quizcore::test_support::DecimalSeparatorScope scope(separator);
  const std::optional<double> read = quizcore::TextToNumber(text);
  const auto show = [](const std::optional<double>& number) {
    return number ? quizfuzz::Show(*number) : std::string("no number");
  };
  const auto detail = [&] {
    return "TextToNumber of " + quizfuzz::Show(text) + " with '" + static_cast<char>(separator) +
           "' gave " + show(read) + ", the grammar gives " + show(expected);
  };
  FUZZ_REQUIRE(!read || std::isfinite(*read), detail());
  FUZZ_REQUIRE(read.has_value() == expected.has_value(), detail());
  FUZZ_REQUIRE(!read || *read == *expected, detail());
  return 0;
}
