// Turns a picture of the window's icon into the pixels the window hands the
// desktop: 32-bit premultiplied ARGB in this machine's byte order, row by
// row, nothing else. Decoding the PNG at every start cost as much as a font.
// Usage: quizcore_icon_pixels PICTURE.png OUT.argb
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE.png OUT.argb\n", argv[0]);
    return 2;
  }
  const QImage picture(QString::fromLocal8Bit(argv[1]));
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  const qsizetype row = qsizetype(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y) {
    if (out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) != row) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
      return 1;
    }
  }
  return out.flush() ? 0 : 1;
}
