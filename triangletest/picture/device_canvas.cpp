#include "device_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace triangletest::picture {
namespace {

// A ratio such as 1.1 makes 10 * 1.1 a hair below 11; the whole pixel is meant.
constexpr double kRoundingSlack = 1e-9;

int DeviceSize(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

double Cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

}  // namespace

DeviceCanvas::DeviceCanvas(int logicalWidth, int logicalHeight, double devicePixelRatio)
    : ratio_(devicePixelRatio),
      pen_(std::max(1, static_cast<int>(std::lround(devicePixelRatio)))),
      raster_(DeviceSize(logicalWidth, devicePixelRatio),
              DeviceSize(logicalHeight, devicePixelRatio)) {}

int DeviceCanvas::Device(int logical) const {
  return static_cast<int>(std::floor(logical * ratio_ + kRoundingSlack));
}

void DeviceCanvas::Stamp(int deviceX, int deviceY) {
  for (int y = deviceY; y < deviceY + pen_; ++y) {
    for (int x = deviceX; x < deviceX + pen_; ++x) raster_.SetBlack(x, y);
  }
}

void DeviceCanvas::Dot(Point logical) { Stamp(Device(logical.x), Device(logical.y)); }

// Bresenham's integer line between the ends' device places: one step per
// device pixel along the longer axis, so a slanted side is drawn at the
// screen's own resolution, the same on every machine.
void DeviceCanvas::Line(Point from, Point to) {
  Point p{Device(from.x), Device(from.y)};
  const Point end{Device(to.x), Device(to.y)};
  const int dx = std::abs(end.x - p.x);
  const int dy = -std::abs(end.y - p.y);
  const int stepX = p.x < end.x ? 1 : -1;
  const int stepY = p.y < end.y ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Stamp(p.x, p.y);
    if (p.x == end.x && p.y == end.y) return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      p.x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      p.y += stepY;
    }
  }
}

// The device pixels less than half a pen from the circle round the middle of
// the pen's square at the vertex, where the sides' strokes meet. At ratio 1
// the bounds are (r - 1/2)^2 and (r + 1/2)^2 over whole squared distances,
// exactly as the one-pixel drawing has them.
void DeviceCanvas::Arc(Point vertex, Point towardsFirst, Point towardsSecond, int radius) {
  const double half = (pen_ - 1) / 2.0;
  const double centreX = Device(vertex.x) + half;
  const double centreY = Device(vertex.y) + half;
  const double firstX = towardsFirst.x - vertex.x, firstY = towardsFirst.y - vertex.y;
  const double secondX = towardsSecond.x - vertex.x, secondY = towardsSecond.y - vertex.y;
  const bool turnsPositive = Cross(firstX, firstY, secondX, secondY) > 0;
  const double middle = radius * ratio_;
  const double inner = (middle - pen_ / 2.0) * (middle - pen_ / 2.0);
  const double outer = (middle + pen_ / 2.0) * (middle + pen_ / 2.0);
  const int reach = static_cast<int>(std::ceil(middle)) + pen_;
  for (int y = Device(vertex.y) - reach; y <= Device(vertex.y) + reach; ++y) {
    for (int x = Device(vertex.x) - reach; x <= Device(vertex.x) + reach; ++x) {
      const double dx = x - centreX, dy = y - centreY;
      const double distance2 = dx * dx + dy * dy;
      if (distance2 <= inner || distance2 > outer) continue;
      const double fromFirst = Cross(firstX, firstY, dx, dy);
      const double toSecond = Cross(dx, dy, secondX, secondY);
      const bool inAngle =
          turnsPositive ? fromFirst >= 0 && toSecond >= 0 : fromFirst <= 0 && toSecond <= 0;
      if (inAngle) raster_.SetBlack(x, y);
    }
  }
}

}  // namespace triangletest::picture
