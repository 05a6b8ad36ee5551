#pragma once
// How wide the stored font drew a caption, where the build knows that font's
// widths: the windows were laid out in them.
#include <optional>
#include <string_view>

#include "table.h"

namespace quizcore::window {

// The width in logical pixels (96 dots per inch) of `text` on one line in the
// stored font; empty where the font, its size or weight, or a character of
// the text is not known.
std::optional<double> StoredWidth(const Font& font, std::u32string_view text);

}  // namespace quizcore::window
