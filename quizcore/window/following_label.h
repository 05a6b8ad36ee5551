#pragma once
// A one-line label over a text box that answers it letter for letter: as the
// box scrolls, the label shows the part of its caption above what the box
// shows, and always the letter at the box's cursor, the one typed next.
#include <QLineEdit>

#include "caption_label.h"

namespace quizcore::window {

// The label follows the box for as long as both live.
void FollowVisiblePart(CaptionLabel& label, QLineEdit& box);

}  // namespace quizcore::window
