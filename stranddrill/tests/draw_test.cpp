// The tick that draws a strand: its letters and their distribution, the
// lengths it draws and the lengths it refuses.
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "drill_fixture.h"
#include "random.h"

namespace stranddrill {
namespace {

const std::u32string kRefusal = U"Введите размер цепи от 1 до 10000.";

// Everything a draw may change.
auto Snapshot(const Form1& f) {
  // The tuple takes copies, not references, so a snapshot made before a click still holds the old
  // values when it is compared with a later one.
  return std::tuple(f.Text2.Text, f.Label2.Caption, f.Text1.Text, f.Label4.Caption,
                    f.Timer1.Enabled, f.Timer1.Interval, f.Text1.FocusRequested,
                    f.Text2.FocusRequested, f.Command1.Enabled, f.Command2.Enabled);
}

TEST_F(DrillTest, StartHoldsLengthThirtyAndTheTimerIsDue) {
  Form1 form;
  EXPECT_EQ(form.Text2.Text, U"30");
  EXPECT_EQ(form.Label2.Caption, U"");
  EXPECT_EQ(form.Text1.Text, U"");
  EXPECT_EQ(form.Label4.Caption, U"");
  EXPECT_TRUE(form.Timer1.Enabled);
  EXPECT_EQ(form.Timer1.Interval, 1);
  for (const quizcore::TextBox* box : {&form.Text1, &form.Text2}) {
    EXPECT_TRUE(box->Enabled);
    EXPECT_TRUE(box->Visible);
    EXPECT_FALSE(box->FocusRequested);
  }
  EXPECT_TRUE(form.Label2.Visible);
  EXPECT_TRUE(form.Label4.Visible);
  EXPECT_TRUE(form.Command1.Enabled);
  EXPECT_TRUE(form.Command2.Enabled);
}

TEST_F(DrillTest, DrawnNumbersOneToFourAreTheFourLettersInOrder) {
  Form1 form;
  form.Text2.Text = U"4";
  for (int drawn = 1; drawn <= 4; ++drawn) uniforms_.SupplyWhole(drawn, 3, 1);
  form.Timer1_Timer();
  EXPECT_EQ(form.Label2.Caption, (std::u32string{U'\u0426', U'\u0413', U'\u0410', U'\u0422'}));
}

// A draw moves no focus: the window opens with it in the answer box, and a
// clicked "Заново" keeps it.
TEST_F(DrillTest, FirstTickDrawsThirtyLettersStopsTheTimerAndLeavesTheFocus) {
  Form1 form;
  SupplyStrand(kStrand);
  form.Timer1_Timer();
  EXPECT_EQ(form.Label2.Caption, kStrand);
  EXPECT_EQ(Drawn(), 30);
  EXPECT_FALSE(form.Timer1.Enabled);
  EXPECT_FALSE(form.Text1.FocusRequested);
  EXPECT_FALSE(form.Text2.FocusRequested);
  EXPECT_EQ(form.Text2.Text, U"30");
}

TEST_F(DrillTest, NewStrandEmptiesTheAnswerAndTheResultAndUsesTheLengthAtTheTick) {
  Form1 form;
  DrawFirstStrand(form, kStrand);
  form.Text1.Text = U"ГЦТА";
  form.Command1_Click();
  ASSERT_NE(form.Label4.Caption, U"");

  form.Command2_Click();
  // The click only arms the timer: strand and answer stand, and the count of numbers drawn is
  // still the 30 of the first strand.
  EXPECT_TRUE(form.Timer1.Enabled);
  EXPECT_EQ(form.Label2.Caption, kStrand);
  EXPECT_EQ(form.Text1.Text, U"ГЦТА");
  EXPECT_EQ(Drawn(), 30);

  // The length changes between click and tick. Five letters instead of 30 show that the tick reads
  // the box, not the click.
  form.Text2.Text = U"5";
  SupplyStrand(U"ТТАГЦ");
  form.Timer1_Timer();
  EXPECT_EQ(form.Label2.Caption, U"ТТАГЦ");
  EXPECT_EQ(form.Text1.Text, U"");
  EXPECT_EQ(form.Label4.Caption, U"");
  EXPECT_FALSE(form.Timer1.Enabled);
  EXPECT_FALSE(form.Text1.FocusRequested);
  EXPECT_FALSE(form.Text2.FocusRequested);
}

struct LengthCase {
  char32_t separator;
  std::u32string length;
  std::size_t letters;
};

TEST_F(DrillTest, DrawsTheWholePartOfEveryLengthFromAboveZeroToTheLongest) {
  // The fraction is dropped, not rounded: 2,5 gives 2 letters and 9999,9 gives 9999. A value
  // between 0 and 1 is accepted and draws the empty strand, so 0 letters is a success here.
  const std::vector<LengthCase> cases = {
      {U',', U"1", 1},         {U',', U" 7 ", 7},       {U',', U"2,5", 2},    {U'.', U"2.5", 2},
      {U',', U"0,5", 0},       {U'.', U"0.999", 0},     {U',', U"1e3", 1000}, {U',', U"030", 30},
      {U',', U"9999,9", 9999}, {U',', U"10000", 10000},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << testing::PrintToString(c.length));
    // The separator is state outside the form, so each case sets its own before the tick reads the
    // length; SetUp puts the comma back for the next test.
    quizcore::SetDecimalSeparator(c.separator);
    Form1 form;
    form.Text2.Text = c.length;
    const std::u32string strand = MixedStrand(c.letters);
    SupplyStrand(strand);
    form.Timer1_Timer();
    EXPECT_EQ(form.Label2.Caption, strand);
    EXPECT_EQ(form.Label4.Caption, U"");
    EXPECT_FALSE(form.Timer1.Enabled);
    EXPECT_FALSE(form.Text1.FocusRequested);
    EXPECT_FALSE(form.Text2.FocusRequested);
  }
}

TEST_F(DrillTest, RefusedLengthKeepsStrandAndAnswerAndSendsThePupilToTheLength) {
  // The limits apply to the value before its fraction is dropped: 10000,5 is refused although its
  // whole part is 10000, and 0 is refused although 0,5 draws no letters. The separator matters
  // too: 1.5 fails under a comma and 1,5 under a point.
  const std::vector<LengthCase> cases = {
      {U',', U"", 0},        {U',', U"   ", 0},   {U',', U"тридцать", 0},
      {U',', U"30 букв", 0}, {U',', U"1.5", 0},   {U'.', U"1,5", 0},
      {U',', U"0", 0},       {U',', U"0,0", 0},   {U',', U"-0", 0},
      {U',', U"-1", 0},      {U',', U"-0,5", 0},  {U',', U"-1e9", 0},
      {U',', U"10000,5", 0}, {U',', U"10001", 0}, {U',', U"1000000000", 0},
      {U',', U"1e300", 0},   {U',', U"1e999", 0}, {U',', std::u32string(401, U'9'), 0},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << testing::PrintToString(c.length));
    quizcore::SetDecimalSeparator(c.separator);
    Form1 form;
    DrawFirstStrand(form, kStrand);
    form.Text1.Text = U"ГЦТ";
    form.Text2.Text = c.length;
    form.Command2_Click();
    form.Timer1_Timer();
    EXPECT_EQ(form.Label2.Caption, kStrand);
    EXPECT_EQ(form.Text1.Text, U"ГЦТ");
    EXPECT_EQ(form.Text2.Text, c.length);
    EXPECT_EQ(form.Label4.Caption, kRefusal);
    EXPECT_TRUE(form.Text2.FocusRequested);
    // DrawFirstStrand set this flag to false, so a true value here could only come from the
    // refused click or tick.
    EXPECT_FALSE(form.Text1.FocusRequested);
    EXPECT_FALSE(form.Timer1.Enabled);
  }
  // A refused tick takes no uniform numbers. Each of the 18 cases drew only its first strand, 540
  // numbers in all.
  EXPECT_EQ(Drawn(), 30 * static_cast<int>(cases.size()));
}

