#pragma once
// What the fuzz targets share: the fuzzer's bytes read as the values a handler
// meets, a loud stop that describes the broken property, an independent
// reading of plain ASCII numbers, and the forms a written number may take.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "decimal_separator_scope.h"
#include "values.h"

namespace quizfuzz {

// libFuzzer keeps the input of a run that aborts as a crash.
[[noreturn]] inline void Fail(const char* property, const std::string& detail) {
  std::fprintf(stderr, "\nproperty broken: %s\n  %s\n", property, detail.c_str());
  std::abort();
}

// `detail` is only built when the property does not hold.
#define FUZZ_REQUIRE(property, detail)                      \
  do {                                                      \
    if (!(property)) ::quizfuzz::Fail(#property, (detail)); \
  } while (false)

// A text in double quotes, every character outside printable ASCII as \u{hex}.
inline std::string Show(std::u32string_view text) {
  std::string out = "\"";
  for (char32_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != U'"' && c != U'\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  return out + "\"";
}

// Every digit of a double and its exact bits.
inline std::string Show(double number) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", number, number);
  return text;
}

// Reads the fuzzer's bytes front to back; past the end every value is 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return at_ >= size_; }

  std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }

  // The bit pattern of the next eight bytes: NaNs, infinities, subnormals and
  // both zeros come up as often as ordinary numbers.
  double Double() {
    unsigned char bytes[sizeof(double)] = {};
    for (unsigned char& byte : bytes) byte = Byte();
    double number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
  }

  std::int32_t Int() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(bits);
  }

  // One byte; a seed file that starts with ',' or '.' gets that separator.
  char32_t Separator() { return (Byte() & 2) ? U'.' : U','; }

  // The rest as UTF-8; a byte that starts no valid sequence stands for the
  // character of its own value, so every byte string is some text.
  std::u32string Text() {
    std::u32string text;
    while (!Empty()) text.push_back(NextCharacter());
    return text;
  }

  // The rest as `count` texts split at line feeds; the last takes what is left.
  std::vector<std::u32string> Texts(std::size_t count) {
    std::vector<std::u32string> texts(count);
    std::size_t i = 0;
    while (!Empty()) {
      const char32_t c = NextCharacter();
      if (c == U'\n' && i + 1 < count) {
        ++i;
      } else {
        texts[i].push_back(c);
      }
    }
    return texts;
  }

 private:
  char32_t NextCharacter() {
    const std::uint8_t lead = data_[at_];
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length > 1 && at_ + length <= size_) {
      char32_t c = lead & (0x7F >> length);
      bool valid = true;
      for (int k = 1; k < length; ++k) {
        const std::uint8_t next = data_[at_ + k];
        valid = valid && (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
      }
      const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
      valid = valid && c >= smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000);
      if (valid) {
        at_ += length;
        return c;
      }
    }
    ++at_;
    return lead;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A number in the one form std::from_chars reads ("-12.5e-3"), read
// independently of the code under test: too large gives an infinity of its
// sign, too small 0. strtod only tells which of the two an out-of-range
// reading is.
inline double ReadAscii(const std::string& ascii) {
  double value = 0;
  const char* last = ascii.data() + ascii.size();
  const auto [end, error] = std::from_chars(ascii.data(), last, value, std::chars_format::general);
  if (end != last) Fail("the reference reader builds texts from_chars reads", ascii);
  if (error == std::errc::result_out_of_range) {
    const double rough = std::strtod(ascii.c_str(), nullptr);
    return std::isinf(rough) ? rough : 0.0;
  }
  return value;
}

// Equal when both round to the same 15 significant digits (zeros of either sign alike).
inline bool SameToFifteenDigits(double a, double b) {
  if (a == 0 && b == 0) return true;
  char first[40], second[40];
  std::snprintf(first, sizeof first, "%.14e", a);
  std::snprintf(second, sizeof second, "%.14e", b);
  return std::strcmp(first, second) == 0;
}

// The 15-digit rounding of the largest doubles lies beyond the largest double,
// so their texts cannot be read back as a double.
inline bool FifteenDigitsOverflow(double number) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", number);
  return std::isinf(std::strtod(text, nullptr));
}

// The shape of a written number.
struct NumberForm {
  const char* name;
  bool blank_before_non_negative;  // " 7" against "7"
  bool zero_before_point;          // "0,5" against " .5"
  char32_t point;
};

inline NumberForm SignedForm() { return {"SignedText", true, false, U'.'}; }
inline NumberForm PlainForm() { return {"PlainText", false, true, quizcore::DecimalSeparator()}; }

