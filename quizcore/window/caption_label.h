#pragma once
// A label that shows its caption as the stored labels did: broken into lines
// at blanks only, blanks kept, top-left, in the stored font's widths and
// condensed to fit its box (caption_fit.h); or, for a one-line strand, its
// newest end or the part from a given letter on. A screen reader always reads
// the whole caption.
#include <QLabel>
#include <QSize>
#include <cstddef>
#include <optional>
#include <string>

#include "fonts.h"
#include "table.h"

namespace quizcore::window {

class CaptionLabel : public QLabel {
 public:
  CaptionLabel(OverflowPolicy overflow, QWidget* parent);

  // The stored font the caption is drawn for; the label draws in its
  // installed stand-in.
  void SetStoredFont(const Font& font);

  // Shows the caption if it differs from the one on show.
  void SetCaption(const std::u32string& caption);
  const std::u32string& Caption() const { return caption_; }

  // Whether it shows one line of a strand (its end, or from a character on)
  // rather than its caption in lines.
  bool ShowsOneLine() const {
    return overflow_ != OverflowPolicy::WrapAndCondense || first_.has_value();
  }

  // From now on shows one line of the caption from the character at `first`
  // (counted from 0), as much as fits; a caption shorter than that shows
  // nothing.
  void ShowFrom(std::size_t first);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowEndElided();
  void ShowFromFirst();
  void ShowCondensedLines();

  OverflowPolicy overflow_;
  Font stored_;
  std::u32string caption_;
  std::optional<std::size_t> first_;  // set while the label shows from a character
  QSize linesFitted_;                 // the box the lines on show were fitted to
};

// Where a line of a label's text, `width` pixels wide, starts: its left end
// in the label's own pixels. A caption stands at the top left of its label;
// this is what places it, and what reads back where its letters are.
double LineLeft(const QLabel& label, double width);

}  // namespace quizcore::window
