/*
 * Supplies the expected answers in box order; grading compares each one character for character.
 */
#include "answer_key.h"

namespace formulatest {

std::array<std::u32string, kQuestionCount> AnswerKey() {
  return {
      U"a^2+2ab+b^2",
      U"a^2-2ab+b^2",
      U"a^2-b^2",
      U"a^3+3(a^2)b+3(b^2)a+b^3",
      U"a^3-3(a^2)b+3(b^2)a-b^3",
      U"(a+b)(a^2-ab+b^2)",
      U"(a+b)(a^2-ab+b^2)",
  };
}

}  // namespace formulatest
