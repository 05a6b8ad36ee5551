#include "raster.h"

#include <cstdlib>

namespace triangletest::picture {

Raster::Raster(int width, int height)
    : width_(width), height_(height), black_(static_cast<std::size_t>(width * height), false) {}

bool Raster::IsBlack(int x, int y) const { return Inside(x, y) && black_[Offset(x, y)]; }

void Raster::SetBlack(int x, int y) {
  if (Inside(x, y)) black_[Offset(x, y)] = true;
}

// Bresenham's integer line: one pixel per step along the longer axis, so the
// line is one pixel thick and the same on every machine.
void Raster::DrawLine(Point from, Point to) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Point p = from;
  while (true) {
    SetBlack(p.x, p.y);
    if (p.x == to.x && p.y == to.y) return;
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

std::size_t Raster::Offset(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

bool Raster::Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

}  // namespace triangletest::picture
