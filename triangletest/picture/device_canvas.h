#pragma once
// The picture's geometry, given in logical pixels, drawn for a screen of a
// given device pixel ratio: a logical pixel at x lies from x * ratio on, and
// every stroke a logical pixel wide is drawn with a square pen of the ratio's
// whole device pixels. At ratio 1 that is the one-pixel drawing itself.
#include <utility>

#include "raster.h"

namespace triangletest::picture {

class DeviceCanvas {
 public:
  DeviceCanvas(int logicalWidth, int logicalHeight, double devicePixelRatio);

  int PenWidth() const { return pen_; }

  // One logical pixel: the pen's square at its device place.
  void Dot(Point logical);
  // A line from one end to the other, both included, under the pen's square.
  void Line(Point from, Point to);
  // The part of the circle of `radius` logical pixels round the vertex that
  // lies inside the angle between the sides towards the two points.
  void Arc(Point vertex, Point towardsFirst, Point towardsSecond, int radius);

  const Raster& Pixels() const& { return raster_; }
  Raster Pixels() && { return std::move(raster_); }

 private:
  int Device(int logical) const;
  void Stamp(int deviceX, int deviceY);

  double ratio_;
  int pen_;
  Raster raster_;
};

}  // namespace triangletest::picture
