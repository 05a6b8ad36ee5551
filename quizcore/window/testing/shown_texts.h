#pragma once
// The texts a control puts before the pupil, read from its widget.
#include <QString>
#include <vector>

#include "bindings.h"

namespace quizcore::window::checks {

// What it shows: a label's or a box's text, a button's or a frame's caption;
// empty for a control that shows no text.
QString TextShown(const Bindings::Kind& control);

// Every text it puts on the screen or hands to a screen reader.
std::vector<QString> TextsOnScreen(const Bindings::Kind& control);

}  // namespace quizcore::window::checks
