// "Ввести" judges the three answers against the hidden expected ones; "Заного"
// asks for the next problem, which comes with the next tick.
#include <string>
#include <vector>

#include "problem_fixture.h"

namespace basecount {
namespace {

struct AnswerCase {
  std::u32string row1, row2, row3;
  std::u32string verdict;
};

// The problem " 123 of 2000": row 1 expects the partner's 123, rows 2 and 3
// the other pair's share of what is left, 877 each.
TEST_F(ProblemTest, VerdictIsRightOnlyWhenAllThreeAnswersAreExact) {
  const std::vector<AnswerCase> cases = {
      {U"123", U"877", U"877", U"Верно"},
      // one row wrong or empty
      {U"124", U"877", U"877", U"Неверно"},
      {U"123", U"876", U"877", U"Неверно"},
      {U"123", U"877", U"878", U"Неверно"},
      {U"", U"877", U"877", U"Неверно"},
      {U"123", U"", U"877", U"Неверно"},
      {U"123", U"877", U"", U"Неверно"},
      {U"", U"", U"", U"Неверно"},
      // all but the given nucleotide, and the other pair's count together
      {U"123", U"1877", U"1877", U"Неверно"},
      {U"123", U"1754", U"1754", U"Неверно"},
      {U"123", U"877", U"1754", U"Неверно"},
      // the right number in another form
      {U" 123", U"877", U"877", U"Неверно"},
      {U"123 ", U"877", U"877", U"Неверно"},
      {U"0123", U"877", U"877", U"Неверно"},
      {U"+123", U"877", U"877", U"Неверно"},
      {U"123,0", U"877", U"877", U"Неверно"},
      {U"123.", U"877", U"877", U"Неверно"},
      {U"123", U" 877", U"877", U"Неверно"},
      {U"123", U"877", U"877\t", U"Неверно"},
      {U"123", U"8 77", U"877", U"Неверно"},
      {U"123", U"877", U"8,77E2", U"Неверно"},
      {U"сто", U"877", U"877", U"Неверно"},
      {U"123", std::u32string(100000, U'1'), U"877", U"Неверно"},
      // the answers in the wrong rows
      {U"877", U"123", U"877", U"Неверно"},
      {U"877", U"877", U"123", U"Неверно"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const AnswerCase& c = cases[i];
    SCOPED_TRACE(testing::Message() << "answer case " << i);
    Form1 form;
    ShowProblem(form, kAdenine, 123, 2000);
    Answer(form, c.row1, c.row2, c.row3);
    const Shown before = ShownOn(form);

    form.Command1_Click();
    Shown expected = before;
    expected.label10 = c.verdict;
    EXPECT_EQ(ShownOn(form), expected);

    // A second press judges the same answers the same way.
    form.Command1_Click();
    EXPECT_EQ(ShownOn(form), expected);
  }
}

TEST_F(ProblemTest, EachPressJudgesTheAnswersAsTheyStandNow) {
  Form1 form;
  ShowProblem(form, kGuanine, 1, 1500);
  const std::vector<AnswerCase> presses = {
      {U"1", U"749", U"749", U"Верно"},
      {U"1", U"749", U"74", U"Неверно"},
      {U"1", U"749", U"749", U"Верно"},
  };
  for (const AnswerCase& press : presses) {
    Answer(form, press.row1, press.row2, press.row3);
    form.Command1_Click();
    EXPECT_EQ(form.Label10.Caption, press.verdict);
  }
}

TEST_F(ProblemTest, NextProblemComesWithTheTickAfterNextProblemButton) {
  Form1 form;
  ShowProblem(form, kThymine, 250, 1750);
  Answer(form, U"250", U"625", U"625");
  form.Command1_Click();
  const Shown answered = ShownOn(form);
  ASSERT_EQ(answered.label10, U"Верно");

  // Until the tick the old problem, the answers and the verdict stay; a
  // second press changes nothing more.
  for (int press = 0; press < 2; ++press) {
    form.Command2_Click();
    Shown expected = answered;
    expected.timer = true;
    EXPECT_EQ(ShownOn(form), expected);
  }

  ShowProblem(form, kAdenine, 7, 1504);
  EXPECT_FALSE(form.Timer1.Enabled);
  EXPECT_EQ(form.Label10.Caption, U"");
  EXPECT_EQ(form.Text1.Text + form.Text2.Text + form.Text3.Text, U"");
  EXPECT_EQ(form.Text4.Text, U"7");
  EXPECT_EQ(form.Text5.Text, U"745");

  // The old answers no longer count; the new ones do.
  Answer(form, U"250", U"625", U"625");
  form.Command1_Click();
  EXPECT_EQ(form.Label10.Caption, U"Неверно");
  Answer(form, U"7", U"745", U"745");
  form.Command1_Click();
  EXPECT_EQ(form.Label10.Caption, U"Верно");
}

}  // namespace
}  // namespace basecount
