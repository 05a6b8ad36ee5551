#pragma once
// How a label shows its caption in its box, as the stored windows' fixed-size
// labels did: lines broken only at blanks, every blank shown, a word wider
// than the box on a line of its own, cut at the box's right edge. The
// installed font stands in for the stored one; it is condensed where the
// caption comes out wider than the stored font drew it, and further where
// that makes a caption fit its box, so that a caption laid out in the stored
// font's widths reads whole and stands where it was placed.
#include <QFont>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <string>

#include "table.h"

namespace quizcore::window {

struct FittedCaption {
  QFont Font;
  // The lines to draw, joined by QChar::LineSeparator; each keeps the blanks
  // it was broken at. A line that starts below the box is left out, and a
  // word is cut where more of it could never show.
  QString Shown;
  bool Whole = true;  // every line within the box, none wider but a lone word
};

// The narrowest a caption is condensed to fit its box; a caption that needs
// more is shown at its own width and cut.
constexpr double kNarrowest = static_cast<int>(QFont::UltraCondensed) / 100.0;

FittedCaption FitCaption(const std::u32string& caption, const Font& stored, QSize box,
                         QPaintDevice* device);

}  // namespace quizcore::window
