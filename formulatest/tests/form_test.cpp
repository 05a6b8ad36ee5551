/*
 * Tests the formula test's form without a window or a real clock. The tests write answers into the
 * boxes, call the button and timer handlers directly, and read back captions and flags.
 * ExpectAnswering and ExpectGraded describe the form's two states. Grading leads from the first to
 * the second and nothing leads back, so tests that loop over cases assign a new Form1 each time.
 * The decimal separator lives outside the form and has to be set before grading, because the
 * percentage becomes text at that moment.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "narrow_text.h"
#include "values.h"

namespace formulatest {
namespace {

using quizcore::test_support::Narrow;

using Answers = std::array<std::u32string, kQuestionCount>;

// Written out here and not taken from AnswerKey(), so that a slip in the key fails the tests.
const Answers kRight = {
    U"a^2+2ab+b^2",
    U"a^2-2ab+b^2",
    U"a^2-b^2",
    U"a^3+3(a^2)b+3(b^2)a+b^3",
    U"a^3-3(a^2)b+3(b^2)a-b^3",
    U"(a+b)(a^2-ab+b^2)",
    U"(a+b)(a^2-ab+b^2)",
};

// Another question's right answer: wrong here, and wrong by a shifted key too.
// The shift of 2 keeps the equal keys of boxes 5 and 6 apart.
std::u32string OtherQuestionsAnswer(std::size_t box) { return kRight[(box + 2) % kQuestionCount]; }

class FormTest : public ::testing::Test {
 protected:
  // One test leaves the separator as a point. Setting the comma before each test keeps the
  // expected percentages independent of test order.
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  // Every box is overwritten, so an empty entry also clears what an earlier call typed.
  void Type(const Answers& answers) {
    for (std::size_t i = 0; i < kQuestionCount; ++i) form.Text1[i].Text = answers[i];
  }

  // Each call stands for one timer interval, so five minutes pass without waiting.
  void Tick(int times) {
    for (int i = 0; i < times; ++i) form.Timer1_Timer();
  }

  // marks holds one '+' or '-' per box.
  void ExpectGraded(const std::u32string& marks, const std::u32string& percentage) {
    for (std::size_t i = 0; i < kQuestionCount; ++i) {
      EXPECT_FALSE(form.Text1[i].Enabled) << "box " << i;
      // substr gives a one-character string, the same type as the caption.
      EXPECT_EQ(form.Label11[i].Caption, marks.substr(i, 1)) << "mark " << i;
    }
    EXPECT_FALSE(form.Command1.Enabled);
    EXPECT_FALSE(form.Timer1.Enabled);
    EXPECT_EQ(form.Label10.Caption, percentage);
    EXPECT_TRUE(form.Label8.Visible);
    EXPECT_TRUE(form.Label9.Visible);
    EXPECT_TRUE(form.Label10.Visible);
  }

  void ExpectAnswering() {
    for (std::size_t i = 0; i < kQuestionCount; ++i) {
      EXPECT_TRUE(form.Text1[i].Enabled) << "box " << i;
      // An empty mark means not graded yet; a wrong or empty answer gets "-" at grading.
      EXPECT_EQ(form.Label11[i].Caption, U"") << "mark " << i;
    }
    EXPECT_TRUE(form.Command1.Enabled);
    EXPECT_TRUE(form.Timer1.Enabled);
    EXPECT_FALSE(form.Label8.Visible);
    EXPECT_FALSE(form.Label9.Visible);
    EXPECT_FALSE(form.Label10.Visible);
    EXPECT_EQ(form.Label10.Caption, U"");
  }

  // The framework builds a new fixture for each test, so every test starts with a form fresh from
  // its constructor.
  Form1 form;
};

TEST_F(FormTest, OpensAnsweringWithFiveMinutesOnARunningClock) {
  ExpectAnswering();
  for (const auto& box : form.Text1) EXPECT_EQ(box.Text, U"");
  EXPECT_EQ(form.Label7.Caption, U"5");
  EXPECT_EQ(form.Label3.Caption, U"0");
  EXPECT_EQ(form.Timer1.Interval, 1000);
}

TEST_F(FormTest, MarksEveryAnswerAndShowsThePercentage) {
  struct Case {
    const char* name;
    Answers answers;
    std::u32string marks;
    std::u32string percentage;
  };
  // The percentage carries 15 significant digits: two right of seven is 28.571428..., rounded to
  // 28,5714285714286. Whole results such as 0 and 100 show no separator.
  const std::vector<Case> cases = {
      {"all empty", {}, U"-------", U"0"},
      {"all exact", kRight, U"+++++++", U"100"},
      {"sum of cubes in boxes 5 and 6 only",
       {U"", U"", U"", U"", U"", U"(a+b)(a^2-ab+b^2)", U"(a+b)(a^2-ab+b^2)"},
       U"-----++",
       U"28,5714285714286"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form = Form1();
    Type(c.answers);
    form.Command1_Click();
    ExpectGraded(c.marks, c.percentage);
  }
}

TEST_F(FormTest, EachBoxIsGradedAgainstItsOwnKeyEntry) {
  for (std::size_t box = 0; box < kQuestionCount; ++box) {
    SCOPED_TRACE(box);
    form = Form1();
    Answers answers;
    for (std::size_t i = 0; i < kQuestionCount; ++i) {
      // With box 4 as the right one, box 5 holds the answer of box 0 and box 6 that of box 1. A
      // shift of 1 would give box 5 the text of box 6, which is equal and would be marked right.
      answers[i] = i == box ? kRight[i] : OtherQuestionsAnswer(i);
    }
    Type(answers);
    form.Command1_Click();
    std::u32string marks(kQuestionCount, U'-');
    marks[box] = U'+';
    ExpectGraded(marks, U"14,2857142857143");
  }
}

TEST_F(FormTest, PercentageForEveryCountInTheLocaleForm) {
  struct Row {
    int count;
    std::u32string comma;
    std::u32string point;
  };
  const std::vector<Row> rows = {
      {0, U"0", U"0"},
      {1, U"14,2857142857143", U"14.2857142857143"},
      {2, U"28,5714285714286", U"28.5714285714286"},
      {3, U"42,8571428571429", U"42.8571428571429"},
      {4, U"57,1428571428571", U"57.1428571428571"},
      {5, U"71,4285714285714", U"71.4285714285714"},
      {6, U"85,7142857142857", U"85.7142857142857"},
      {7, U"100", U"100"},
  };
  for (char32_t separator : {U',', U'.'}) {
    quizcore::SetDecimalSeparator(separator);
    for (const auto& row : rows) {
      // Streaming a char32_t would not print the character. Both separators are ASCII, so the cast
      // to char loses nothing.
      SCOPED_TRACE(testing::Message()
                   << "separator " << static_cast<char>(separator) << ", count " << row.count);
      // The last `count` boxes are right, the others hold another question's answer.
      const std::size_t firstRight = kQuestionCount - static_cast<std::size_t>(row.count);
      form = Form1();
      Answers answers;
      std::u32string marks;
      for (std::size_t i = 0; i < kQuestionCount; ++i) {
        answers[i] = i >= firstRight ? kRight[i] : OtherQuestionsAnswer(i);
        marks += i >= firstRight ? U'+' : U'-';
      }
      Type(answers);
      form.Command1_Click();
      ExpectGraded(marks, separator == U',' ? row.comma : row.point);
    }
  }
}

TEST_F(FormTest, AnswersThatDifferInAnyCharacterAreWrong) {
  struct Case {
    std::size_t box;
    std::u32string typed;
    const char* why;
  };
  // The comparison is exact: no trimming, no case folding and no algebra, so even a mathematically
  // equal answer is wrong.
  const std::vector<Case> cases = {
      {0, U"\u0430^2+2\u0430b+b^2", "Cyrillic a, as in the question labels"},
      {2, U"\u0430^2-b^2", "Cyrillic a, once"},
      {0, U"a^2 + 2ab + b^2", "blanks between the terms"},
      {0, U"b^2+2ab+a^2", "terms in another order"},
      {0, U"a^2+2ba+b^2", "2ba for 2ab"},
      {0, U"a\u00b2+2ab+b\u00b2", "superscript two"},
      {3, U"a\u00b3+3(a\u00b2)b+3(b\u00b2)a+b\u00b3", "superscript powers"},
      {1, U"a^2-2ab+b^2 ", "trailing blank"},
      {1, U" a^2-2ab+b^2", "leading blank"},
      {2, U"A^2-B^2", "capital letters"},
      {3, U"a^3+3a^2b+3ab^2+b^3", "powers without brackets"},
      {4, U"a^3-3(a^2)b+3(b^2)a-b^", "unfinished"},
      {5, U"(a-b)(a^2+ab+b^2)", "difference of cubes in box 5"},
      {6, U"(a-b)(a^2+ab+b^2)", "difference of cubes in box 6"},
      {6, U"(a+b)(a^2-ab+b^2", "missing bracket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.why << ": " << Narrow(c.typed));
    form = Form1();
    Answers answers = kRight;
    // One wrong answer among right ones leaves six of seven, hence 85,7142857142857 in each case.
    answers[c.box] = c.typed;
    Type(answers);
    form.Command1_Click();
    std::u32string marks(kQuestionCount, U'+');
    marks[c.box] = U'-';
    ExpectGraded(marks, U"85,7142857142857");
  }
}

TEST_F(FormTest, GradingKeepsTheTypedAnswers) {
  // Right, wrong, empty, blank and Cyrillic texts together show that grading only reads the boxes,
  // whatever mark they get.
  const Answers typed = {U"a^2+2ab+b^2", U"x", U"", U"a^3", U" ", U"(a+b)", U"\u0430"};
  Type(typed);
  form.Command1_Click();
  for (std::size_t i = 0; i < kQuestionCount; ++i) EXPECT_EQ(form.Text1[i].Text, typed[i]);
}

TEST_F(FormTest, ClockCountsDownInItsTwoLabels) {
  struct Step {
    int afterTick;
    std::u32string minutes;
    std::u32string seconds;
  };
  // The first tick borrows a minute, taking 5 and 0 to 4 and 59. Seconds have no leading zero, and
  // at tick 300 the clock shows 0 and 0 with the test still open.
  const std::vector<Step> steps = {
      {1, U"4", U"59"},  {2, U"4", U"58"},  {60, U"4", U"0"},
      {61, U"3", U"59"}, {299, U"0", U"1"}, {300, U"0", U"0"},
  };
  int ticked = 0;
  for (const auto& step : steps) {
    // afterTick counts from the start, so only the difference is ticked: from 2 to 60 takes 58
    // more.
    Tick(step.afterTick - ticked);
    ticked = step.afterTick;
    SCOPED_TRACE(testing::Message() << "after tick " << ticked);
    EXPECT_EQ(form.Label7.Caption, step.minutes);
    EXPECT_EQ(form.Label3.Caption, step.seconds);
    ExpectAnswering();
  }
}

TEST_F(FormTest, RunOutAtTick301GradesWhatWasTyped) {
  Answers answers;
  answers[1] = kRight[1];
  answers[4] = kRight[4];
  answers[6] = U"(a+b)(a^2-";  // still being typed
  Type(answers);

  // 300 ticks use up the five minutes but only bring the clock to zero. The next tick finds
  // nothing left to count and grades, so the pupil still has the last second.
  Tick(300);
  ExpectAnswering();
  EXPECT_EQ(form.Label7.Caption, U"0");
  EXPECT_EQ(form.Label3.Caption, U"0");

  form.Timer1_Timer();
  ExpectGraded(U"-+--+--", U"28,5714285714286");
  EXPECT_EQ(form.Label7.Caption, U"0");
  EXPECT_EQ(form.Label3.Caption, U"0");
}

TEST_F(FormTest, EnterStopsTheClockAtTheTimeLeft) {
  Type(kRight);
  Tick(10);
  // Ten ticks from 5:00 leave 4:50, and grading leaves the clock captions alone.
  form.Command1_Click();
  ExpectGraded(U"+++++++", U"100");
  EXPECT_EQ(form.Label7.Caption, U"4");
  EXPECT_EQ(form.Label3.Caption, U"50");
}

TEST_F(FormTest, UnreadableClockEndsTheTestInsteadOfTickingOn) {
  // A word cannot be counted down, so the first tick reports something other than Running and the
  // form grades at once, with one right answer of seven.
  form.Label7.Caption = U"пять";
  form.Text1[2].Text = kRight[2];
  form.Timer1_Timer();
  ExpectGraded(U"--+----", U"14,2857142857143");
}

TEST_F(FormTest, PressingAgainAfterGradingRepeatsTheResult) {
  struct Case {
    const char* name;
    int ticksBeforeGrading;  // 301 runs the clock out
    bool pressToGrade;
    std::u32string minutes;
    std::u32string seconds;
  };
  const std::vector<Case> cases = {
      {"graded by Enter", 30, true, U"4", U"30"},
      {"graded at the run-out", 301, false, U"0", U"0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form = Form1();
    Answers answers;
    answers[0] = kRight[0];
    answers[5] = kRight[5];
    Type(answers);
    Tick(c.ticksBeforeGrading);
    if (c.pressToGrade) form.Command1_Click();
    ExpectGraded(U"+----+-", U"28,5714285714286");

    // The handler runs although the button is disabled, as the test calls it directly. Grade()
    // resets the marks and counts from zero each time, so two right answers stay two and the
    // percentage does not grow.
    form.Command1_Click();
    form.Command1_Click();
    ExpectGraded(U"+----+-", U"28,5714285714286");
    EXPECT_EQ(form.Label7.Caption, c.minutes);
    EXPECT_EQ(form.Label3.Caption, c.seconds);
  }
}

}  // namespace
}  // namespace formulatest
