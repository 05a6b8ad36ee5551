#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "raster.h"
#include "triangle_picture.h"

namespace triangletest::picture {
namespace {

// The geometry the picture must show, written here again so that the test
// does not take it from the generator.
constexpr int kWidth = 132;
constexpr int kHeight = 190;
constexpr int kAx = 26, kAy = 28;
constexpr int kCx = 26, kCy = 163;
constexpr int kBx = 104, kBy = 163;
constexpr int kSquareX = 48, kSquareY = 143;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  }
  return value;
}

// A 24-bit bottom-up bitmap read back by its own headers.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::size_t pixelOffset = 0;
  std::size_t rowSize = 0;
  const std::string* bytes = nullptr;

  struct Colour {
    int blue, green, red;
  };
  Colour At(int x, int y) const {
    const std::size_t at = pixelOffset + static_cast<std::size_t>(height - 1 - y) * rowSize +
                           static_cast<std::size_t>(x) * 3;
    return {static_cast<unsigned char>(bytes->at(at)),
            static_cast<unsigned char>(bytes->at(at + 1)),
            static_cast<unsigned char>(bytes->at(at + 2))};
  }
  bool Black(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const Colour c = At(x, y);
    return c.blue == 0 && c.green == 0 && c.red == 0;
  }
};

// Checks the headers a Windows bitmap reader relies on and gives the pixels.
Bitmap ReadBitmap(const std::string& bytes) {
  Bitmap bitmap;
  EXPECT_GE(bytes.size(), 54u);
  if (bytes.size() < 54) return bitmap;
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(LittleEndian(bytes, 2, 4), bytes.size()) << "file size field";
  EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(LittleEndian(bytes, 26, 2), 1u) << "planes";
  EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
  EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u) << "uncompressed";
  bitmap.width = static_cast<int>(LittleEndian(bytes, 18, 4));
  bitmap.height = static_cast<int>(LittleEndian(bytes, 22, 4));
  bitmap.pixelOffset = LittleEndian(bytes, 10, 4);
  bitmap.rowSize = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
  EXPECT_EQ(bytes.size(),
            bitmap.pixelOffset + bitmap.rowSize * static_cast<std::size_t>(bitmap.height));
  bitmap.bytes = &bytes;
  return bitmap;
}

double HypotenuseX(int y) {
  return kAx + static_cast<double>(kBx - kAx) * (y - kAy) / static_cast<double>(kBy - kAy);
}

bool OnSide(int x, int y) {
  const bool onAC = x == kAx && y >= kAy && y <= kCy;
  const bool onCB = y == kCy && x >= kCx && x <= kBx;
  const bool onAB = y >= kAy && y <= kBy && std::abs(x - HypotenuseX(y)) <= 0.5;
  return onAC || onCB || onAB;
}

bool OnSquare(int x, int y) {
  return (y == kSquareY && x >= kCx && x <= kSquareX) ||
         (x == kSquareX && y >= kSquareY && y <= kCy);
}

bool Within(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool InsideTriangle(int x, int y) {
  return x >= kAx && y <= kCy && x <= HypotenuseX(y) + 0.5 && y >= kAy;
}

bool NearArc(int x, int y, int vertexX, int vertexY, double radius) {
  return InsideTriangle(x, y) && std::abs(std::hypot(x - vertexX, y - vertexY) - radius) <= 1.5;
}

// Where each letter may be drawn: A above its vertex, C below left of its
// vertex, B below right of its vertex.
bool InLetterA(int x, int y) { return Within(x, y, 16, 8, 36, kAy - 2); }
bool InLetterC(int x, int y) { return Within(x, y, 4, kCy + 2, kCx - 2, kCy + 20); }
bool InLetterB(int x, int y) { return Within(x, y, kBx + 2, kCy + 2, kBx + 22, kCy + 20); }

class TrianglePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = ReadFile(TRIANGLE_BMP);
    ASSERT_FALSE(bytes.empty()) << "cannot read " << TRIANGLE_BMP;
    bitmap = ReadBitmap(bytes);
    ASSERT_EQ(bitmap.width, kWidth);
    ASSERT_EQ(bitmap.height, kHeight);
  }

  std::string bytes;
  Bitmap bitmap;
};

