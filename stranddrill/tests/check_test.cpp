// "Проверка": the typed strand scored position by position against the
// complement of the strand on the window.
#include <string>
#include <tuple>
#include <vector>

#include "drill_fixture.h"

namespace stranddrill {
namespace {

// The result lines for right positions out of thirty, blanks and all.
std::u32string LineFor(int right) {
  // The blank before each number comes from SignedText, not from ResultLine. The percentages show
  // up to fifteen significant digits.
  switch (right) {
    case 0:
      return U"Верно 0%. Ваша отценка: 0";
    case 1:
      return U"Верно 3.33333333333333%. Ваша отценка: 0";
    // 7 of 30 is a share of 0.2333..., and five times that is 1.1666..., so the mark is 1.
    case 7:
      return U"Верно 23.3333333333333%. Ваша отценка: 1";
    case 15:
      return U"Верно 50%. Ваша отценка: 2";
    case 29:
      return U"Верно 96.6666666666667%. Ваша отценка: 4";
    case 30:
      return U"Верно 100%. Ваша отценка: 5";
  }
  // A count without a line fails the test but does not stop it; a new count in a test below needs
  // its line here.
  ADD_FAILURE() << "no result line for " << right << " right positions";
  return U"";
}

// Capital Cyrillic А and Т written as their Latin look-alikes.
std::u32string WithLatinLookAlikes(std::u32string strand) {
  for (char32_t& letter : strand) {
    if (letter == kA) letter = U'A';
    if (letter == kT) letter = U'T';
  }
  return strand;
}

// Works on its own copy, so the shared constants stay whole; `at` must lie inside the strand.
std::u32string Replaced(std::u32string strand, std::size_t at, char32_t letter) {
  strand[at] = letter;
  return strand;
}

// Each test starts with kStrand already on the window, so the expected lines can be written down
// beforehand.
class CheckTest : public DrillTest {
 protected:
  void SetUp() override {
    DrillTest::SetUp();
    DrawFirstStrand(form_, kStrand);
  }

  // Goes straight through the form's model, with no window: it replaces the answer, runs the
  // button's handler and returns the line it left in Label4. Each call overwrites the last answer,
  // so calls in a row do not affect each other.
  std::u32string Check(const std::u32string& typed) {
    form_.Text1.Text = typed;
    form_.Command1_Click();
    return form_.Label4.Caption;
  }

