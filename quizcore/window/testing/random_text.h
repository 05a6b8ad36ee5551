#pragma once
// Texts of every kind a pupil could paste into a box, drawn from a seeded
// generator so that a run can be replayed.
#include <QString>
#include <cstddef>
#include <random>

namespace quizcore::window::checks {

// `length` characters (a character outside the Basic Multilingual Plane takes
// two UTF-16 units) mixed from Cyrillic and Latin letters, digits, signs and
// blanks, Hebrew and Arabic, bidirectional controls, combining marks, control
// characters with NUL, and emoji and other characters beyond the BMP.
// The Latin letters leave out n and N, so that no drawn text spells "nan" or
// "inf": what a window shows with those words came from the program.
QString RandomText(std::mt19937& random, std::size_t length);

}  // namespace quizcore::window::checks
