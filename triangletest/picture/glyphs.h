#pragma once
// The three vertex letters as small hand-made bitmaps, 5 pixels wide and 8 high.
#include "device_canvas.h"

namespace triangletest::picture {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 8;

// letter is 'A', 'B' or 'C'; any other draws nothing.
// Each of its pixels is a dot of the canvas's pen, so the letter keeps its
// shape, its strokes as wide as the sides', at every pixel ratio.
void DrawGlyph(DeviceCanvas& canvas, char letter, Point topLeft);

}  // namespace triangletest::picture
