#pragma once
// The stored fonts are Windows fonts; each maps to an installed font with
// Cyrillic and close metrics, so captions fit the boxes they were laid out for.
#include <QFont>

#include "table.h"

namespace quizcore::window {

// "MS Sans Serif" 8 point: the default font of every window.
Font DefaultFont();

QFont ToQFont(const Font& font);

}  // namespace quizcore::window
