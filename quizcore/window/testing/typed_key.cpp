/*
 * Derives a key and its Shift state from one character by case and a symbol list.
 */
#include "typed_key.h"

#include <QStringView>

namespace quizcore::window::checks {
namespace {

constexpr QStringView kShiftedSymbols = u"~!@#$%^&*()_+{}|:\"<>?";

bool NeedsShift(QChar character) {
  if (character.isLetter()) return character.isUpper() && character.toLower() != character;
  return kShiftedSymbols.contains(character);
}

}  // namespace

TypedKey KeyTyping(QChar character) {
  // 'b' and 'B' both give Qt::Key_B, but only 'B' adds Shift.
  return {static_cast<Qt::Key>(character.toUpper().unicode()),
          NeedsShift(character) ? Qt::ShiftModifier : Qt::NoModifier};
}

}  // namespace quizcore::window::checks
