/*
 * Drives the form as a user would and checks what it then shows. The fixture writes the answers
 * into the boxes, sets the check boxes and calls the click handler; its Expect helpers then
 * compare captions, visibility and locks with the state wanted for each problem. Boxes 0 and 1
 * belong to problem 1, box 2 to problem 2, and the twelve from 3 on to problem 3. Results and
 * locks outlast a press, so tests that go through several cases start each one with a new form.
 * The decimal separator is shared by all tests and is set again before each.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "narrow_text.h"
#include "values.h"

namespace triangletest {
namespace {

using quizcore::test_support::Narrow;

using Answers = std::array<std::u32string, kAnswerCount>;

// B, tg A; CB; cos A = √3/2, sin A, tg A = √3/3, ctg A = √3, sin B = √3/2,
// cos B, ctg B = √3/3, tg B = √3.
const Answers kRight = {U"45", U"1", U"1.5", U"3",   U"2", U"0.5", U"3", U"3",
                        U"3",  U"3", U"2",   U"0.5", U"3", U"3",   U"3"};

// The two boxes of problem 3 whose right answer is 0.5, and so the ones where a decimal point or
// comma can be typed.
constexpr std::size_t kSinA = 5;
constexpr std::size_t kCosB = 11;

const std::u32string kSolved1 = U"Задача №1 решена полностью";
const std::u32string kHalf1 = U"Задача №1 решена на половину";
const std::u32string kUnsolved1 = U"Задача №1 не решена";
const std::u32string kSolved2 = U"Задача №2 решена";
const std::u32string kUnsolved2 = U"Задача №2 не решена";

// A wrong answer for each box of problem 3 that is right in some other box, so
// that a key entry read for the wrong box shows as a changed count.
std::u32string RightElsewhere(std::size_t box) { return kRight[box] == U"3" ? U"2" : U"3"; }

// Which problems are ticked for a press. The fields default to false, so a test can name just the
// ones it wants; a plain list such as {true, true, false} depends on the order of the fields.
struct Ticks {
  bool problem1 = false;
  bool problem2 = false;
  bool problem3 = false;
};

// Googletest builds a new fixture object for each test, so a test begins with a form that has
// never been graded.
class TriangleGrading : public ::testing::Test {
 protected:
  // The percentage test leaves the separator at a point when it ends. Setting the comma here keeps
  // the other tests' expected percentages, such as 91,6666666666667, independent of the order in
  // which tests run.
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  // Writes all the boxes, those of a locked problem too, so a second call must pass the old text
  // for any box that should stay the same.
  void Type(const Answers& answers) {
    for (std::size_t i = 0; i < kAnswerCount; ++i) form.Text1[i].Text = answers[i];
  }

  // Sets all three boxes each time: a problem left out of `ticks` is unticked, even if an earlier
  // call ticked it.
  void Tick(Ticks ticks) {
    form.Check1.Value = ticks.problem1 ? 1 : 0;
    form.Check2.Value = ticks.problem2 ? 1 : 0;
    form.Check3.Value = ticks.problem3 ? 1 : 0;
  }

  // One complete round. Answers and ticks must be in place before the click, which grades what the
  // form holds at that moment.
  void Grade(const Answers& answers, Ticks ticks) {
    Type(answers);
    Tick(ticks);
    form.Command1_Click();
  }

  // Only the result labels and the locks may change at a press.
  void ExpectUntouchedBy(const Answers& answers, Ticks ticks) {
    for (std::size_t i = 0; i < kAnswerCount; ++i) EXPECT_EQ(form.Text1[i].Text, answers[i]);
    EXPECT_EQ(form.Check1.Value, ticks.problem1 ? 1 : 0);
    EXPECT_EQ(form.Check2.Value, ticks.problem2 ? 1 : 0);
    EXPECT_EQ(form.Check3.Value, ticks.problem3 ? 1 : 0);
    EXPECT_TRUE(form.Command1.Enabled);
    EXPECT_TRUE(form.Frame3.Enabled);
    for (const auto& box : form.Text1) EXPECT_TRUE(box.Visible);
  }

  // Label18 is visible from the start, so it is the empty caption that shows problem 1 has no
  // result yet.
  void ExpectProblem1Open() {
    EXPECT_EQ(form.Label18.Caption, U"");
    EXPECT_TRUE(form.Frame1.Enabled);
    EXPECT_TRUE(form.Text1[0].Enabled && form.Text1[1].Enabled);
  }

  // The frame locks the two boxes, which keep their own Enabled.
  void ExpectProblem1Graded(const std::u32string& message) {
    EXPECT_EQ(form.Label18.Caption, message);
    EXPECT_TRUE(form.Label18.Visible);
    EXPECT_FALSE(form.Frame1.Enabled);
    EXPECT_TRUE(form.Text1[0].Enabled && form.Text1[1].Enabled);
  }

  void ExpectProblem2Open() {
    EXPECT_EQ(form.Label19.Caption, U"");
    EXPECT_TRUE(form.Frame2.Enabled);
    EXPECT_TRUE(form.Text1[2].Enabled);
  }

  void ExpectProblem2Graded(const std::u32string& message) {
    EXPECT_EQ(form.Label19.Caption, message);
    EXPECT_TRUE(form.Label19.Visible);
    EXPECT_FALSE(form.Frame2.Enabled);
    EXPECT_TRUE(form.Text1[2].Enabled);
  }

  // The line reads "Задача №3 решена на", the percentage, "%" once shown.
  void ExpectProblem3Line() {
    EXPECT_EQ(form.Label20.Caption, U"Задача №3 решена на");
    EXPECT_EQ(form.Label21.Caption, U"%");
  }

  // Unlike the other two problems, this one has its fixed texts from the start and hides them.
  // Being open therefore means hidden labels and an empty percentage.
  void ExpectProblem3Open() {
    ExpectProblem3Line();
    EXPECT_FALSE(form.Label20.Visible);
    EXPECT_FALSE(form.Label21.Visible);
    EXPECT_FALSE(form.Label22.Visible);
    EXPECT_EQ(form.Label22.Caption, U"");
    for (std::size_t i = 3; i < kAnswerCount; ++i) EXPECT_TRUE(form.Text1[i].Enabled) << i;
  }

  void ExpectProblem3Graded(const std::u32string& percentage) {
    ExpectProblem3Line();
    EXPECT_TRUE(form.Label20.Visible);
    EXPECT_TRUE(form.Label21.Visible);
    EXPECT_TRUE(form.Label22.Visible);
    EXPECT_EQ(form.Label22.Caption, percentage);
    // The boxes themselves are locked here, not the frame, so each is checked; the index printed
    // on failure names the box.
    for (std::size_t i = 3; i < kAnswerCount; ++i) EXPECT_FALSE(form.Text1[i].Enabled) << i;
    EXPECT_TRUE(form.Frame3.Enabled);
  }

  // Tests assign Form1() to it between cases; otherwise a problem graded in one case would still
  // be locked, with its old message, in the next.
  Form1 form;
};

// No press is made, so this fixes the state the constructor alone leaves, with all answers empty.
TEST_F(TriangleGrading, OpensWithEveryProblemOpenAndNothingTicked) {
  ExpectUntouchedBy(Answers{}, Ticks{});
  ExpectProblem1Open();
  ExpectProblem2Open();
  ExpectProblem3Open();
  EXPECT_TRUE(form.Label18.Visible);
  EXPECT_TRUE(form.Label19.Visible);
  EXPECT_TRUE(form.Frame3.Enabled);
}

// Grade has already pressed once, so the click after it is a second press. The sheet with all
// answers right shows that correct boxes are not graded either without a tick.
TEST_F(TriangleGrading, PressWithNothingTickedChangesNothing) {
  for (const Answers& answers : {Answers{}, kRight}) {
    form = Form1();
    Grade(answers, Ticks{});
    form.Command1_Click();
    ExpectUntouchedBy(answers, Ticks{});
    ExpectProblem1Open();
    ExpectProblem2Open();
    ExpectProblem3Open();
  }
}

// Every subset of the three check boxes, on all-right and on all-empty boxes:
// a ticked problem is graded and locked, an unticked one stays as it opened.
TEST_F(TriangleGrading, GradesExactlyTheTickedProblems) {
  // What each problem should show for one sheet of answers; an expectation is used just in the
  // rounds where its problem is ticked.
  struct Sheet {
    const char* name;
    Answers answers;
    std::u32string message1, message2, percentage;
  };
  const std::vector<Sheet> sheets = {
      {"all right", kRight, kSolved1, kSolved2, U"100"},
      {"all empty", Answers{}, kUnsolved1, kUnsolved2, U"0"},
  };
  for (const Sheet& sheet : sheets) {
    // The three low bits of the number are the three ticks: 5 is binary 101, which ticks problems
    // 1 and 3 and leaves 2 open.
    for (int subset = 0; subset < 8; ++subset) {
      const Ticks ticks{(subset & 1) != 0, (subset & 2) != 0, (subset & 4) != 0};
      SCOPED_TRACE(testing::Message() << sheet.name << ", ticked " << ticks.problem1
                                      << ticks.problem2 << ticks.problem3);
      form = Form1();
      Grade(sheet.answers, ticks);
      ExpectUntouchedBy(sheet.answers, ticks);
      if (ticks.problem1) {
        ExpectProblem1Graded(sheet.message1);
      } else {
        ExpectProblem1Open();
      }
      if (ticks.problem2) {
        ExpectProblem2Graded(sheet.message2);
      } else {
        ExpectProblem2Open();
      }
      if (ticks.problem3) {
        ExpectProblem3Graded(sheet.percentage);
      } else {
        ExpectProblem3Open();
      }
    }
  }
}

// Two right answers give the full message, one gives half and none gives unsolved. The comparison
// is exact, so 45.0 or a stray blank costs that answer, and the swapped pair scores nothing
// because each box is held against its own entry.
TEST_F(TriangleGrading, Problem1CountsItsTwoExactAnswers) {
  struct Case {
    std::u32string angleB, tangentA;
    // A reference is enough: it is bound to one of the message constants above, which outlive the
    // table.
    const std::u32string& message;
    const char* why;
  };
  const std::vector<Case> cases = {
      {U"45", U"1", kSolved1, "both right"},
      {U"45", U"", kHalf1, "tg A empty"},
      {U"", U"1", kHalf1, "B empty"},
      {U"", U"", kUnsolved1, "both empty"},
      {U"1", U"45", kUnsolved1, "the two answers swapped"},
      {U"45°", U"1", kHalf1, "degree sign"},
      {U" 45", U"1", kHalf1, "leading blank"},
      {U"45 ", U"1", kHalf1, "trailing blank"},
      {U"45.0", U"1", kHalf1, "45.0"},
      {U"45,0", U"1", kHalf1, "45,0"},
      {U"045", U"1", kHalf1, "leading zero"},
      {U"+45", U"1", kHalf1, "plus sign"},
      {U"4 5", U"1", kHalf1, "blank inside"},
      {U"45", U"1.0", kHalf1, "1.0"},
      {U"45", U"1,0", kHalf1, "1,0"},
      {U"45", U"01", kHalf1, "01"},
      {U"45", U"l", kHalf1, "letter l for one"},
      {U"45", U"tgA=1", kHalf1, "the question repeated"},
      {U"45", U"45", kHalf1, "B's answer for tg A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.why << ": " << Narrow(c.angleB) << " / " << Narrow(c.tangentA));
    form = Form1();
    // The other problems hold right answers, so if they stay open it is for want of a tick and not
    // because their answers are wrong.
    Answers answers = kRight;
    answers[0] = c.angleB;
    answers[1] = c.tangentA;
    Grade(answers, {.problem1 = true});
    ExpectProblem1Graded(c.message);
    ExpectProblem2Open();
    ExpectProblem3Open();
    ExpectUntouchedBy(answers, {.problem1 = true});
  }
}

// 1.5 is right with a decimal point or with the comma of the window's own
// givens; any other way of writing it is wrong.
TEST_F(TriangleGrading, Problem2TakesOneAndAHalfWithPointOrComma) {
  struct Case {
    std::u32string leg;
    bool solved;
  };
  const std::vector<Case> cases = {
      {U"1.5", true},    {U"1,5", true},   {U"1.50", false}, {U"1,50", false}, {U"3/2", false},
      {U"1 1/2", false}, {U".5", false},   {U"1.", false},   {U"1", false},    {U"15", false},
      {U" 1.5", false},  {U"1.5 ", false}, {U"1,5 ", false}, {U"01.5", false}, {U"1.5см", false},
      {U"1;5", false},   {U"1٫5", false},  {U"", false},     {U"1.5.", false}, {U"1..5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.leg));
    form = Form1();
    Answers answers = kRight;
    answers[2] = c.leg;
    Grade(answers, {.problem2 = true});
    ExpectProblem2Graded(c.solved ? kSolved2 : kUnsolved2);
    ExpectProblem1Open();
    ExpectProblem3Open();
    ExpectUntouchedBy(answers, {.problem2 = true});
  }
}

// The expected text is count * 100 / 12 to 15 significant digits: 1 gives 8.33333333333333, and 2
// gives 16.6666666666667 with the last digit rounded up. Whole results such as 25 carry no
// separator.
TEST_F(TriangleGrading, Problem3PercentageForEveryCountInTheLocaleForm) {
  struct Row {
    int count;
    std::u32string comma, point;
  };
  const std::vector<Row> rows = {
      {0, U"0", U"0"},
      {1, U"8,33333333333333", U"8.33333333333333"},
      {2, U"16,6666666666667", U"16.6666666666667"},
      {3, U"25", U"25"},
      {4, U"33,3333333333333", U"33.3333333333333"},
      {5, U"41,6666666666667", U"41.6666666666667"},
      {6, U"50", U"50"},
      {7, U"58,3333333333333", U"58.3333333333333"},
      {8, U"66,6666666666667", U"66.6666666666667"},
      {9, U"75", U"75"},
      {10, U"83,3333333333333", U"83.3333333333333"},
      {11, U"91,6666666666667", U"91.6666666666667"},
      {12, U"100", U"100"},
  };
  // kRight has 0.5 with a point in both rounds, and a full count still gives 100 under the comma:
  // the separator changes how the percentage is written, not which answers are right.
  for (char32_t separator : {U',', U'.'}) {
    quizcore::SetDecimalSeparator(separator);
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message()
                   << "separator " << static_cast<char>(separator) << ", count " << row.count);
      // The first `count` boxes of problem 3 right, the others wrong.
      Answers answers = kRight;
      // With a count of 2 this starts at box 5, so boxes 3 and 4 stay right and the other ten are
      // made wrong.
      for (std::size_t i = 3 + static_cast<std::size_t>(row.count); i < kAnswerCount; ++i) {
        answers[i] = RightElsewhere(i);
      }
      form = Form1();
      Grade(answers, {.problem3 = true});
      ExpectProblem3Graded(separator == U',' ? row.comma : row.point);
      ExpectProblem1Open();
      ExpectProblem2Open();
      ExpectUntouchedBy(answers, {.problem3 = true});
    }
  }
}

// One box at a time is right and the other eleven are wrong, so each round must show one twelfth,
// whichever box it is.
TEST_F(TriangleGrading, EachBoxOfProblem3IsGradedAgainstItsOwnEntry) {
  for (std::size_t box = 3; box < kAnswerCount; ++box) {
    SCOPED_TRACE(box);
    // Boxes 0 to 2 stay empty; problems 1 and 2 are not ticked, so that has no effect on the
    // result.
    Answers answers;
    for (std::size_t i = 3; i < kAnswerCount; ++i) {
      answers[i] = i == box ? kRight[i] : RightElsewhere(i);
    }
    form = Form1();
    Grade(answers, {.problem3 = true});
    ExpectProblem3Graded(U"8,33333333333333");
  }
}

// Every look-alike is placed in a box that otherwise holds its right answer,
// so exactly one of the twelve is wrong.
TEST_F(TriangleGrading, Problem3LookAlikesAreWrongAndTheDecimalCommaIsRight) {
  // `right` says whether `typed` should be accepted in that box, and `why` goes into the trace to
  // identify a failing case.
  struct Case {
    std::size_t box;
    std::u32string typed;
    bool right;
    const char* why;
  };
  const std::vector<Case> cases = {
      {kSinA, U"0,5", true, "decimal comma, as in the givens"},
      {kCosB, U"0,5", true, "decimal comma, as in the givens"},
      {kSinA, U".5", false, "no zero before the point"},
      {kCosB, U",5", false, "no zero before the comma"},
      {kSinA, U"0.50", false, "trailing zero"},
      {kCosB, U"0,50", false, "trailing zero after a comma"},
      {kSinA, U" 0.5", false, "leading blank"},
      {kCosB, U"0.5 ", false, "trailing blank"},
      {kSinA, U"1/2", false, "a fraction"},
      {kCosB, U"\u041e.5", false, "Cyrillic О for the zero"},
      {kSinA, U"0.5.", false, "a second point"},
      {kCosB, U"0;5", false, "semicolon"},
      {3, U"3.0", false, "3.0"},
      {4, U" 2", false, "leading blank"},
      {6, U"03", false, "leading zero"},
      {8, U"√3", false, "the radical sign typed again"},
      {9, U"3/2", false, "the whole ratio in one box"},
      {10, U"2,0", false, "2,0"},
      {14, U"З", false, "Cyrillic З for three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "box " << c.box << ", " << c.why);
    Answers answers = kRight;
    answers[c.box] = c.typed;
    form = Form1();
    Grade(answers, {.problem3 = true});
    // One wrong answer leaves 11 of 12: 1100 / 12 is 91,6666666666667 under the comma that SetUp
    // has set.
    ExpectProblem3Graded(c.right ? U"100" : U"91,6666666666667");
  }
}

// A box holds whatever was typed or pasted; a huge text is simply wrong.
TEST_F(TriangleGrading, HugeAndStrangeAnswersAreJustWrong) {
  Answers answers;
  // A million threes begin with the right answer of many boxes, so a comparison that stopped after
  // the first character would accept them.
  answers.fill(std::u32string(1'000'000, U'3'));
  // This string has a length of one, so it differs from an empty answer, although a C-style
  // reading would take it for one.
  answers[1] = std::u32string(1, U'\0');
  // Starts with the right answer and continues with blanks, which would count as solved if the
  // form trimmed its input.
  answers[2] = U"1.5" + std::u32string(100'000, U' ');
  answers[kSinA] = U"0.5\n";
  answers[kCosB] = U"\U0001F600";
  Grade(answers, {true, true, true});
  ExpectProblem1Graded(kUnsolved1);
  ExpectProblem2Graded(kUnsolved2);
  ExpectProblem3Graded(U"0");
  ExpectUntouchedBy(answers, {true, true, true});
}

// Puts a comma into each of the three boxes whose answer has a decimal mark, and grades all three
// problems in a single press.
TEST_F(TriangleGrading, WholeTestWithDecimalCommas) {
  Answers answers = kRight;
  answers[2] = U"1,5";
  answers[kSinA] = U"0,5";
  answers[kCosB] = U"0,5";
  Grade(answers, {true, true, true});
  ExpectProblem1Graded(kSolved1);
  ExpectProblem2Graded(kSolved2);
  ExpectProblem3Graded(U"100");
}

TEST_F(TriangleGrading, ResultLinesAreWrittenInCyrillicWithTheNumeroSign) {
  Answers half = kRight;
  half[1] = U"";
  std::vector<std::u32string> shown;
  // The three sheets bring out all five messages: solved, half and unsolved for problem 1, solved
  // and unsolved for problem 2, which is still right in the half sheet.
  for (const Answers& answers : {kRight, half, Answers{}}) {
    form = Form1();
    Grade(answers, {true, true, false});
    shown.push_back(form.Label18.Caption);
    shown.push_back(form.Label19.Caption);
  }
  // Problem 3 was not ticked, but its caption is set from the start and can be read while the
  // label is hidden.
  shown.push_back(form.Label20.Caption);
  for (const std::u32string& message : shown) {
    SCOPED_TRACE(Narrow(message));
    // An empty caption would pass the character loop below without a single check, so it has to
    // fail here.
    ASSERT_FALSE(message.empty());
    for (char32_t c : message) {
      // Several Latin letters look the same as Cyrillic ones on screen; comparing code points
      // tells them apart. U+2116 is the numero sign, and the digits 1 to 3 are the problem
      // numbers.
      const bool cyrillic = c >= U'\u0400' && c <= U'\u04FF';
      EXPECT_TRUE(cyrillic || c == U' ' || c == U'\u2116' || (c >= U'1' && c <= U'3'))
          << "code point " << static_cast<unsigned>(c);
    }
  }
}

// The sheet gives a partial result in problems 1 and 3, where counting a second time on top of the
// first would show. Two empty boxes leave 10 of 12 in problem 3, or 83,3333333333333.
TEST_F(TriangleGrading, PressingAgainRepeatsTheSameResults) {
  Answers answers = kRight;
  answers[1] = U"2";
  answers[2] = U"1.50";
  answers[7] = U"";
  answers[12] = U"";
  Grade(answers, {true, true, true});
  // Starts at 2 because Grade made the first press.
  for (int press = 2; press <= 3; ++press) {
    SCOPED_TRACE(press);
    form.Command1_Click();
    ExpectProblem1Graded(kHalf1);
    ExpectProblem2Graded(kUnsolved2);
    ExpectProblem3Graded(U"83,3333333333333");
    ExpectUntouchedBy(answers, {true, true, true});
  }
}

// The ticks choose what a press grades; clearing them afterwards must neither erase a result nor
// unlock a problem.
TEST_F(TriangleGrading, UntickingAfterGradingChangesNothing) {
  Grade(kRight, {true, true, true});
  Tick({});
  form.Command1_Click();
  ExpectProblem1Graded(kSolved1);
  ExpectProblem2Graded(kSolved2);
  ExpectProblem3Graded(U"100");
}

// Problems may be graded in separate presses. The first grades problem 1 with one of its two
// answers, and the second must grade the other two without touching that result.
TEST_F(TriangleGrading, ProblemLeftOpenIsGradedByALaterPress) {
  Answers answers;
  answers[0] = U"45";
  Grade(answers, {.problem1 = true});
  ExpectProblem1Graded(kHalf1);
  ExpectProblem2Open();
  ExpectProblem3Open();

  // Answered after the first press, graded at the next.
  answers[2] = U"1,5";
  answers[kCosB] = U"0.5";
  // Rewrites the whole sheet; boxes 0 and 1 get the text they already had, so the graded problem
  // keeps its answers.
  Type(answers);
  // This also unticks problem 1, whose half message must still be there after the second press.
  Tick({.problem2 = true, .problem3 = true});
  form.Command1_Click();
  ExpectProblem1Graded(kHalf1);
  ExpectProblem2Graded(kSolved2);
  // cos B is the one box of problem 3 filled in, so the score is 1 of 12.
  ExpectProblem3Graded(U"8,33333333333333");
}

}  // namespace
}  // namespace triangletest
