// Over many problems the draws keep DrawWhole's shares: аденин and гуанин are
// given half as often as тимин and цитозин, and the end values of the count
// and the total come half as often as the values between them.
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
// 1 asks for, the count and the total from the two expected answers.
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
          static_cast<int>(count + rest)};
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
  quizcore::testing::SuppliedUniforms uniforms;

  // 1998 = 2 × 999 cells: one for each end of the count, two for each inner
  // value; the given nucleotide draws from the same cells, 1998 / 6 = 333.
  constexpr int kCountCells = 1998;
  std::map<int, int> givenSeen, countSeen;
  for (int cell = 0; cell < kCountCells; ++cell) {
    uniforms.Supply(Midpoint(cell, kCountCells));
    uniforms.Supply(Midpoint(cell, kCountCells));
    uniforms.SupplyWhole(1750, 500, 1500);
    const Drawn drawn = NextProblem(form);
    ++givenSeen[drawn.given];
    ++countSeen[drawn.count];
  }
  EXPECT_EQ(givenSeen, (std::map<int, int>{{1, 333}, {2, 666}, {3, 666}, {4, 333}}));
  std::map<int, int> countShares{{1, 1}, {1000, 1}};
  for (int count = 2; count < 1000; ++count) countShares[count] = 2;
  EXPECT_EQ(countSeen, countShares);

  constexpr int kTotalCells = 1000;
  std::map<int, int> totalSeen;
  for (int cell = 0; cell < kTotalCells; ++cell) {
    uniforms.SupplyWhole(2, 3, 1);
    uniforms.SupplyWhole(100, 999, 1);
    uniforms.Supply(Midpoint(cell, kTotalCells));
    ++totalSeen[NextProblem(form).total];
  }
  std::map<int, int> totalShares{{1500, 1}, {2000, 1}};
  for (int total = 1501; total < 2000; ++total) totalShares[total] = 2;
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
    ASSERT_TRUE(drawn.count >= 1 && drawn.count <= 1000) << drawn.count;
    ASSERT_TRUE(drawn.total >= 1500 && drawn.total <= 2000) << drawn.total;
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
