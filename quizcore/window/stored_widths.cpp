#include "stored_widths.h"

#include <algorithm>

#include "stored_strikes.h"

namespace quizcore::window {
namespace {

constexpr int kRegular = 400;

const StoredStrike* StrikeOf(const Font& font) {
  if (font.Weight != kRegular) return nullptr;
  for (const StoredStrike& strike : StoredStrikes()) {
    if (strike.Family == font.Name && strike.Points == font.Points) return &strike;
  }
  return nullptr;
}

std::optional<int> Advance(const StoredStrike& strike, char32_t character) {
  const auto found = std::lower_bound(
      strike.Advances.begin(), strike.Advances.end(), character,
      [](const StoredAdvance& advance, char32_t c) { return advance.Character < c; });
  if (found == strike.Advances.end() || found->Character != character) return std::nullopt;
  return found->Pixels;
}

// The width of `text` from `at` up to the first character `stop` accepts
// (or its end), added to `used`; false where a character is not known.
template <typename Stop>
bool AddWidthUntil(const StoredStrike& strike, std::u32string_view text, std::size_t& at,
                   double& used, Stop stop) {
  for (; at < text.size() && !stop(text[at]); ++at) {
    const std::optional<int> advance = Advance(strike, text[at]);
    if (!advance) return false;
    used += *advance;
  }
  return true;
}

bool IsBlank(char32_t c) { return c == U' '; }
bool IsNotBlank(char32_t c) { return c != U' '; }

}  // namespace

std::optional<double> StoredWidth(const Font& font, std::u32string_view text) {
  const StoredStrike* strike = StrikeOf(font);
  if (!strike) return std::nullopt;
  double width = 0;
  std::size_t at = 0;
  if (!AddWidthUntil(*strike, text, at, width, [](char32_t) { return false; })) {
    return std::nullopt;
  }
  return width;
}

// Each line takes the words that fit beside each other, and its first word
// whatever its width, and ends after the blanks it breaks at.
std::optional<qsizetype> StoredLines(const Font& font, std::u32string_view text, double width,
                                     qsizetype most) {
  const StoredStrike* strike = StrikeOf(font);
  if (!strike) return std::nullopt;
  qsizetype lines = 0;
  std::size_t at = 0;
  while (at < text.size() && lines < most) {
    double used = 0;
    if (!AddWidthUntil(*strike, text, at, used, IsNotBlank)) return std::nullopt;
    bool placed = false;
    while (at < text.size()) {
      std::size_t wordEnd = at;
      double word = 0;
      if (!AddWidthUntil(*strike, text, wordEnd, word, IsBlank)) return std::nullopt;
      if (placed && used + word > width) break;
      placed = true;
      used += word;
      at = wordEnd;
      if (!AddWidthUntil(*strike, text, at, used, IsNotBlank)) return std::nullopt;
    }
    ++lines;
  }
  return lines;
}

}  // namespace quizcore::window
