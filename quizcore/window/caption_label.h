#pragma once
// A label that shows its caption as the stored labels did: wrapped at word
// boundaries, blanks kept, top-left; or, for a one-line strand, its newest end.
// A screen reader always reads the whole caption.
#include <QLabel>
#include <string>

#include "table.h"

namespace quizcore::window {

class CaptionLabel : public QLabel {
 public:
  CaptionLabel(Overflow shown, QWidget* parent);

  // Shows the caption if it differs from the one on show.
  void SetCaption(const std::u32string& caption);
  const std::u32string& Caption() const { return caption_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFitted();

  Overflow shown_;
  std::u32string caption_;
};

}  // namespace quizcore::window
