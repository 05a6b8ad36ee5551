#pragma once
// A black-and-white drawing surface: white until a pixel is set black.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace triangletest::picture {

struct Point {
  int x = 0;
  int y = 0;
};

class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsBlack(int x, int y) const;  // false outside the surface

  // Every pixel, row by row from the top, as `ink` where it is black and
  // `paper` elsewhere.
  std::vector<std::uint32_t> Colours(std::uint32_t ink, std::uint32_t paper) const;

  // Points outside the surface are left out.
  void SetBlack(int x, int y);

 private:
  std::size_t Offset(int x, int y) const;
  bool Inside(int x, int y) const;

  int width_;
  int height_;
  std::vector<bool> black_;
};

}  // namespace triangletest::picture
