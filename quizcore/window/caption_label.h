#pragma once
// A label that shows its caption as the stored labels did: wrapped at word
// boundaries, blanks kept, top-left; or, for a one-line strand, its newest end.
#include <QLabel>
#include <string>

#include "table.h"

namespace quizcore::window {

class CaptionLabel : public QLabel {
 public:
  CaptionLabel(Overflow shown, QWidget* parent);

  void SetCaption(const std::u32string& caption);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFitted();

  Overflow shown_;
  std::u32string caption_;
};

}  // namespace quizcore::window
