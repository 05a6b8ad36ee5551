#pragma once
// The advance widths of the stored fonts' bitmap strikes, which the build
// reads from the fonts themselves (tools/stored_font_widths.cpp).
#include <cstdint>
#include <span>
#include <string_view>

namespace quizcore::window {

struct StoredAdvance {
  char32_t Character;
  std::uint8_t Pixels;
};

// One size of a stored font: its advances at 96 dots per inch, sorted by
// character.
struct StoredStrike {
  std::string_view Family;
  double Points;
  std::span<const StoredAdvance> Advances;
};

std::span<const StoredStrike> StoredStrikes();

}  // namespace quizcore::window
