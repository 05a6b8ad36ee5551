// A drill from "Начать" to the run-out of its clock, and the counts that run on
// from drill to drill.
#include <string>
#include <vector>

#include "drill_fixture.h"

namespace arithdrill {
namespace {

// Not simply the opposite of ClockHidden: with some of the five labels visible and some not, both
// return false, so a half-shown clock fails either check.
bool ClockShown(const Form1& form) {
  return form.Label4.Visible && form.Label5.Visible && form.Label6[0].Visible &&
         form.Label6[1].Visible && form.Label7.Visible;
}

bool ClockHidden(const Form1& form) {
  return !form.Label4.Visible && !form.Label5.Visible && !form.Label6[0].Visible &&
         !form.Label6[1].Visible && !form.Label7.Visible;
}

TEST_F(DrillTest, OpensIdleInMixedModeWithFiveMinutes) {
  EXPECT_EQ(Flags(form_), kIdle);
  EXPECT_FALSE(form_.Option1.Value);
  EXPECT_TRUE(form_.Option2.Value);
  EXPECT_EQ(form_.Text2.Text, U"5");
  EXPECT_EQ(form_.Label7.Caption, U"5");
  EXPECT_EQ(form_.Label4.Caption, U"0");
  EXPECT_EQ(form_.Text4.Text, U"0");
  EXPECT_EQ(form_.Text5.Text, U"0");
  EXPECT_FALSE(form_.Text3.Visible || form_.Text4.Visible || form_.Text5.Visible);
  EXPECT_TRUE(ClockHidden(form_));
  EXPECT_EQ(form_.Timer1.Interval, 1000);
  EXPECT_EQ(form_.Label8.Caption, U"");
  // Building the form draws nothing; the first numbers are taken by the first accepted start.
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(DrillTest, StartRunsTheDrillAndTheRunOutMakesItIdleAgain) {
  // Zero minutes is the shortest drill: the clock already stands at 0 and 0, so its first tick
  // closes it.
  StartDrill(form_, U"0");
  EXPECT_EQ(Flags(form_), kRunning);
  EXPECT_TRUE(ClockShown(form_));

  form_.Timer1_Timer();
  EXPECT_EQ(Flags(form_), kIdle);
  // The run-out goes through SetRunning, which changes only Enabled flags, so the clock stays on
  // show once a first start has made it visible.
  EXPECT_TRUE(ClockShown(form_));
  EXPECT_EQ(form_.Label7.Caption, U"0");
  EXPECT_EQ(form_.Label4.Caption, U"0");

  StartDrill(form_, U"1");
  EXPECT_EQ(Flags(form_), kRunning);
}

// A minutes text, the tick that must end its drill, and what the clock reads after the first tick.
struct RunOutCase {
  std::u32string minutes;
  int runOutTick;
  std::u32string minutesAfterTick1, secondsAfterTick1;
};

// Minutes of 1 or more last 60 ticks for each whole minute plus one. For "1", tick 1 writes 0 and
// 59, tick 60 writes 0 seconds, and tick 61 finds nothing left to take. "1,5" also ends at 61,
// because the half minute left over is less than one to take. Zero and negative minutes end at
// tick 1.
TEST_F(DrillTest, ClockRunsOutAtTheTickItsMinutesGive) {
  const std::vector<RunOutCase> cases = {
      {U"0", 1, U"0", U"0"},     {U"-3", 1, U"0", U"0"},      {U"1", 61, U"0", U"59"},
      {U"05", 301, U"4", U"59"}, {U"1,5", 61, U"0,5", U"59"}, {U"2", 121, U"1", U"59"},
  };
  for (const RunOutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "minutes " << testing::PrintToString(c.minutes));
    Form1 form;
    StartDrill(form, c.minutes);
    // The start copies the text as typed; the first tick rewrites it as a number, so "05" becomes
    // "4".
    EXPECT_EQ(form.Label7.Caption, c.minutes);
    EXPECT_EQ(form.Label4.Caption, U"0");

    int ticks = 0;
    do {
      form.Timer1_Timer();
      if (++ticks == 1) {
        EXPECT_EQ(form.Label7.Caption, c.minutesAfterTick1);
        EXPECT_EQ(form.Label4.Caption, c.secondsAfterTick1);
      }
    } while (form.Timer1.Enabled && ticks < 1000);
    EXPECT_EQ(ticks, c.runOutTick);
    EXPECT_EQ(Flags(form), kIdle);
  }
}

TEST_F(DrillTest, ZeroMinutesClosesAtOnceWithNothingAnswered) {
  StartDrill(form_, U"0");
  form_.Timer1_Timer();
  EXPECT_EQ(form_.Label8.Caption, U"Вы решили 0 примера из 0 , за время 0 минут");
}

// Neither a start nor a run-out resets the hidden counts, so the second drill adds its 2 solved of
// 4 to the 3 of 5 before it and closes with 5 of 9.
TEST_F(DrillTest, CountsRunOnFromDrillToDrill) {
  struct Drill {
    std::u32string minutes;
    int runOutTick;
    std::vector<bool> answersRight;
    std::u32string sentence;
  };
  const std::vector<Drill> drills = {
      {U"0", 1, {true, false, true, false, true}, U"Вы решили 3 примера из 5 , за время 0 минут"},
      {U"2", 121, {false, true, true, false}, U"Вы решили 5 примера из 9 , за время 2 минут"},
  };
  std::u32string lastSentence;
  for (const Drill& drill : drills) {
    StartDrill(form_, drill.minutes);  // always " 3 X 7="
    for (bool right : drill.answersRight) {
      form_.Text1.Text = right ? U"21" : U"12";
      // Each submit draws the next example before the loop comes round; supplying 3 X 7 again
      // keeps "21" the right answer throughout.
      SupplyExample(3, 7, 1);
      form_.Command2_Click();
    }
    // One tick short of the end, Label8 must still hold the previous drill's sentence, or nothing
    // in the first drill, since an accepted start clears only a refusal.
    Tick(form_, drill.runOutTick - 1);
    EXPECT_EQ(form_.Label8.Caption, lastSentence) << "changed before the run-out";
    form_.Timer1_Timer();
    EXPECT_EQ(form_.Label8.Caption, drill.sentence);
    lastSentence = drill.sentence;
  }
}

// Closing a drill neither counts nor clears what is in the answer box, and a start does not clear
// it either; only a submit does.
TEST_F(DrillTest, UnsubmittedAnswerStaysInTheBoxAcrossTheRunOut) {
  StartDrill(form_, U"0");
  form_.Text1.Text = U"2";
  form_.Timer1_Timer();
  EXPECT_FALSE(form_.Text1.Enabled);
  EXPECT_EQ(form_.Text1.Text, U"2");
  EXPECT_EQ(form_.Text5.Text, U"0");

  StartDrill(form_, U"0");
  EXPECT_TRUE(form_.Text1.Enabled);
  EXPECT_EQ(form_.Text1.Text, U"2");
}

TEST_F(DrillTest, VeryLargeMinutesCountDownAsPlainTextWritesThem) {
  // The largest the start takes: every whole number below 1E+15 is written
  // exactly, so the clock takes a minute off at every minute.
  StartDrill(form_, U"999999999999999");
  EXPECT_EQ(form_.Label7.Caption, U"999999999999999");
  form_.Timer1_Timer();
  EXPECT_EQ(form_.Label7.Caption, U"999999999999998");
  EXPECT_EQ(form_.Label4.Caption, U"59");
  // Tick 1 took the first minute and wrote 59. Ticks 2 to 60 bring the seconds to 0, and tick 61
  // takes the next minute and writes 59 again.
  Tick(form_, 60);
  EXPECT_EQ(form_.Label7.Caption, U"999999999999997");
  EXPECT_EQ(form_.Label4.Caption, U"59");
  EXPECT_EQ(Flags(form_), kRunning);
}

// The start takes the lowest number, but a minute less is written as
// -1,79769313486232E+308, which is past it and reads no more.
TEST_F(DrillTest, MinutesUnreadableAtATickCloseTheDrill) {
  // The start sets no lower limit, so this finite number passes its check.
  StartDrill(form_, U"-1,7976931348623157E+308");
  ASSERT_EQ(Flags(form_), kRunning);
  form_.Timer1_Timer();
  EXPECT_EQ(Flags(form_), kIdle);
  EXPECT_EQ(form_.Label7.Caption, U"0");
  EXPECT_EQ(form_.Label4.Caption, U"0");
  // The sentence takes the minutes from Text2, which no tick changes, so they appear as typed
  // although the clock was set to 0.
  EXPECT_EQ(form_.Label8.Caption,
            U"Вы решили 0 примера из 0 , за время -1,7976931348623157E+308 минут");
}

}  // namespace
}  // namespace arithdrill
