#include "image_binding.h"

#include <QPixmap>

#include "accessible_tree.h"
#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

ImageBinding::ImageBinding(const ImageRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)), image_(new QLabel(&container)) {
  Place(*image_, row);
  image_->setFrameShape(QFrame::Box);
  image_->setAlignment(Qt::AlignCenter);
  image_->setPixmap(QPixmap(QString::fromStdString(row.Picture)));
  image_->setAccessibleName(ToQString(row.AccessibleName));
  image_->setAccessibleDescription(ToQString(row.AccessibleDescription));
  if (row.AccessibleName.empty()) MarkAsDrawingOnly(*image_);
  image_->lower();
}

// A picture with a name carries meaning; one without only draws.
ReaderFacts ImageBinding::Reader() const {
  return {.Kind = "picture",
          .Role = QAccessible::Graphic,
          .OnlyDraws = image_->accessibleName().isEmpty(),
          .Meaningful = true};
}

void ImageBinding::Offer(WidgetMeasures& measures) const { measures.Picture(*image_); }

}  // namespace quizcore::window
