#pragma once
// A model text in a test's trace line, which prints bytes: the ASCII letters
// as they are, every other character as '?'.
#include <string>

namespace quizcore::test_support {

std::string Narrow(const std::u32string& text);

}  // namespace quizcore::test_support
