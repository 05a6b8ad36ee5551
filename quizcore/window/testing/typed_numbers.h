#pragma once
// The texts a pupil may type or paste into a box that asks for a number, each
// named, for a program's table of what it does with every one of them. The
// decimal separator is ',', as in the window tests.
#include <QString>
#include <string>
#include <vector>

namespace quizcore::window::checks {

struct TypedNumber {
  std::string Name;  // e.g. "overflow", for the program's table of outcomes
  QString Text;
};

// Empty, zero, negative, a fraction with either separator, too large and too
// small in both signs, nan and inf, ten thousand digits (once too large, once
// reading 5 after its zeros), blanks and tabs around, a huge finite number,
// and a number followed by a word.
const std::vector<TypedNumber>& StrangeNumberTexts();

}  // namespace quizcore::window::checks
