/*
 * Builds a bitmap file as one string by appending its parts in file order. The sizes come first
 * because both headers state them, then the fields of the two headers go through one little-endian
 * writer, and the pixels follow. Nothing is patched afterwards, so moving an append changes the
 * file layout.
 */
#include "bmp_file.h"

#include <cstdint>

namespace triangletest::picture {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetreAt96Dpi = 3780;

// Low byte first, whatever the machine's own byte order: 3780, which is 0x0EC4, in four bytes
// becomes C4 0E 00 00.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeBmp24(const Raster& raster) {
  const auto width = static_cast<std::uint32_t>(raster.Width());
  const auto height = static_cast<std::uint32_t>(raster.Height());
  // Rounds up to a multiple of four: 3 pixels take 9 bytes in a row of 12, while 132 pixels take
  // 396 and need no padding.
  const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowSize * height;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

  std::string bytes;
  bytes.reserve(pixelOffset + pixelBytes);
  bytes += "BM";
  PutLittleEndian(bytes, pixelOffset + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);  // reserved
  PutLittleEndian(bytes, pixelOffset, 4);

  PutLittleEndian(bytes, kInfoHeaderSize, 4);
  PutLittleEndian(bytes, width, 4);
  PutLittleEndian(bytes, height, 4);  // positive: the bottom row comes first
  PutLittleEndian(bytes, 1, 2);       // planes
  PutLittleEndian(bytes, 24, 2);      // bits per pixel
  PutLittleEndian(bytes, 0, 4);       // BI_RGB, uncompressed
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, kPixelsPerMetreAt96Dpi, 4);
  PutLittleEndian(bytes, kPixelsPerMetreAt96Dpi, 4);
  PutLittleEndian(bytes, 0, 4);  // colours used: none, no palette
  PutLittleEndian(bytes, 0, 4);  // important colours: all

  for (int y = raster.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const char level = raster.IsBlack(x, y) ? '\x00' : '\xFF';
      // Black and white have equal blue, green and red, so one byte written three times makes the
      // pixel.
      bytes.append(3, level);
    }
    bytes.append(rowSize - width * 3, '\0');
  }
  return bytes;
}

}  // namespace triangletest::picture
