#include "values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <system_error>

namespace quizcore {

namespace {

char32_t separator = U'.';

// Bounds the digit and exponent counts so that texts of any length (or
// exponents of any size) cannot overflow the order arithmetic below.
constexpr long long kCountLimit = 1'000'000'000;

long long Saturated(long long count) { return std::min(count, kCountLimit); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsSign(char32_t c) { return c == U'+' || c == U'-'; }

// A number found in a text, rewritten in the one form std::from_chars reads:
// ASCII, '.' as the point, 'e' for the exponent, no leading '+'.
struct Scanned {
  std::string ascii;
  std::size_t end = 0;  // the position just past the number in the text
  // The decimal exponent of the first significant digit; only meaningful when
  // the conversion is out of range, to tell overflow from underflow.
  long long order = 0;
};

class Scanner {
 public:
  Scanner(std::u32string_view text, char32_t point, std::u32string_view exponent_letters)
      : text_(text), point_(point), exponent_letters_(exponent_letters) {}

  // Reads sign, digits, at most one point and an exponent that has digits,
  // from `start` as far as they form a number; nothing when no digit comes
  // before the exponent.
  std::optional<Scanned> Scan(std::size_t start) {
    pos_ = start;
    Scanned found;
    if (pos_ < text_.size() && IsSign(text_[pos_])) {
      if (text_[pos_] == U'-') found.ascii += '-';
      ++pos_;
    }
    long long whole_digits = 0;  // after the leading zeros
    long long fraction_zeros = 0;
    bool significant = false;
    bool any_digit = false;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      significant = significant || text_[pos_] != U'0';
      if (significant) whole_digits = Saturated(whole_digits + 1);
      found.ascii += static_cast<char>(text_[pos_++]);
      any_digit = true;
    }
    if (pos_ < text_.size() && text_[pos_] == point_) {
      found.ascii += '.';
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) {
        if (!significant && text_[pos_] == U'0') fraction_zeros = Saturated(fraction_zeros + 1);
        significant = significant || text_[pos_] != U'0';
        found.ascii += static_cast<char>(text_[pos_++]);
        any_digit = true;
      }
    }
    if (!any_digit) return std::nullopt;
    const long long exponent = ScanExponent(found.ascii);
    found.order = (whole_digits > 0 ? whole_digits - 1 : -(fraction_zeros + 1)) + exponent;
    found.end = pos_;
    return found;
  }

 private:
  // Takes the exponent only when a digit follows the letter and its sign.
  long long ScanExponent(std::string& ascii) {
    if (pos_ >= text_.size() || exponent_letters_.find(text_[pos_]) == std::u32string_view::npos) {
      return 0;
    }
    std::size_t digits_at = pos_ + 1;
    const bool negative = digits_at < text_.size() && text_[digits_at] == U'-';
    if (digits_at < text_.size() && IsSign(text_[digits_at])) ++digits_at;
    if (digits_at >= text_.size() || !IsDigit(text_[digits_at])) return 0;
    ascii += negative ? "e-" : "e";
    long long value = 0;
    for (pos_ = digits_at; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
      value = Saturated(value * 10 + (text_[pos_] - U'0'));
      ascii += static_cast<char>(text_[pos_]);
    }
    return negative ? -value : value;
  }

  std::u32string_view text_;
  char32_t point_;
  std::u32string_view exponent_letters_;
  std::size_t pos_ = 0;
};

// Overflow gives an infinity of the number's sign, underflow a zero.
double Convert(const Scanned& found) {
  const char* first = found.ascii.data();
  const char* last = first + found.ascii.size();
  double value = 0;
  const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    const bool negative = found.ascii.front() == '-';
    if (found.order >= 0) return negative ? -HUGE_VAL : HUGE_VAL;
    return 0.0;
  }
  return value;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// The shortest text of at most 15 significant digits, '.' as the point and
// "E" before an exponent; -0 is written as 0.
std::u32string FifteenDigits(double number) {
  if (number == 0) number = 0;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
  std::u32string text;
  for (const char* c = buffer; c != result.ptr; ++c) {
    text += *c == 'e' ? U'E' : static_cast<char32_t>(*c);
  }
  return text;
}

}  // namespace

void SetDecimalSeparator(char32_t new_separator) { separator = new_separator; }

char32_t DecimalSeparator() { return separator; }

double LeadingNumber(const std::u32string& text) {
  std::u32string packed;
  packed.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(packed),
               [](char32_t c) { return c != U' ' && c != U'\t' && c != U'\n'; });
  const auto found = Scanner(packed, U'.', U"EeDd").Scan(0);
  return found ? Convert(*found) : 0.0;
}

std::optional<double> TextToNumber(const std::u32string& text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  const auto found = Scanner(text, separator, U"Ee").Scan(start);
  if (!found) return std::nullopt;
  std::size_t end = found->end;
  while (end < text.size() && IsBlank(text[end])) ++end;
  if (end != text.size()) return std::nullopt;
  const double value = Convert(*found);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::u32string SignedText(double number) {
  std::u32string text = FifteenDigits(number);
  const std::size_t digits_at = text.starts_with(U'-') ? 1 : 0;
  if (text.compare(digits_at, 2, U"0.") == 0) text.erase(digits_at, 1);
  if (digits_at == 0) text.insert(text.begin(), U' ');
  return text;
}

std::u32string PlainText(double number) {
  std::u32string text = FifteenDigits(number);
  std::replace(text.begin(), text.end(), U'.', separator);
  return text;
}

double WholePart(double number) { return std::floor(number); }

double Percentage(double part, double whole) { return part / whole * 100; }

std::size_t TextLength(const std::u32string& text) { return text.size(); }

}  // namespace quizcore
