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

}  // namespace

std::optional<double> StoredWidth(const Font& font, std::u32string_view text) {
  const StoredStrike* strike = StrikeOf(font);
  if (!strike) return std::nullopt;
  double width = 0;
  for (const char32_t character : text) {
    const auto found = std::lower_bound(
        strike->Advances.begin(), strike->Advances.end(), character,
        [](const StoredAdvance& advance, char32_t c) { return advance.Character < c; });
    if (found == strike->Advances.end() || found->Character != character) return std::nullopt;
    width += found->Pixels;
  }
  return width;
}

}  // namespace quizcore::window
