#pragma once
// The right-hand sides the test expects, one per answer box.
#include <array>
#include <cstddef>
#include <string>

namespace formulatest {

inline constexpr std::size_t kQuestionCount = 7;

// Latin a and b, "^" for a power, no blanks; boxes 5 and 6 both ask for the
// sum of two cubes and so expect the same text.
std::array<std::u32string, kQuestionCount> AnswerKey();

}  // namespace formulatest
