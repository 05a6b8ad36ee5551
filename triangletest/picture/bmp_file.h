#pragma once
// A black-and-white raster as the bytes of a 24-bit Windows bitmap file.
#include <string>

#include "raster.h"

namespace triangletest::picture {

// An uncompressed BITMAPINFOHEADER file at 96 dots per inch: rows bottom-up,
// blue-green-red, each padded to a multiple of four bytes.
std::string EncodeBmp24(const Raster& raster);

}  // namespace triangletest::picture