TEST_F(DrillTest, RefusalStaysUntilTheNextCheckOrDraw) {
  Form1 form;
  DrawFirstStrand(form, kStrand);
  form.Text2.Text = U"0";
  form.Command2_Click();
  form.Timer1_Timer();
  ASSERT_EQ(form.Label4.Caption, kRefusal);

  // The strand on the window can still be checked.
  form.Text1.Text = kComplement.substr(0, 4);
  form.Command1_Click();
  // Four right letters of the 30 in the strand are 4 / 30, shown with 15 significant digits; the
  // share is of the strand, not of the four letters typed.
  EXPECT_EQ(form.Label4.Caption, U"Верно 13.3333333333333%. Ваша отценка: 0");

  form.Command2_Click();
  form.Timer1_Timer();
  EXPECT_EQ(form.Label4.Caption, kRefusal);

  form.Text2.Text = U"3";
  form.Command2_Click();
  SupplyStrand(U"ГГГ");
  form.Timer1_Timer();
  EXPECT_EQ(form.Label2.Caption, U"ГГГ");
  EXPECT_EQ(form.Label4.Caption, U"");
}

TEST_F(DrillTest, OnlyNewStrandEnablesTheTimerAndItChangesNothingElse) {
  Form1 form;
  DrawFirstStrand(form, kStrand);
  form.Text1.Text = U"ГЦ";
  form.Command1_Click();
  EXPECT_FALSE(form.Timer1.Enabled);
  const auto before = Snapshot(form);
  form.Command2_Click();
  EXPECT_TRUE(form.Timer1.Enabled);
  // Puts back the one field the click may change, so that the comparison covers all the others.
  form.Timer1.Enabled = false;
  EXPECT_EQ(Snapshot(form), before);
}

