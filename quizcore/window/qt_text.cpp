#include "qt_text.h"

namespace quizcore::window {

// Character by character: QString::fromUcs4 would take a leading U+FEFF for
// a byte order mark and drop it. What is no character becomes U+FFFD.
QString ToQString(const std::u32string& text) {
  QString converted;
  converted.reserve(static_cast<qsizetype>(text.size()));
  for (const char32_t c : text) {
    const bool character = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    if (!character) {
      converted += QChar(QChar::ReplacementCharacter);
    } else if (QChar::requiresSurrogates(c)) {
      converted += QChar(QChar::highSurrogate(c));
      converted += QChar(QChar::lowSurrogate(c));
    } else {
      converted += QChar(static_cast<char16_t>(c));
    }
  }
  return converted;
}

std::u32string ToText(const QString& text) { return text.toStdU32String(); }

}  // namespace quizcore::window