TEST_F(TrianglePicture, IsWhatTheGeneratorDrawsByteForByte) {
  const std::string drawn = EncodeBmp24(DrawTrianglePicture(1));
  ASSERT_EQ(drawn.size(), bytes.size());
  EXPECT_TRUE(drawn == bytes) << "assets/triangle.bmp is out of date: build the target "
                                 "triangletest_remake_picture";
}

TEST_F(TrianglePicture, IsBlackOnWhite) {
  int black = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto c = bitmap.At(x, y);
      const bool white = c.blue == 255 && c.green == 255 && c.red == 255;
      ASSERT_TRUE(white || bitmap.Black(x, y)) << "pixel " << x << "," << y;
      if (!white) ++black;
    }
  }
  EXPECT_GT(black, 0);
  EXPECT_LT(black, kWidth * kHeight / 10);
}

TEST_F(TrianglePicture, SidesJoinTheVerticesWithTheRightAngleAtC) {
  for (int y = kAy; y <= kCy; ++y) EXPECT_TRUE(bitmap.Black(kAx, y)) << "AC at y " << y;
  for (int x = kCx; x <= kBx; ++x) EXPECT_TRUE(bitmap.Black(x, kCy)) << "CB at x " << x;
  // One pixel a row, the nearest to the straight line from A to B.
  for (int y = kAy; y <= kBy; ++y) {
    const int nearest = static_cast<int>(std::lround(HypotenuseX(y)));
    const bool hit = bitmap.Black(nearest, y) || (std::abs(nearest - 1 - HypotenuseX(y)) <= 0.5 &&
                                                  bitmap.Black(nearest - 1, y));
    EXPECT_TRUE(hit) << "AB at y " << y;
  }
}

TEST_F(TrianglePicture, SquareMarksTheRightAngle) {
  for (int x = kCx; x <= kSquareX; ++x) EXPECT_TRUE(bitmap.Black(x, kSquareY)) << "top at " << x;
  for (int y = kSquareY; y <= kCy; ++y) EXPECT_TRUE(bitmap.Black(kSquareX, y)) << "side at " << y;
  EXPECT_EQ(kSquareX - kCx, 22);
  EXPECT_EQ(kCy - kSquareY, 20);
}

// Every ray across an angle meets its arc at about the arc's distance.
TEST_F(TrianglePicture, ArcsCrossTheAnglesAtAAndB) {
  struct Arc {
    const char* name;
    int x, y;
    double startDegrees;  // the direction of the side the arc starts on
    double turnDegrees;   // the angle, signed as the arc turns
    double radius;
  };
  // Degrees measured on the picture: 0 along +x, 90 along +y (downwards).
  const Arc arcs[] = {
      {"A", kAx, kAy, 90, -30, 16},
      {"B", kBx, kBy, 180, 60, 24},
  };
  for (const Arc& arc : arcs) {
    for (int step = 1; step < 20; ++step) {
      const double degrees = arc.startDegrees + arc.turnDegrees * step / 20.0;
      const double radians = degrees * std::numbers::pi / 180;
      bool met = false;
      // A one-pixel curve may pass a ray diagonally, so the pixels round the
      // ray's point count.
      for (double r = arc.radius - 1.5; r <= arc.radius + 1.5 && !met; r += 0.25) {
        const double x = arc.x + r * std::cos(radians);
        const double y = arc.y + r * std::sin(radians);
        for (int px : {static_cast<int>(std::floor(x)), static_cast<int>(std::ceil(x))}) {
          for (int py : {static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(y))}) {
            met = met || bitmap.Black(px, py);
          }
        }
      }
      EXPECT_TRUE(met) << "arc at " << arc.name << ", direction " << degrees;
    }
  }
}

