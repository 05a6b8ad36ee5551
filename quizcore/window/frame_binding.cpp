/*
 * Builds a group box from its row and passes the model's state to it whenever the window shows the
 * model.
 */
#include "frame_binding.h"

#include "frame_style.h"
#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

FrameBinding::FrameBinding(const FrameRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      frame_(new QGroupBox(ToQString(row.Caption), &container)) {
  Place(*frame_, row_);
  frame_->setStyle(&FrameStyle::Shared());
}

void FrameBinding::ShowModel() {
  // Without a model the frame stays as built.
  if (row_.Model) flags_.Show(*frame_, *row_.Model);
}

}  // namespace quizcore::window
