#include "triangle_picture.h"

#include "glyphs.h"

namespace triangletest::picture {
namespace {

long Cross(Point u, Point v) { return static_cast<long>(u.x) * v.y - static_cast<long>(u.y) * v.x; }

// The pixels less than half a pixel from the circle of the given radius round
// the vertex, inside the angle between the two sides leaving it. Integer
// arithmetic only, so the picture comes out the same everywhere.
void DrawArc(Raster& raster, Point vertex, Point towardsFirst, Point towardsSecond, int radius) {
  const Point first{towardsFirst.x - vertex.x, towardsFirst.y - vertex.y};
  const Point second{towardsSecond.x - vertex.x, towardsSecond.y - vertex.y};
  const bool turnsPositive = Cross(first, second) > 0;
  const long inner = static_cast<long>(radius) * radius - radius;  // (r - 1/2)^2, rounded
  const long outer = static_cast<long>(radius) * radius + radius;  // (r + 1/2)^2, rounded
  for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      const long distance2 = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
      if (distance2 <= inner || distance2 > outer) continue;
      const Point offset{dx, dy};
      const long fromFirst = Cross(first, offset);
      const long toSecond = Cross(offset, second);
      const bool inAngle =
          turnsPositive ? fromFirst >= 0 && toSecond >= 0 : fromFirst <= 0 && toSecond <= 0;
      if (inAngle) raster.SetBlack(vertex.x + dx, vertex.y + dy);
    }
  }
}

}  // namespace

Raster DrawTrianglePicture() {
  Raster raster(kPictureWidth, kPictureHeight);
  raster.DrawLine(kA, kC);
  raster.DrawLine(kC, kB);
  raster.DrawLine(kA, kB);

  raster.DrawLine({kC.x, kSquareCorner.y}, kSquareCorner);
  raster.DrawLine(kSquareCorner, {kSquareCorner.x, kC.y});

  DrawArc(raster, kA, kC, kB, kArcRadiusAtA);
  DrawArc(raster, kB, kC, kA, kArcRadiusAtB);

  DrawGlyph(raster, 'A', kLetterA);
  DrawGlyph(raster, 'C', kLetterC);
  DrawGlyph(raster, 'B', kLetterB);
  return raster;
}

}  // namespace triangletest::picture
