// Whether "Ввести" counts an answer as solved: the number at the start of the
// answer against the number at the start of the expected text.
#include <string>
#include <vector>

#include "drill_fixture.h"

namespace arithdrill {
namespace {

// One submit: the example on show, the text typed for it, and whether the solved count must rise.
struct AnswerCase {
  int a, b, code;
  bool drawnBySubmit;  // " 0" rather than "0 0" for a zero difference
  std::u32string answer;
  bool right;
};

// The number is read from the start of the text with blanks skipped, so "2 1" is 21 and "0 .5" is
// 0.5. The decimal sign is a point even though the fixture sets a comma: "0,5" stops at the comma
// and reads 0. Text without a number reads 0 too, so an empty box solves 4 -- 4 but not 3 X 7.
const std::vector<AnswerCase> kAnswers = {
    {3, 7, 1, false, U"21", true},
    {3, 7, 1, false, U"2 1", true},
    {3, 7, 1, false, U" 21 ", true},
    {3, 7, 1, false, U"21 примеров", true},
    {3, 7, 1, false, U"20", false},
    {3, 7, 1, false, U"", false},
    {3, 7, 1, false, U"двадцать один", false},
    {4, 4, 3, false, U"", true},
    {4, 4, 3, false, U"ноль", true},
    {4, 4, 3, false, U"0", true},
    {4, 4, 3, false, U"1", false},
    {4, 4, 3, true, U"", true},
    {4, 4, 3, true, U"0", true},
    {1, 2, 2, false, U"0.5", true},
    {1, 2, 2, false, U".5", true},
    {1, 2, 2, false, U"0 .5", true},
    {1, 2, 2, false, U"0,5", false},
    {1, 2, 2, false, U"1/2", false},
    {1, 2, 2, true, U".5", true},
    {2, 3, 2, false, U"0.666666666666667", true},
    {2, 3, 2, false, U".666666666666667", true},
    {2, 3, 2, false, U"0.67", false},
    {2, 3, 2, false, U"0.6666666666666666", false},
    {4, 3, 2, false, U"1.33333333333333", true},
    {4, 3, 2, false, U"1.33", false},
    {2, 9, 3, false, U"-7", true},
    {2, 9, 3, false, U"7", false},
    {5, 5, 4, false, U"10", true},
};

TEST_F(DrillTest, SubmitCountsEveryAnswerAndSolvesOnlyMatchingOnes) {
  for (const AnswerCase& c : kAnswers) {
    SCOPED_TRACE(testing::Message() << c.a << " op" << c.code << " " << c.b << ", answer \""
                                    << testing::PrintToString(c.answer) << "\"");
    Form1 form;
    if (c.drawnBySubmit) {
      SupplyExample(9, 1, 4);  // " 9 + 1=", left unanswered
      form.Command1_Click();
      SupplyExample(c.a, c.b, c.code);
      form.Command2_Click();
    } else {
      SupplyExample(c.a, c.b, c.code);
      form.Command1_Click();
    }
    form.Text1.Text = c.answer;
    // The submit also draws the next example, so its numbers must be waiting.
    SupplyExample(1, 1, 1);
    form.Command2_Click();
    // With drawnBySubmit the empty answer to 9 + 1 was counted before; it read 0, not 10, so only
    // the answered count is one higher.
    EXPECT_EQ(form.Text5.Text, c.drawnBySubmit ? U"2" : U"1");
    EXPECT_EQ(form.Text4.Text, c.right ? U"1" : U"0");
    EXPECT_EQ(form.Text1.Text, U"");
  }
}

}  // namespace
}  // namespace arithdrill
