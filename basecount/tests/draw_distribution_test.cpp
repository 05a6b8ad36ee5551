// Over many problems the draws keep DrawWhole's shares: аденин and гуанин are
// given half as often as тимин and цитозин, and the end values of the count
// and of the total's half come half as often as the values between them. The
// total is always even, so the other two nucleotides share it whole.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "form.h"
#include "random.h"
#include "supplied_uniforms.h"
#include "values.h"

namespace basecount {
namespace {

struct Drawn {
  int given, count, total;
};

// Reads back what a tick drew: the given nucleotide from the partner that row
// 1 asks for, the count and the total from the two expected answers (the
// count twice over for the pair, each other nucleotide's count twice over for
// the other pair).
Drawn DrawnOn(const Form1& form) {
  static const std::map<std::u32string, int> givenByPartnerQuestion = {
      {U"Количество тимина=", 1},
      {U"Количество аденина", 2},
      {U"Количество гуанина=", 3},
      {U"Количество цитозина=", 4},
  };
  const auto given = givenByPartnerQuestion.find(form.Label4.Caption);
  const double count = quizcore::TextToNumber(form.Text4.Text).value_or(-1);
  const double rest = quizcore::TextToNumber(form.Text5.Text).value_or(-1);
  return {given == givenByPartnerQuestion.end() ? 0 : given->second, static_cast<int>(count),
          static_cast<int>(2 * count + 2 * rest)};
}

Drawn NextProblem(Form1& form) {
  form.Command2_Click();
  form.Timer1_Timer();
  return DrawnOn(form);
}

// The midpoints of `cells` equal parts of [0, 1): spread evenly, they give
// every value exactly its share, and each lies half a cell from any boundary
// between two drawn values, far beyond a float's rounding.
float Midpoint(int cell, int cells) { return static_cast<float>((cell + 0.5) / cells); }

TEST(DrawDistribution, EvenlySpreadUniformNumbersGiveEndValuesHalfAShare) {
  quizcore::SetDecimalSeparator(U',');
  Form1 form;
  quizcore::test_support::SuppliedUniforms uniforms;

  // 4488 = 3 × 2 × 748 cells: three for each end of the count, six for each
  // inner value; the given nucleotide draws from the same cells, 4488 / 6 =
  // 748. The total stays 1750, whatever the count.
  constexpr int kCountCells = 4488;
  std::map<int, int> givenSeen, countSeen, totalSeen;
  for (int cell = 0; cell < kCountCells; ++cell) {
    uniforms.Supply(Midpoint(cell, kCountCells));
    uniforms.Supply(Midpoint(cell, kCountCells));
    uniforms.SupplyWhole(875, 250, 750);
    const Drawn drawn = NextProblem(form);
    ++givenSeen[drawn.given];
    ++countSeen[drawn.count];
    ++totalSeen[drawn.total];
  }
  EXPECT_EQ(givenSeen, (std::map<int, int>{{1, 748}, {2, 1496}, {3, 1496}, {4, 748}}));
  std::map<int, int> countShares{{1, 3}, {749, 3}};
  for (int count = 2; count < 749; ++count) countShares[count] = 6;
  EXPECT_EQ(countSeen, countShares);
  EXPECT_EQ(totalSeen, (std::map<int, int>{{1750, kCountCells}}));

  // 500 = 2 × 250 cells: one for each end of the total's half, two for each
  // inner value; no odd total comes at all.
  constexpr int kTotalCells = 500;
  totalSeen.clear();
  for (int cell = 0; cell < kTotalCells; ++cell) {
    uniforms.SupplyWhole(2, 3, 1);
    uniforms.SupplyWhole(100, 748, 1);
    uniforms.Supply(Midpoint(cell, kTotalCells));
    ++totalSeen[NextProblem(form).total];
  }
  std::map<int, int> totalShares{{1500, 1}, {2000, 1}};
  for (int total = 1502; total < 2000; total += 2) totalShares[total] = 2;
  EXPECT_EQ(totalSeen, totalShares);
  uniforms.ExpectAllDrawn();
}

// Pseudo-random uniform numbers from a fixed seed, so that the counts are the
// same on every run; the tolerance of five standard deviations would hold for
// almost any seed.
TEST(DrawDistribution, PseudoRandomProblemsGiveEachNucleotideItsShare) {
  quizcore::SetDecimalSeparator(U',');
  std::mt19937 engine{20240611u};
  quizcore::SetUniformSource([&engine] { return static_cast<float>(engine() >> 8) * 0x1p-24f; });

  constexpr int kProblems = 20'000;
  std::map<int, int> givenSeen;
  Form1 form;
  for (int i = 0; i < kProblems; ++i) {
    const Drawn drawn = NextProblem(form);
    ++givenSeen[drawn.given];
    ASSERT_TRUE(drawn.count >= 1 && drawn.count <= 749) << drawn.count;
    ASSERT_TRUE(drawn.total >= 1500 && drawn.total <= 2000 && drawn.total % 2 == 0) << drawn.total;
    ASSERT_GE(drawn.total, 2 * drawn.count + 2) << "no nucleotide is left for the other pair";
  }
  quizcore::SetUniformSource({});

  const std::map<int, double> shares = {{1, 1.0 / 6}, {2, 1.0 / 3}, {3, 1.0 / 3}, {4, 1.0 / 6}};
  for (const auto& [given, share] : shares) {
    const double expected = kProblems * share;
    EXPECT_NEAR(givenSeen[given], expected, 5 * std::sqrt(expected * (1 - share)))
        << "nucleotide " << given;
  }
}

}  // namespace
}  // namespace basecount
