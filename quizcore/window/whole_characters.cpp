/*
 * Drops lone surrogate halves from a text in one pass and moves the cursor to match. A second
 * string is built only from the first lone half on.
 */
#include "whole_characters.h"

namespace quizcore::window {
namespace {

bool Unpaired(const QString& text, qsizetype at) {
  const QChar c = text[at];
  if (c.isHighSurrogate()) return at + 1 >= text.size() || !text[at + 1].isLowSurrogate();
  if (c.isLowSurrogate()) return at == 0 || !text[at - 1].isHighSurrogate();
  return false;
}

}  // namespace

// Most texts hold no unpaired half and are left as they are.
QValidator::State WholeCharacters::validate(QString& input, int& position) const {
  QString whole;
  bool cut = false;
  int newPosition = position;
  for (qsizetype at = 0; at < input.size(); ++at) {
    if (Unpaired(input, at)) {
      if (!cut) whole = input.left(at);
      cut = true;
      // With the cursor at 3, a lone half at 1 moves it to 2; one at 3 or later leaves it.
      if (at < position) --newPosition;
    } else if (cut) {
      whole += input[at];
    }
  }
  if (cut) {
    input = whole;
    position = newPosition;
  }
  return Acceptable;
}

}  // namespace quizcore::window
