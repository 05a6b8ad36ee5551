// LeadingNumber against a reader of its grammar written here from scratch,
// in both locales.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "values.h"

namespace {

bool IsSign(char32_t c) { return c == U'+' || c == U'-'; }

// Blanks, tabs and line feeds dropped from the whole text; then a sign,
// digits, at most one '.', digits, and an exponent (E or D in either case, a
// sign, digits) taken only when a digit follows the letter and its sign.
// Reading stops at the first character that cannot continue the number; no
// digit before the exponent gives 0.
double ReferenceLeadingNumber(const std::u32string& text) {
  std::u32string packed;
  for (char32_t c : text) {
    if (c != U' ' && c != U'\t' && c != U'\n') packed.push_back(c);
  }
  const auto digit_at = [&](std::size_t i) {
    return i < packed.size() && quizfuzz::IsDigit(packed[i]);
  };
  std::string ascii;
  std::size_t i = 0;
  if (i < packed.size() && IsSign(packed[i])) {
    if (packed[i] == U'-') ascii += '-';
    ++i;
  }
  bool any_digit = false;
  for (; digit_at(i); ++i, any_digit = true) ascii += static_cast<char>(packed[i]);
  if (i < packed.size() && packed[i] == U'.') {
    ascii += '.';
    for (++i; digit_at(i); ++i, any_digit = true) ascii += static_cast<char>(packed[i]);
  }
  if (!any_digit) return 0;
  if (i < packed.size() &&
      std::u32string_view(U"EeDd").find(packed[i]) != std::u32string_view::npos) {
    std::size_t j = i + 1;
    const bool negative = j < packed.size() && packed[j] == U'-';
    if (j < packed.size() && IsSign(packed[j])) ++j;
    if (digit_at(j)) {
      ascii += negative ? "e-" : "e";
      for (; digit_at(j); ++j) ascii += static_cast<char>(packed[j]);
    }
  }
  return quizfuzz::ReadAscii(ascii);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const char32_t separator = input.Separator();
  const std::u32string text = input.Text();

  const double expected = ReferenceLeadingNumber(text);
  const quizcore::test_support::DecimalSeparatorScope scope(separator);
  const double read = quizcore::LeadingNumber(text);
  const auto detail = [&] {
    return "LeadingNumber of " + quizfuzz::Show(text) + " gave " + quizfuzz::Show(read) +
           ", the grammar gives " + quizfuzz::Show(expected);
  };
  FUZZ_REQUIRE(!std::isnan(read), detail());
  FUZZ_REQUIRE(read == expected, detail());

  // The point is always '.', whatever separator the locale has.
  const quizcore::test_support::DecimalSeparatorScope other(separator == U',' ? U'.' : U',');
  FUZZ_REQUIRE(quizcore::LeadingNumber(text) == read, detail());
  return 0;
}
