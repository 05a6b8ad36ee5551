/*
 * Checks the drawing functions both with a replaced uniform source and with the real generator. A
 * fixed source makes DrawWhole's result exact, so its rounding can be tested at the borders
 * between values. The real generator is tested by its range, its spread and its frequencies, with
 * limits wide enough that chance hardly ever fails them. An empty source passed to
 * SetUniformSource brings the real generator back, which the fixture does after each test.
 */
#include "random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

namespace quizcore {
namespace {

// This is 1 - 2^-24, the highest value a uniform number may take.
const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

// Leaves the real generator in place for the next test.
class DrawTest : public ::testing::Test {
 protected:
  void TearDown() override { SetUniformSource({}); }
};

TEST_F(DrawTest, DrawWholeGivesTheEndValuesAtTheEdgesOfTheUniformRange) {
  struct Case {
    float r;
    double span;
    double low;
    double drawn;
  };
  // The product is rounded to the nearest whole number, halves upwards. With span 8 and low 1, r =
  // 0.0625 gives 1.5 and so 2, while the float just below it still gives 1; r = 0.9375 gives 8.5
  // and so 9.
  const std::vector<Case> cases = {
      {0.0f, 8, 1, 1},         {kLargestBelowOne, 8, 1, 9},
      {0.0625f, 8, 1, 2},      {std::nextafter(0.0625f, 0.0f), 8, 1, 1},
      {0.9375f, 8, 1, 9},      {std::nextafter(0.9375f, 0.0f), 8, 1, 8},
      {0.0f, 3, 1, 1},         {kLargestBelowOne, 3, 1, 4},
      {0.0f, 999, 1, 1},       {kLargestBelowOne, 999, 1, 1000},
      {0.0f, 500, 1500, 1500}, {kLargestBelowOne, 500, 1500, 2000},
  };
  for (const auto& c : cases) {
    SetUniformSource([r = c.r] { return r; });
    EXPECT_EQ(DrawWhole(c.span, c.low), c.drawn) << c.r << " * " << c.span << " + " << c.low;
  }
}

TEST_F(DrawTest, SuppliedNumbersComeInOrderUntilTheSourceIsCleared) {
  const std::vector<float> supplied = {0.25f, 0.75f, 0.5f};
  std::size_t next = 0;
  // The source refers to local variables, so it must be replaced before they go out of scope and
  // another number is drawn. The remainder keeps the index inside the vector.
  SetUniformSource([&] { return supplied[next++ % supplied.size()]; });
  for (const float expected : supplied) EXPECT_EQ(NextUniform(), expected);

  SetUniformSource({});
  Reseed();
  std::map<float, int> seen;
  for (int i = 0; i < 100; ++i) ++seen[NextUniform()];
  // A source still repeating the three supplied numbers would leave at most 3 entries here.
  EXPECT_GT(seen.size(), 90u);
}

TEST_F(DrawTest, ReseedingAtAnotherMomentGivesAnotherSequence) {
  auto draw_some = [] {
    Reseed();
    std::vector<float> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(NextUniform());
    return drawn;
  };
  const std::vector<float> first = draw_some();
  // The pause puts the second reseeding at a later moment than the first.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_NE(draw_some(), first);
}

// The generator's outputs at the edges of its range, where a careless
// conversion rounds up to 1.
TEST(UniformOfBits, MapsTheGeneratorsRangeOntoZeroToJustBelowOne) {
  struct Case {
    std::uint32_t bits;
    float uniform;
  };
  // The top 24 bits are kept and divided by 2^24: 0x100 becomes 1 / 2^24, and all bits set become
  // (2^24 - 1) / 2^24. Converting all 32 bits to a float first would round up to 2^32 and give 1.
  const std::vector<Case> cases = {
      {0x00000000u, 0.0f},
      {0x000000FFu, 0.0f},  // the low bits a float cannot hold are dropped, not rounded
      {0x00000100u, 0x1p-24f},
      {0x80000000u, 0.5f},
      {0xFFFFFF00u, kLargestBelowOne},
      {0xFFFFFFFFu, kLargestBelowOne},  // all bits set stay below 1
  };
  for (const Case& c : cases) EXPECT_EQ(UniformOfBits(c.bits), c.uniform) << std::hex << c.bits;
}

TEST_F(DrawTest, RealUniformNumbersFillTheRangeBelowOne) {
  Reseed();
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float r = NextUniform();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  // The chance that 100000 even draws all miss the lowest thousandth is about e^-100.
  EXPECT_LT(lowest, 1e-3f);
  EXPECT_GT(highest, 1 - 1e-3f);
}

TEST_F(DrawTest, EndValuesComeHalfAsOftenAsInnerOnes) {
  Reseed();
  const int draws = 600000;
  std::map<double, int> counts;
  // With span 3, the value 1 comes from r below 1/6 and 2 from 1/6 up to 1/2, so an end value has
  // half the width of an inner one.
  for (int i = 0; i < draws; ++i) ++counts[DrawWhole(3, 1)];

  // The tolerance is about ten standard deviations of each count.
  const std::map<double, double> expected = {
      {1, 1.0 / 6}, {2, 1.0 / 3}, {3, 1.0 / 3}, {4, 1.0 / 6}};
  // Checked before the lookups, because counts[value] would add a missing value, and a value
  // outside 1 to 4 would otherwise go unseen.
  ASSERT_EQ(counts.size(), expected.size());
  for (const auto& [value, share] : expected) {
    EXPECT_NEAR(static_cast<double>(counts[value]) / draws, share, 0.005) << value;
  }
}

}  // namespace
}  // namespace quizcore
