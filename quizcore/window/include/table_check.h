#pragma once
// What the compiler cannot check in a control table: each problem is one
// message naming the row it was found in.
#include <string>
#include <vector>

#include "table.h"

namespace quizcore::window {

// Unique names, known containers listed above their controls, unique tab
// indexes running from 0 without gaps, every control that shows at start
// inside its container's client area, the state-holding controls bound to
// their models, and a caption with a single owner.
std::vector<std::string> TableProblems(const Table& table);

// Throws std::logic_error listing every problem.
void CheckTable(const Table& table);

}  // namespace quizcore::window
