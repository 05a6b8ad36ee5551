#pragma once
// The three vertex letters as small hand-made bitmaps, 5 pixels wide and 8 high.
#include "raster.h"

namespace triangletest::picture {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 8;

// letter is 'A', 'B' or 'C'; any other draws nothing.
void DrawGlyph(Raster& raster, char letter, Point topLeft);

}  // namespace triangletest::picture
