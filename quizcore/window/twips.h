#pragma once
// Stored positions are twips: 15 to a logical pixel, which Qt scales on
// high-density screens itself.
#include <QPoint>
#include <QRect>
#include <cmath>

namespace quizcore::window {

constexpr int kTwipsPerPixel = 15;

inline int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline QRect PixelRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

inline QPoint PixelPoint(int x, int y) { return {Pixels(x), Pixels(y)}; }

}  // namespace quizcore::window
