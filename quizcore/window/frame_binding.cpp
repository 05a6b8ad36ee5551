#include "frame_binding.h"

#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

FrameBinding::FrameBinding(const FrameRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      frame_(new QGroupBox(ToQString(row.Caption), &container)) {
  Place(*frame_, row_);
  // The caption sits on the border line near the top, as the tables place the
  // frame's controls from just below it.
  frame_->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                     " left: 6px; padding: 0 2px; }"));
}

void FrameBinding::ShowModel() {
  if (row_.Model) flags_.Show(*frame_, *row_.Model);
}

}  // namespace quizcore::window
