// Writes the triangle picture to the file named by its one argument, so that
// the bitmap kept in the repository can be made again from its geometry.
#include <fstream>
#include <iostream>

#include "bmp_file.h"
#include "triangle_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "make_triangle_picture") << " FILE.bmp\n";
    return 2;
  }
  const std::string bytes =
      triangletest::picture::EncodeBmp24(triangletest::picture::DrawTrianglePicture(1));
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