// Ц and Т come from the outer sixths of the uniform range, Г and А from the
// inner thirds. The uniform numbers come from a fixed seed, so the counts are
// the same at every run; the tolerance is five standard deviations of a share.
TEST_F(DrillTest, LettersComeWithTheDrawsDistribution) {
  constexpr int kStrands = 30;
  constexpr int kLetters = kStrands * 10000;
  std::mt19937 generator(20240901);
  for (int i = 0; i < kLetters; ++i) {
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly. Scaled by 2^-24 the values
    // run from 0 to just under 1, so 1 itself is never supplied.
    uniforms_.Supply(static_cast<float>(generator() >> 8) * 0x1p-24f);
  }
  std::map<char32_t, double> counts;
  Form1 form;
  form.Text2.Text = U"10000";
  for (int strand = 0; strand < kStrands; ++strand) {
    form.Timer1_Timer();
    for (char32_t letter : form.Label2.Caption) ++counts[letter];
  }
  const std::map<char32_t, double> shares = {
      {kC, 1.0 / 6}, {kG, 1.0 / 3}, {kA, 1.0 / 3}, {kT, 1.0 / 6}};
  // Must come before the loop below, where counts[letter] would add a missing letter with count 0.
  // A fifth character would also show here.
  EXPECT_EQ(counts.size(), 4u);
  for (const auto& [letter, share] : shares) {
    // For a share of 1/3 this is 5 * sqrt(0.2222 / 300000), about 0.0043; for 1/6 it is about
    // 0.0034.
    const double tolerance = 5 * std::sqrt(share * (1 - share) / kLetters);
    EXPECT_NEAR(counts[letter] / kLetters, share, tolerance) << static_cast<int>(letter);
  }
}

// The program's own generator, reseeded from the clock at every draw.
TEST(RealDraws, StrandsHoldOnlyTheFourLettersAndDifferFromDrawToDraw) {
  // No fixture here, so no uniform numbers are supplied and the strand cannot be known in advance;
  // only its length, its letters and its change are checked.
  Form1 form;
  form.Timer1_Timer();
  const std::u32string first = form.Label2.Caption;
  ASSERT_EQ(first.size(), 30u);
  EXPECT_EQ(first.find_first_not_of(std::u32string{kC, kG, kA, kT}), std::u32string::npos);

  form.Command2_Click();
  form.Timer1_Timer();
  EXPECT_EQ(form.Label2.Caption.size(), 30u);
  // Two independent draws agree in one letter with chance 5/18, so in all thirty about twice in
  // 10^17 runs.
  EXPECT_NE(form.Label2.Caption, first);
}

}  // namespace
}  // namespace stranddrill
