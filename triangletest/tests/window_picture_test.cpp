// The triangle as the window shows it, at the screen's device pixel ratio:
// drawn at the screen's own resolution, not a one-pixel picture enlarged. The
// build runs it at QT_SCALE_FACTOR 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cmath>
#include <optional>

#include "form.h"
#include "form_window_test.h"
#include "window.h"

namespace triangletest {
namespace {

// The geometry, in logical pixels, written here again so that the test does
// not take it from the drawing code.
constexpr int kWidth = 132, kHeight = 190;
constexpr int kAx = 26, kAy = 28;
constexpr int kCy = 163;
constexpr int kBx = 104;

// What the label shows of its picture, in device pixels.
struct ShownPicture {
  QImage shot;
  int left = 0, top = 0;  // where the picture starts in the shot

  bool Black(int x, int y) const { return shot.pixel(left + x, top + y) == qRgb(0, 0, 0); }
  bool White(int x, int y) const { return shot.pixel(left + x, top + y) == qRgb(255, 255, 255); }
};

// The black run of row y that holds the device column nearest to x, if any.
std::optional<std::pair<int, int>> RunNear(const ShownPicture& p, int y, int x) {
  for (int start : {x, x - 1, x + 1, x - 2, x + 2}) {
    if (!p.Black(start, y)) continue;
    int from = start, to = start;
    while (p.Black(from - 1, y)) --from;
    while (p.Black(to + 1, y)) ++to;
    return std::pair{from, to};
  }
  return std::nullopt;
}

class TrianglePictureOnScreen : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  void SetUp() override {
    FormWindowTest::SetUp();
    image_ = Get<QLabel>("Image1");
    ASSERT_NE(image_, nullptr);
    ratio_ = image_->devicePixelRatioF();
    pen_ = std::max(1, static_cast<int>(std::lround(ratio_)));
  }

  int Device(int logical) const { return static_cast<int>(std::floor(logical * ratio_ + 1e-9)); }

  ShownPicture Shown() const {
    ShownPicture shown{image_->grab().toImage()};
    const QPixmap pixmap = image_->pixmap();
    shown.left = (shown.shot.width() - pixmap.width()) / 2;
    shown.top = (shown.shot.height() - pixmap.height()) / 2;
    return shown;
  }

  QLabel* image_ = nullptr;
  double ratio_ = 1;
  int pen_ = 1;
};

TEST_F(TrianglePictureOnScreen, IsAPixmapOfTheDeviceSizeAtTheScreensRatio) {
  SCOPED_TRACE("ratio " + std::to_string(ratio_));
  const QPixmap pixmap = image_->pixmap();
  EXPECT_EQ(pixmap.devicePixelRatio(), ratio_);
  EXPECT_EQ(pixmap.size(), QSize(std::lround(kWidth * ratio_), std::lround(kHeight * ratio_)));
  EXPECT_EQ(Shown().shot.devicePixelRatio(), ratio_);
}

// Black and white only, no grey of a smoothed enlargement; the sides as wide
// as the pen of the ratio's whole device pixels.
TEST_F(TrianglePictureOnScreen, SidesArePenWideInBlackOnWhite) {
  SCOPED_TRACE("ratio " + std::to_string(ratio_));
  const ShownPicture shown = Shown();
  const int width = image_->pixmap().width(), height = image_->pixmap().height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_TRUE(shown.Black(x, y) || shown.White(x, y)) << "grey at " << x << "," << y;
    }
  }
  // AC, away from the arc at A and the square at C.
  for (int y = Device(kAy + 20); y < Device(kCy - 25); ++y) {
    const auto run = RunNear(shown, y, Device(kAx));
    ASSERT_TRUE(run) << "AC at device row " << y;
    EXPECT_EQ(*run, std::pair(Device(kAx), Device(kAx) + pen_ - 1)) << "AC at device row " << y;
  }
  // CB, away from the square and the arc at B.
  for (int x = Device(50); x < Device(kBx - 26); ++x) {
    int thickness = 0;
    for (int y = Device(kCy) - 2; y <= Device(kCy) + pen_ + 1; ++y) thickness += shown.Black(x, y);
    EXPECT_EQ(thickness, pen_) << "CB at device column " << x;
  }
}

// The hypotenuse at the device resolution: each device row's run lies on the
// straight line from A to B, as wide as the pen across the slant. An enlarged
// one-pixel line would step in squares of whole logical pixels instead.
TEST_F(TrianglePictureOnScreen, HypotenuseFollowsItsLineAtTheDeviceResolution) {
  SCOPED_TRACE("ratio " + std::to_string(ratio_));
  const ShownPicture shown = Shown();
  const double half = (pen_ - 1) / 2.0;
  int offDeviceGrid = 0;
  for (int y = Device(kAy + 20); y < Device(kCy - 30); ++y) {
    const double logicalY = (y - half) / ratio_;
    const double x = (kAx + (kBx - kAx) * (logicalY - kAy) / (kCy - kAy)) * ratio_ + half;
    const auto run = RunNear(shown, y, static_cast<int>(std::lround(x)));
    ASSERT_TRUE(run) << "AB at device row " << y;
    const auto [from, to] = *run;
    EXPECT_LE(std::abs((from + to) / 2.0 - x), 1.0) << "AB at device row " << y;
    EXPECT_GE(to - from + 1, pen_) << "AB at device row " << y;
    EXPECT_LE(to - from + 1, pen_ + 2) << "AB at device row " << y;
    if (pen_ > 1 && from % pen_ != 0) ++offDeviceGrid;
  }
  if (pen_ > 1) {
    EXPECT_GT(offDeviceGrid, 0) << "AB steps in whole logical pixels";
  }
}

}  // namespace
}  // namespace triangletest
