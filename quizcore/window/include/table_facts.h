#pragma once
// The facts of a window that tests outside the program check it against, read
// from its table so that nobody retypes them.
#include <string>

#include "table.h"

namespace quizcore::window {

// {"title": "ДНК", "width": 524, "height": 303}: the caption and the client
// size in logical pixels, as one line of JSON.
std::string FactsJson(const Table& table);

}  // namespace quizcore::window
