#include "key_codes.h"

#include <QStringEncoder>

namespace quizcore::window {
namespace {

std::optional<int> Windows1251Code(QChar character) {
  // A fresh encoder per key: its error count would otherwise carry over.
  QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  const QByteArray encoded = encoder.encode(QString(character));
  if (encoder.hasError() || encoded.size() != 1) return std::nullopt;
  const auto code = static_cast<unsigned char>(encoded.front());
  // The encoder writes '?' for a character it cannot map.
  if (code == '?' && character != QLatin1Char('?')) return std::nullopt;
  return code;
}

}  // namespace

std::optional<int> KeyAsciiOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return 8;
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  return Windows1251Code(text.front());
}

}  // namespace quizcore::window
