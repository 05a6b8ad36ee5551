#pragma once
// How a label shows its caption in its box, as the stored windows' fixed-size
// labels did: lines broken only at blanks, every blank shown, a word wider
// than the box on a line of its own, cut at the box's right edge. The
// installed font stands in for the stored one, in its own shape where the
// caption fits its box in the lines the stored font broke it into, else
// condensed just as far as that takes. A caption whose blanks place its words
// (over columns, or off the left edge) is condensed to the stored font's
// widths instead, so that its words stand where they were placed; so is one
// that no condensing fits, shown then as much as the stored font showed.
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
  qsizetype Lines = 0;
  bool Whole = true;  // every line within the box, none wider but a lone word
};

// The narrowest a caption is condensed to fit its box; a caption that needs
// more is shown at its own width and cut.
constexpr double kNarrowest = static_cast<int>(QFont::UltraCondensed) / 100.0;

FittedCaption FitCaption(const std::u32string& caption, const Font& stored, QSize box,
                         QPaintDevice* device);

}  // namespace quizcore::window
