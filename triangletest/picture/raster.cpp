/*
 * Stores one flag per pixel in a single row-by-row vector and checks the bounds before a
 * coordinate is turned into an index.
 */
#include "raster.h"

namespace triangletest::picture {

Raster::Raster(int width, int height)
    : width_(width), height_(height), black_(static_cast<std::size_t>(width * height), false) {}

// The bounds test has to come first: with a width of 132, x = -1 in row 1 would give offset 131,
// the last pixel of row 0.
bool Raster::IsBlack(int x, int y) const { return Inside(x, y) && black_[Offset(x, y)]; }

std::vector<std::uint32_t> Raster::Colours(std::uint32_t ink, std::uint32_t paper) const {
  std::vector<std::uint32_t> colours;
  colours.reserve(black_.size());
  for (const bool black : black_) colours.push_back(black ? ink : paper);
  return colours;
}

void Raster::SetBlack(int x, int y) {
  if (Inside(x, y)) black_[Offset(x, y)] = true;
}

std::size_t Raster::Offset(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

bool Raster::Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

}  // namespace triangletest::picture
