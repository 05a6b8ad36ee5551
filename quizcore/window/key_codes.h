#pragma once
// A typed character as the handlers see it: its Windows-1251 code.
#include <QKeyEvent>
#include <optional>

namespace quizcore::window {

// Backspace gives 8; a character with no Windows-1251 code gives nothing.
std::optional<int> KeyAsciiOf(const QKeyEvent& event);

}  // namespace quizcore::window
