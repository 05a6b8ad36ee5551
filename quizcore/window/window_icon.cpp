/*
 * Builds an icon from a folder's files, reading each picture's side from its base name; if none is
 * usable, the icon is null.
 */
#include "window_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace quizcore::window {

QIcon WindowIcon(const QString& folder) {
  QIcon icon;
  for (const QFileInfo& picture : QDir(folder).entryInfoList(QDir::Files)) {
    bool named = false;
    const int size = picture.completeBaseName().toInt(&named);
    if (!named || size <= 0 || size > 1024 || picture.suffix() != QLatin1String("argb")) continue;
    QFile file(picture.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray pixels = file.readAll();
    // "16.argb" must hold 16 * 16 * 4 = 1024 bytes: QImage reads this buffer in place and does not
    // check its length.
    if (pixels.size() != qsizetype(size) * size * 4) continue;
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace quizcore::window
