#pragma once
// A label that shows its caption as the stored labels did: wrapped at word
// boundaries, blanks kept, top-left; or, for a one-line strand, its newest end
// or the part from a given letter on. A screen reader always reads the whole
// caption.
#include <QLabel>
#include <cstddef>
#include <optional>
#include <string>

#include "table.h"

namespace quizcore::window {

class CaptionLabel : public QLabel {
 public:
  CaptionLabel(Overflow shown, QWidget* parent);

  // Shows the caption if it differs from the one on show.
  void SetCaption(const std::u32string& caption);
  const std::u32string& Caption() const { return caption_; }

  // From now on shows one line of the caption from the character at `first`
  // (counted from 0), as much as fits; a caption shorter than that shows
  // nothing.
  void ShowFrom(std::size_t first);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFitted();
  void ShowFromFirst();

  Overflow shown_;
  std::u32string caption_;
  std::optional<std::size_t> first_;  // set while the label shows from a character
};

}  // namespace quizcore::window
