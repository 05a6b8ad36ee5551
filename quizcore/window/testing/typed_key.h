#pragma once
// The key a character is typed on, as on a school lab's keyboard: Russian
// letters on the Russian layout, every other character on the US one.
#include <QChar>
#include <Qt>

namespace quizcore::window::checks {

struct TypedKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

// Qt names a key by the capital of its character. Shift is held for a capital
// letter, Latin or Cyrillic, and for a symbol on the upper half of its key
// ('%' over 5, '(' over 9, '+' over '=').
TypedKey KeyTyping(QChar character);

}  // namespace quizcore::window::checks