TEST_F(TrianglePicture, LettersStandBesideTheirVerticesAboutEightPixelsHigh) {
  struct Letter {
    const char* name;
    bool (*region)(int, int);
  };
  for (const Letter& letter :
       {Letter{"A", InLetterA}, Letter{"C", InLetterC}, Letter{"B", InLetterB}}) {
    int top = kHeight, bottom = -1;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (letter.region(x, y) && bitmap.Black(x, y)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    SCOPED_TRACE(letter.name);
    ASSERT_GE(bottom, 0) << "no letter drawn";
    EXPECT_GE(bottom - top + 1, 7);
    EXPECT_LE(bottom - top + 1, 9);
  }
}

// Sides, square, arcs and letters are all there is: nothing else is black,
// neither beside the sides nor anywhere else.
TEST_F(TrianglePicture, NothingElseIsBlack) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!bitmap.Black(x, y)) continue;
      const bool explained = OnSide(x, y) || OnSquare(x, y) || NearArc(x, y, kAx, kAy, 16) ||
                             NearArc(x, y, kBx, kBy, 24) || InLetterA(x, y) || InLetterC(x, y) ||
                             InLetterB(x, y);
      EXPECT_TRUE(explained) << "stray black pixel at " << x << "," << y;
    }
  }
}

// At any device pixel ratio the picture keeps its logical size, and each
// letter stands where it does at ratio 1, as high as its 8 logical pixels and
// drawn with strokes of the ratio's whole pixels.
TEST(TrianglePictureAtRatio, KeepsItsSizeAndLettersInDevicePixels) {
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    const Raster raster = DrawTrianglePicture(ratio);
    ASSERT_EQ(raster.Width(), std::lround(kWidth * ratio));
    ASSERT_EQ(raster.Height(), std::lround(kHeight * ratio));
    const int pen = std::max(1, static_cast<int>(std::lround(ratio)));
    struct Letter {
      const char* name;
      bool (*region)(int, int);
    };
    for (const Letter& letter :
         {Letter{"A", InLetterA}, Letter{"C", InLetterC}, Letter{"B", InLetterB}}) {
      SCOPED_TRACE(letter.name);
      int top = raster.Height(), bottom = -1, left = raster.Width(), right = -1;
      for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
          if (!raster.IsBlack(x, y) ||
              !letter.region(static_cast<int>(x / ratio), static_cast<int>(y / ratio)))
            continue;
          top = std::min(top, y), bottom = std::max(bottom, y);
          left = std::min(left, x), right = std::max(right, x);
        }
      }
      ASSERT_GE(bottom, 0) << "no letter drawn";
      EXPECT_NEAR(bottom - top + 1, 8 * ratio, pen);
      // The letter's left stroke, a pen wide where no bar leaves it.
      int stroke = raster.Width();
      for (int y = top; y <= bottom; ++y) {
        int run = 0;
        while (raster.IsBlack(left + run, y)) ++run;
        if (run > 0) stroke = std::min(stroke, run);
      }
      EXPECT_EQ(stroke, pen);
      EXPECT_NEAR(right - left + 1, 5 * ratio, pen);
    }
  }
}

// A width of three pixels needs padding at each row's end, and the rows run
// from the bottom of the picture up.
TEST(TrianglePictureFile, PadsEachRowAndStoresTheBottomRowFirst) {
  Raster raster(3, 2);
  raster.SetBlack(0, 0);  // top left
  raster.SetBlack(2, 1);  // bottom right
  const std::string bytes = EncodeBmp24(raster);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  const Bitmap bitmap = ReadBitmap(bytes);
  ASSERT_EQ(bitmap.width, 3);
  ASSERT_EQ(bitmap.height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(bitmap.Black(x, y), (x == 0 && y == 0) || (x == 2 && y == 1)) << x << "," << y;
    }
  }
  EXPECT_EQ(bytes.substr(54 + 9, 3), std::string(3, '\0')) << "padding of the bottom row";
  EXPECT_EQ(LittleEndian(bytes, 38, 4), 3780u) << "96 dots per inch";
  // As the window is handed it: rows from the top, left to right.
  EXPECT_EQ(raster.Colours(1, 0), (std::vector<std::uint32_t>{1, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace triangletest::picture
