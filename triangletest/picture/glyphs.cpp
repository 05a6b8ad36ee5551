/*
 * Draws a vertex letter by looking up its text bitmap and putting a canvas dot wherever the text
 * has '#'.
 */
#include "glyphs.h"

#include <array>
#include <string_view>

namespace triangletest::picture {
namespace {

using Glyph = std::array<std::string_view, kGlyphHeight>;

// DrawGlyph indexes rows and columns without a check, so a bitmap needs all kGlyphHeight rows of
// kGlyphWidth characters; a row left out would be an empty view.
constexpr Glyph kA = {
    "..#..",  //
    ".#.#.",  //
    ".#.#.",  //
    "#...#",  //
    "#...#",  //
    "#####",  //
    "#...#",  //
    "#...#",  //
};

constexpr Glyph kB = {
    "####.",  //
    "#...#",  //
    "#...#",  //
    "####.",  //
    "#...#",  //
    "#...#",  //
    "#...#",  //
    "####.",  //
};

constexpr Glyph kC = {
    ".###.",  //
    "#...#",  //
    "#....",  //
    "#....",  //
    "#....",  //
    "#....",  //
    "#...#",  //
    ".###.",  //
};

const Glyph* GlyphFor(char letter) {
  switch (letter) {
    case 'A':
      return &kA;
    case 'B':
      return &kB;
    case 'C':
      return &kC;
    default:
      return nullptr;
  }
}

}  // namespace

void DrawGlyph(DeviceCanvas& canvas, char letter, Point topLeft) {
  const Glyph* glyph = GlyphFor(letter);
  if (glyph == nullptr) return;
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      // The offset is added in logical pixels, before the canvas scales it: the tip of 'A', row 0
      // and column 2 from {24, 17}, falls at {26, 17}.
      if ((*glyph)[row][column] == '#') canvas.Dot({topLeft.x + column, topLeft.y + row});
    }
  }
}

}  // namespace triangletest::picture
