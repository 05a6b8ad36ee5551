/*
 * Composes the picture from the header's geometry on one canvas, which turns logical pixels into
 * device pixels.
 */
#include "triangle_picture.h"

#include "device_canvas.h"
#include "glyphs.h"

namespace triangletest::picture {

Raster DrawTrianglePicture(double devicePixelRatio) {
  DeviceCanvas canvas(kPictureWidth, kPictureHeight, devicePixelRatio);
  canvas.Line(kA, kC);
  canvas.Line(kC, kB);
  canvas.Line(kA, kB);

  canvas.Line({kC.x, kSquareCorner.y}, kSquareCorner);
  canvas.Line(kSquareCorner, {kSquareCorner.x, kC.y});

  canvas.Arc(kA, kC, kB, kArcRadiusAtA);
  canvas.Arc(kB, kC, kA, kArcRadiusAtB);

  DrawGlyph(canvas, 'A', kLetterA);
  DrawGlyph(canvas, 'C', kLetterC);
  DrawGlyph(canvas, 'B', kLetterB);
  // The move selects the overload that hands the raster over instead of copying it; the canvas is
  // not used again.
  return std::move(canvas).Pixels();
}

}  // namespace triangletest::picture
