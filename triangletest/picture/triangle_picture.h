#pragma once
// The drawing of the right triangle ABC beside the problems, in logical pixels
// from the picture's top left. The window shows it at this natural size,
// drawn for the screen's device pixel ratio.
#include "raster.h"

namespace triangletest::picture {

inline constexpr int kPictureWidth = 132;
inline constexpr int kPictureHeight = 190;

// The right angle is at C: the leg AC is vertical on the left, CB runs along
// the bottom, and the legs of 135 and 78 pixels make the angle at A 30 degrees.
inline constexpr Point kA{26, 28};
inline constexpr Point kC{26, 163};
inline constexpr Point kB{104, 163};

// The inner corner of the right-angle square, 22 by 20 pixels in the corner at C.
inline constexpr Point kSquareCorner{48, 143};

inline constexpr int kArcRadiusAtA = 16;
inline constexpr int kArcRadiusAtB = 24;

// Top-left corners of the letters: A just above its vertex, C below and to
// the left of C, B below and to the right of B.
inline constexpr Point kLetterA{24, 17};
inline constexpr Point kLetterC{15, 167};
inline constexpr Point kLetterB{107, 167};

// kPictureWidth by kPictureHeight logical pixels, each `devicePixelRatio`
// device pixels wide; at ratio 1 the one-pixel drawing of assets/triangle.bmp.
Raster DrawTrianglePicture(double devicePixelRatio);

}  // namespace triangletest::picture
