#pragma once
// The window's icon, from the pictures the build drew of the program's SVG:
// square, one a size, each "<size>.argb" in a folder (a Qt resource folder in
// the programs), holding the bare pixels, 32-bit premultiplied ARGB in this
// machine's byte order (tools/icon_pixels.cpp). Bare pixels are handed on
// as they are: decoding PNG pictures at start cost as much as a font.
#include <QIcon>
#include <QString>

namespace quizcore::window {

// A picture whose name is no size or whose pixels do not fill it is left out.
QIcon WindowIcon(const QString& folder);

}  // namespace quizcore::window
