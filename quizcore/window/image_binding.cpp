#include "image_binding.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <utility>

#include "accessible_tree.h"
#include "qt_text.h"
#include "row_problems.h"
#include "row_styling.h"

namespace quizcore::window {
namespace {

// Device pixels as a pixmap of that ratio; none for pixels that do not fill
// their own size.
QPixmap ToPixmap(const DrawnPicture& drawn, double ratio) {
  if (drawn.Width <= 0 || drawn.Height <= 0 ||
      drawn.Pixels.size() != static_cast<std::size_t>(drawn.Width) * drawn.Height)
    return {};
  const QImage pixels(reinterpret_cast<const uchar*>(drawn.Pixels.data()), drawn.Width,
                      drawn.Height, drawn.Width * 4, QImage::Format_ARGB32);
  QPixmap pixmap = QPixmap::fromImage(pixels);  // a copy: the pixels go with `drawn`
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

// A label that shows the row's drawing for its own device pixel ratio, and
// draws it again when its window moves to a screen of another ratio or its
// screen's ratio changes.
class DrawnPictureLabel final : public QLabel {
 public:
  DrawnPictureLabel(QWidget& parent, std::function<DrawnPicture(double)> draw)
      : QLabel(&parent), draw_(std::move(draw)) {
    DrawForScreen();
  }

 protected:
  bool event(QEvent* event) override {
    const bool handled = QLabel::event(event);
    if (ChangesRatio(event->type())) DrawForScreen();
    return handled;
  }

 private:
  static bool ChangesRatio(QEvent::Type type) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (type == QEvent::DevicePixelRatioChange) return true;
#endif
    return type == QEvent::ScreenChangeInternal;
  }

  void DrawForScreen() {
    const double ratio = devicePixelRatioF();
    if (ratio == drawnFor_ || !draw_) return;
    drawnFor_ = ratio;
    setPixmap(ToPixmap(draw_(ratio), ratio));
  }

  std::function<DrawnPicture(double)> draw_;
  double drawnFor_ = 0;
};

}  // namespace

ImageBinding::ImageBinding(const ImageRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)), image_(new DrawnPictureLabel(container, row.Draw)) {
  Place(*image_, row);
  image_->setFrameShape(QFrame::Box);
  image_->setAlignment(Qt::AlignCenter);
  image_->setAccessibleName(ToQString(row.AccessibleName));
  image_->setAccessibleDescription(ToQString(row.AccessibleDescription));
  if (row.AccessibleName.empty()) MarkAsDrawingOnly(*image_);
  image_->lower();
}

void ImageBinding::Check(const ImageRow& row, RowProblems& problems) {
  if (!row.Draw) problems.Report("draws no picture");
}

}  // namespace quizcore::window