  Form1 form_;
};

TEST_F(CheckTest, RightPositionsAnywhereGiveTheirPercentageAndMark) {
  for (int right : {0, 1, 7, 15, 29, 30}) {
    SCOPED_TRACE(testing::Message() << right << " right");
    const std::size_t k = static_cast<std::size_t>(right);
    // The source letter itself is never its own complement.
    EXPECT_EQ(Check(kComplement.substr(0, k) + kStrand.substr(k)), LineFor(right));
    // The same count with the right letters at the end. For 7, the first answer is 7 right then 23
    // wrong, this one 23 wrong then 7 right; scoring that stopped at the first mistake would pass
    // the first and fail here.
    EXPECT_EQ(Check(kStrand.substr(0, 30 - k) + kComplement.substr(30 - k)), LineFor(right));
  }
}

// Thirty positions over five marks make a step every six: 5 right is 0.83 and gives 0, 6 right is
// 1 and gives 1. All counts from 0 to 30 are tried, and the percentage between the two ends of the
// line is not compared.
TEST_F(CheckTest, MarkIsTheWholePartOfFiveTimesTheShare) {
  struct Marks {
    int from, to;
    std::u32string mark;
  };
  for (const Marks& m : std::vector<Marks>{{0, 5, U": 0"},
                                           {6, 11, U": 1"},
                                           {12, 17, U": 2"},
                                           {18, 23, U": 3"},
                                           {24, 29, U": 4"},
                                           {30, 30, U": 5"}}) {
    for (int right = m.from; right <= m.to; ++right) {
      const std::size_t k = static_cast<std::size_t>(right);
      const std::u32string line = Check(kComplement.substr(0, k) + kStrand.substr(k));
      EXPECT_TRUE(line.starts_with(U"Верно ")) << right;
      EXPECT_TRUE(line.ends_with(U"%. Ваша отценка" + m.mark)) << right;
    }
  }
}

// `what` names the case when it fails; `right` must be a count that LineFor knows.
struct AnswerCase {
  const char* what;
  std::u32string typed;
  int right;
};

TEST_F(CheckTest, EveryPositionOfTheStrandIsScoredAndNothingBeyondIt) {
  // Letters are compared by code and by place, with no folding of case and no realignment. A blank
  // in front shifts the whole answer by one and leaves nothing right, while one inserted after
  // seven keeps just those seven. A missing letter counts as wrong, and extra ones are not
  // reached, because the loop ends with the strand.
  const std::vector<AnswerCase> cases = {
      {"the complement", kComplement, 30},
      {"one letter short", kComplement.substr(0, 29), 29},
      {"half of it", kComplement.substr(0, 15), 15},
      {"seven letters", kComplement.substr(0, 7), 7},
      {"one letter", kComplement.substr(0, 1), 1},
      {"nothing", U"", 0},
      {"four letters more", kComplement + U"ГЦТА", 30},
      {"a thousand letters more", kComplement + std::u32string(1000, kG), 30},
      {"a blank after it", kComplement + U" ", 30},
      {"the source strand", kStrand, 0},
      {"lowercase", U"агцтцгтгтагтцгцгататгагцацагта", 0},
      {"one lowercase letter", Replaced(kComplement, 0, U'а'), 29},
      {"Latin A and T", WithLatinLookAlikes(kComplement), 15},
      {"one Latin T", Replaced(kComplement, 3, U'T'), 29},
      {"blanks only", std::u32string(30, U' '), 0},
      {"a blank for a letter", Replaced(kComplement, 7, U' '), 29},
      {"a blank in front", U" " + kComplement, 0},
      {"a blank inserted after seven", kComplement.substr(0, 7) + U" " + kComplement.substr(7), 7},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(Check(c.typed), LineFor(c.right)) << c.what;
  }
}

TEST_F(CheckTest, ScoresTheStrandOnTheWindowWhateverLengthIsTypedAfterTheDraw) {
  // Some of these lengths would be refused by a draw, and others differ from the strand's 30.
  // Scoring that divided by the typed length would give 15 right out of 15 as 100%, not 50%.
  for (const std::u32string length : {U"1000", U"15", U"1", U"0", U"-3", U"0,5", U"abc", U""}) {
    SCOPED_TRACE(testing::Message() << "length " << testing::PrintToString(length));
    form_.Text2.Text = length;
    EXPECT_EQ(Check(U""), LineFor(0));
    EXPECT_EQ(Check(kComplement.substr(0, 15)), LineFor(15));
    EXPECT_EQ(Check(kComplement), LineFor(30));
    EXPECT_EQ(form_.Text2.Text, length);
    EXPECT_EQ(form_.Label2.Caption, kStrand);
  }
}

TEST_F(CheckTest, RepeatedCheckShowsTheSameLineAndChangesNothingElse) {
  // Label4 is left out because a check is meant to change it; it is compared on its own below.
  auto state = [this] {
    return std::tuple(form_.Text2.Text, form_.Label2.Caption, form_.Text1.Text,
                      form_.Timer1.Enabled, form_.Text1.FocusRequested, form_.Text2.FocusRequested);
  };
  for (const std::u32string typed : {U"", U"АГЦ"}) {
    form_.Text1.Text = typed;
    const auto before = state();
    form_.Command1_Click();
    const std::u32string first = form_.Label4.Caption;
    form_.Command1_Click();
    EXPECT_EQ(form_.Label4.Caption, first);
    EXPECT_EQ(state(), before);
  }
}

// A length above 0 and below 1 draws no letter; there is nothing to divide by.
TEST_F(DrillTest, EmptyStrandScoresZero) {
  for (const char32_t separator : {U',', U'.'}) {
    quizcore::SetDecimalSeparator(separator);
    Form1 form;
    // The text has to use the separator just set to be read as one half. Its whole part is 0, so
    // the draw is accepted but DrawStrand's loop never runs.
    form.Text2.Text = separator == U',' ? U"0,5" : U"0.5";
    form.Timer1_Timer();
    // The scores below mean something only if the strand really is empty, so the test stops here
    // if it is not.
    ASSERT_EQ(form.Label2.Caption, U"");
    for (const std::u32string& typed : std::vector<std::u32string>{U"", U"Г", U" ", kComplement}) {
      for (const std::u32string& length :
           std::vector<std::u32string>{form.Text2.Text, U"30", U"0"}) {
        form.Text1.Text = typed;
        form.Text2.Text = length;
        form.Command1_Click();
        EXPECT_EQ(form.Label4.Caption, U"Верно 0%. Ваша отценка: 0")
            << testing::PrintToString(typed) << " " << testing::PrintToString(length);
      }
    }
  }
  EXPECT_EQ(Drawn(), 0);
}

// Label2 is empty until the first draw, so this takes the same early return as an empty strand and
// the typed letters are never looked at.
TEST_F(DrillTest, CheckBeforeAnyDrawScoresZero) {
  Form1 form;
  form.Text1.Text = U"ГЦ";
  form.Command1_Click();
  EXPECT_EQ(form.Label4.Caption, U"Верно 0%. Ваша отценка: 0");
}

// A strand of one repeated letter has a complement of one repeated letter, so the number of right
// positions is simply how many kT are typed, up to 10000.
TEST_F(DrillTest, LongestStrandIsScoredToTheLastLetter) {
  const std::u32string strand = std::u32string(10000, kA);
  Form1 form;
  form.Text2.Text = U"10000";
  DrawFirstStrand(form, strand);
  struct Case {
    std::u32string typed;
    std::u32string line;
  };
  // 9999 of 10000 is a share of 0.9999, and five times that is 4.9995: the mark is 4, where
  // rounding would give 5. A percentage below 1 is written without a leading zero, as .01.
  const std::vector<Case> cases = {
      {std::u32string(10000, kT), U"Верно 100%. Ваша отценка: 5"},
      {std::u32string(9999, kT), U"Верно 99.99%. Ваша отценка: 4"},
      {std::u32string(9999, kT) + kA, U"Верно 99.99%. Ваша отценка: 4"},
      {std::u32string(1, kT), U"Верно .01%. Ваша отценка: 0"},
      {std::u32string(20000, kT), U"Верно 100%. Ваша отценка: 5"},
  };
  for (const Case& c : cases) {
    form.Text1.Text = c.typed;
    form.Command1_Click();
    EXPECT_EQ(form.Label4.Caption, c.line) << c.typed.size();
  }
}

}  // namespace
}  // namespace stranddrill
