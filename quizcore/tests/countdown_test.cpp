/*
 * Drives CountdownTick through the two caption texts it reads and rewrites, checking both texts
 * and the result after a tick. The fixture holds the texts between ticks, so each call continues
 * from what the last one left. The separator must be set before ticking, because it decides
 * whether a minutes text such as "1,5" can be read. One test follows a single minute, one finds
 * the tick that runs out, and one takes single steps from given states.
 */
#include "countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values.h"

namespace quizcore {
namespace {

using Result = CountdownResult;

// A clock of two captions, as the programs keep it; restores the separator.
class CountdownTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDecimalSeparator(saved_); }

  // With the seconds at "0", the first tick has to borrow from the minutes: "1" and "0" become "0"
  // and "59".
  void Start(const std::u32string& minutes_text, char32_t separator) {
    SetDecimalSeparator(separator);
    minutes = minutes_text;
    seconds = U"0";
  }

  Result Tick() { return CountdownTick(minutes, seconds); }

  std::u32string minutes;
  std::u32string seconds;

 private:
  // Read when the fixture is constructed, before a test body changes the separator.
  char32_t saved_ = DecimalSeparator();
};

TEST_F(CountdownTest, OneMinuteTickByTick) {
  struct Row {
    int tick;
    std::u32string minutes;
    std::u32string seconds;
    Result result;
  };
  // Only the telling ticks are listed. Tick 60 reaches 0 and 0 but still counts as running; the
  // run-out is reported one tick later.
  const std::vector<Row> rows = {
      {1, U"0", U"59", Result::Running}, {2, U"0", U"58", Result::Running},
      {59, U"0", U"1", Result::Running}, {60, U"0", U"0", Result::Running},
      {61, U"0", U"0", Result::RunOut},
  };
  for (const char32_t separator : {U',', U'.'}) {
    Start(U"1", separator);
    int tick = 0;
    // The inner loop passes the unlisted ticks and stops with tick equal to row.tick, so the
    // Tick() after it is the listed one. From row 2 to row 59 it makes the 56 calls for ticks 3 to
    // 58.
    for (const auto& row : rows) {
      while (++tick < row.tick) ASSERT_EQ(Tick(), Result::Running) << "tick " << tick;
      EXPECT_EQ(Tick(), row.result) << "tick " << tick;
      EXPECT_EQ(minutes, row.minutes) << "tick " << tick;
      EXPECT_EQ(seconds, row.seconds) << "tick " << tick;
    }
  }
}

TEST_F(CountdownTest, RunsOutAtTheTickAfterTheLastSecond) {
  struct Case {
    std::u32string minutes;
    char32_t separator;
    // Whole minutes give 60 ticks each plus one: "5" runs out at 301. A fraction adds no seconds:
    // "1,5" becomes "0,5" and "59" at the first tick, and what is left is under a minute, so it
    // runs out at 61.
    int run_out_tick;
    std::u32string minutes_before;  // after the tick before; the seconds then read 0
  };
  const std::vector<Case> cases = {
      {U"5", U',', 301, U"0"},    {U"1", U'.', 61, U"0"},     {U"2", U'.', 121, U"0"},
      {U"05", U',', 301, U"0"},   {U"0", U',', 1, U"0"},      {U"-3", U',', 1, U"-3"},
      {U"1,5", U',', 61, U"0,5"}, {U"1.5", U'.', 61, U"0.5"}, {U"0,5", U',', 1, U"0,5"},
  };
  for (const auto& c : cases) {
    Start(c.minutes, c.separator);
    const std::string shown = ::testing::PrintToString(c.minutes);
    // For a run-out at tick 1 this loop makes no call, so the checks below see the starting texts,
    // such as "-3".
    for (int tick = 1; tick < c.run_out_tick; ++tick) {
      ASSERT_EQ(Tick(), Result::Running) << shown << " tick " << tick;
    }
    EXPECT_EQ(minutes, c.minutes_before) << shown;
    EXPECT_EQ(seconds, U"0") << shown;

    // The run-out writes "0" over whatever minutes remained, "0,5" and "-3" included.
    EXPECT_EQ(Tick(), Result::RunOut) << shown;
    EXPECT_EQ(minutes, U"0") << shown;
    EXPECT_EQ(seconds, U"0") << shown;

    // The texts left by a run-out run out again at once.
    EXPECT_EQ(Tick(), Result::RunOut) << shown;
    EXPECT_EQ(minutes, U"0") << shown;
    EXPECT_EQ(seconds, U"0") << shown;
  }
}

TEST_F(CountdownTest, OneTickFromAnyState) {
  struct Case {
    std::u32string minutes;
    std::u32string seconds;
    char32_t separator;
    std::u32string minutes_after;
    std::u32string seconds_after;
    Result result;
  };
  // A borrow writes the minutes anew from their number, so "05" becomes "4".
  const std::vector<Case> cases = {
      {U"05", U"0", U',', U"4", U"59", Result::Running},
      {U"1,5", U"0", U',', U"0,5", U"59", Result::Running},
      {U"1.5", U"0", U'.', U"0.5", U"59", Result::Running},
      {U"3", U"30", U',', U"3", U"29", Result::Running},
      {U"3", U"1", U',', U"3", U"0", Result::Running},
      {U"0", U"0", U',', U"0", U"0", Result::RunOut},
      {U"-3", U"0", U',', U"0", U"0", Result::RunOut},
      // Unreadable minutes: the seconds are stepped, the minutes stay as typed.
      {U"abc", U"0", U',', U"abc", U"59", Result::UnreadableMinutes},
      {U"", U"0", U',', U"", U"59", Result::UnreadableMinutes},
      {U"1.5", U"0", U',', U"1.5", U"59", Result::UnreadableMinutes},
      {U"1,5", U"0", U'.', U"1,5", U"59", Result::UnreadableMinutes},
      {U"abc", U"30", U',', U"abc", U"29", Result::UnreadableMinutes},
      // An unreadable seconds text counts as 0.
      {U"2", U"", U',', U"1", U"59", Result::Running},
      {U"2", U"x", U'.', U"1", U"59", Result::Running},
  };
  for (const auto& c : cases) {
    // Start is not used here, since it would set the seconds to "0" and each case brings its own.
    SetDecimalSeparator(c.separator);
    minutes = c.minutes;
    seconds = c.seconds;
    const std::string shown =
        ::testing::PrintToString(c.minutes) + " " + ::testing::PrintToString(c.seconds);
    EXPECT_EQ(Tick(), c.result) << shown;
    EXPECT_EQ(minutes, c.minutes_after) << shown;
    EXPECT_EQ(seconds, c.seconds_after) << shown;
  }
}

}  // namespace
}  // namespace quizcore