inline bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A text written for `number` in `form`: only the characters the form allows,
// in its order, at most 15 significant digits, no trailing zeros, an exponent
// only for magnitudes of 1E+15 and above or below .0001, and read back by
// TextToNumber (with the form's separator set) as the same number to 15
// significant digits. A text written for a NaN or an infinity must not read
// as a number with either separator.
inline void CheckWrittenNumber(const std::u32string& text, double number, const NumberForm& form) {
  const auto detail = [&] {
    return std::string(form.name) + " of " + Show(number) + " gave " + Show(text);
  };
  if (!std::isfinite(number)) {
    for (char32_t separator : {U',', U'.'}) {
      const quizcore::test_support::DecimalSeparatorScope scope(separator);
      FUZZ_REQUIRE(!quizcore::TextToNumber(text), detail());
    }
    return;
  }

  std::size_t at = 0;
  const auto take = [&](char32_t c) {
    if (at < text.size() && text[at] == c) return ++at, true;
    return false;
  };
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(from, at - from);
  };
  if (number < 0) {
    FUZZ_REQUIRE(take(U'-'), detail());
  } else if (form.blank_before_non_negative) {
    FUZZ_REQUIRE(take(U' '), detail());
  }
  const std::u32string whole = digits();
  const bool point = take(form.point);
  const std::u32string fraction = point ? digits() : U"";
  const bool exponent = take(U'E');
  if (exponent) {
    FUZZ_REQUIRE(take(U'+') || take(U'-'), detail());
    FUZZ_REQUIRE(!digits().empty(), detail());
  }
  FUZZ_REQUIRE(at == text.size(), detail());  // nothing the form does not allow

  FUZZ_REQUIRE(!whole.empty() || !fraction.empty(), detail());
  FUZZ_REQUIRE(!point || (!fraction.empty() && fraction.back() != U'0'), detail());
  FUZZ_REQUIRE(whole.size() <= 1 || whole.front() != U'0', detail());
  if (form.zero_before_point) {
    FUZZ_REQUIRE(!whole.empty(), detail());
  } else {
    FUZZ_REQUIRE(!(point && whole == U"0"), detail());
  }
  const std::u32string mantissa = whole + fraction;
  const std::size_t first_significant = mantissa.find_first_not_of(U'0');
  FUZZ_REQUIRE(
      first_significant == std::u32string::npos || mantissa.size() - first_significant <= 15,
      detail());

  const quizcore::test_support::DecimalSeparatorScope scope(form.point);
  const std::optional<double> read = quizcore::TextToNumber(text);
  if (FifteenDigitsOverflow(number)) {
    FUZZ_REQUIRE(!read, detail());
    return;
  }
  FUZZ_REQUIRE(read && SameToFifteenDigits(*read, number),
               detail() + (read ? ", read back as " + Show(*read) : ", which does not read"));
  const double magnitude = std::fabs(*read);
  const bool ordinary = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
  FUZZ_REQUIRE(exponent != ordinary, detail());
  FUZZ_REQUIRE(!exponent || (whole.size() == 1 && whole != U"0"), detail());
}

// An answer-key entry: a text, or a number that is compared as its PlainText.
using KeyEntry = std::variant<std::u32string, double>;

// The suite's rule: a typed answer matches a text entry when the two are equal
// character by character, and a number entry when it equals the number's
// PlainText (so 45 matches "45" and neither "45.0" nor " 45").
inline bool Matches(const std::u32string& typed, const KeyEntry& key) {
  if (const auto* text = std::get_if<std::u32string>(&key)) return typed == *text;
  return typed == quizcore::PlainText(std::get<double>(key));
}

// The mark beside a graded answer: `right` exactly when it matches its entry.
inline void CheckMark(const std::u32string& typed, const KeyEntry& key, const std::u32string& mark,
                      const std::u32string& right, const std::u32string& wrong) {
  const bool matches = Matches(typed, key);
  FUZZ_REQUIRE(mark == (matches ? right : wrong), "typed " + Show(typed) +
                                                      (matches ? " matches" : " does not match") +
                                                      " its key entry, marked " + Show(mark));
}

// A percentage caption: the right answers divided by those graded, times 100,
// written by PlainText.
inline void CheckPercentage(const std::u32string& caption, int right, int graded) {
  const double percentage = static_cast<double>(right) / graded * 100;
  FUZZ_REQUIRE(percentage >= 0 && percentage <= 100, Show(caption));
  CheckWrittenNumber(caption, percentage, PlainForm());
}

// The nucleotide letters, as code points, so that a Latin look-alike fails.
inline constexpr char32_t kC = U'\u0426';  // Ц
inline constexpr char32_t kG = U'\u0413';  // Г
inline constexpr char32_t kA = U'\u0410';  // А
inline constexpr char32_t kT = U'\u0422';  // Т

// A DNA letter's partner, Ц with Г and А with Т; 0 for any other character.
inline char32_t PartnerOf(char32_t letter) {
  switch (letter) {
    case kC:
      return kG;
    case kG:
      return kC;
    case kA:
      return kT;
    case kT:
      return kA;
    default:
      return 0;
  }
}

}  // namespace quizfuzz
