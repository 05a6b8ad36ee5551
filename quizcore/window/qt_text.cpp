#include "qt_text.h"

namespace quizcore::window {

QString ToQString(const std::u32string& text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string ToText(const QString& text) { return text.toStdU32String(); }

}  // namespace quizcore::window
