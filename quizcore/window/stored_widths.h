#pragma once
// How wide the stored font drew a caption, where the build knows that font's
// widths: the windows were laid out in them.
#include <QtGlobal>
#include <optional>
#include <string_view>

#include "table.h"

namespace quizcore::window {

// The width in logical pixels (96 dots per inch) of `text` on one line in the
// stored font; empty where the font, its size or weight, or a character of
// the text is not known.
std::optional<double> StoredWidth(const Font& font, std::u32string_view text);

// The lines `text` took in the stored font in a box `width` logical pixels
// wide, broken as a label breaks them (caption_fit.h), counting no further
// than `most`; empty where StoredWidth would be.
std::optional<qsizetype> StoredLines(const Font& font, std::u32string_view text, double width,
                                     qsizetype most);

}  // namespace quizcore::window
