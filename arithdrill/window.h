#pragma once
// The drill's window: the mode frame, the minutes box, the two buttons, the
// example with its answer box, the clock line and the closing sentence.
#include "form.h"
#include "table.h"

namespace arithdrill {

quizcore::window::Table WindowTable(Form1& form);

}  // namespace arithdrill
