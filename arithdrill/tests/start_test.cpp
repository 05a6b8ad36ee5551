// "Начать" with a minutes text the clock cannot count down: refused, and the
// pupil is told what to type.
#include <string>
#include <tuple>
#include <vector>

#include "drill_fixture.h"

namespace arithdrill {
namespace {

const std::u32string kRefusal = U"Введите число минут, например 5.";

// Everything a refused start must leave as it was.
auto Snapshot(const Form1& f) {
  // The tuple holds copies, so the click cannot change a snapshot already taken. Label8 and the
  // focus request are left out because a refusal does change them.
  return std::tuple(f.Option1.Value, f.Option2.Value, f.Frame1.Enabled, f.Text1.Text,
                    f.Text1.Enabled, f.Text2.Text, f.Text2.Enabled, f.Text3.Text, f.Text4.Text,
                    f.Text5.Text, f.Command1.Enabled, f.Command2.Enabled, f.Label1.Caption,
                    f.Label4.Caption, f.Label4.Visible, f.Label5.Visible, f.Label6[0].Visible,
                    f.Label6[1].Visible, f.Label7.Caption, f.Label7.Visible, f.Timer1.Enabled);
}

struct MinutesCase {
  char32_t separator;
  std::u32string minutes;
};

// The whole text must be a number in the current separator's form: "5 минут" is refused, though an
// answer such as "21 примеров" is read up to the word.
TEST_F(DrillTest, StartRefusesMinutesThatAreNotANumber) {
  const std::vector<MinutesCase> cases = {
      {U',', U""},    {U',', U"   "}, {U',', U"пять"},  {U',', U"5 минут"},
      {U',', U"1.5"}, {U'.', U"1,5"}, {U',', U"1e999"},
  };
  for (const MinutesCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "minutes " << testing::PrintToString(c.minutes));
    // This replaces the comma from SetUp, which runs again before the next test.
    quizcore::SetDecimalSeparator(c.separator);
    Form1 form;
    form.Text2.Text = c.minutes;
    const auto before = Snapshot(form);
    form.Command1_Click();
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_EQ(form.Label8.Caption, kRefusal);
    EXPECT_TRUE(form.Text2.FocusRequested);
  }
  // A refused start returns before the first draw; no numbers were supplied for one.
  EXPECT_EQ(Drawn(), 0);
}

// From 1E+15 minutes on, one minute less is written the same, so the clock
// would stand still and the drill never end.
TEST_F(DrillTest, StartRefusesMinutesTheClockCannotCountDown) {
  quizcore::SetDecimalSeparator(U',');
  // "1000000000000000" is 1E+15 itself, the first value refused, since the limit is compared with
  // a strict less-than.
  for (const std::u32string minutes : {U"1e300", U"1E+15", U"1000000000000000", U"5e15"}) {
    SCOPED_TRACE(testing::Message() << "minutes " << testing::PrintToString(minutes));
    Form1 form;
    form.Text2.Text = minutes;
    const auto before = Snapshot(form);
    form.Command1_Click();
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_EQ(form.Label8.Caption, kRefusal);
  }
}

// Blanks around the number, zero and negative minutes all pass; the last two merely end at the
// first tick. The clock must show the text unchanged, blanks included.
TEST_F(DrillTest, StartAcceptsMinutesInTheLocaleForm) {
  const std::vector<MinutesCase> cases = {
      {U',', U"1,5"}, {U'.', U"1.5"}, {U',', U" 5 "}, {U',', U"-3"}, {U',', U"0"},
  };
  for (const MinutesCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "minutes " << testing::PrintToString(c.minutes));
    quizcore::SetDecimalSeparator(c.separator);
    Form1 form;
    StartDrill(form, c.minutes);
    EXPECT_EQ(Flags(form), kRunning);
    EXPECT_EQ(form.Label7.Caption, c.minutes);
    EXPECT_EQ(form.Label8.Caption, U"");
    EXPECT_FALSE(form.Text2.FocusRequested);
  }
}

// Label8 serves both messages, and a start clears it only if it holds exactly the refusal.
TEST_F(DrillTest, AcceptedStartClearsARefusalButKeepsAClosingSentence) {
  StartDrill(form_, U"0");
  form_.Timer1_Timer();
  const std::u32string closing = U"Вы решили 0 примера из 0 , за время 0 минут";
  ASSERT_EQ(form_.Label8.Caption, closing);

  StartDrill(form_, U"0");
  EXPECT_EQ(form_.Label8.Caption, closing);
  // Ends the second drill. A refused start leaves the flags alone, so without this tick the idle
  // check below would find a running drill.
  form_.Timer1_Timer();

  form_.Text2.Text = U"мин";
  form_.Command1_Click();
  EXPECT_EQ(form_.Label8.Caption, kRefusal);
  EXPECT_EQ(Flags(form_), kIdle);

  // The refusal overwrote the closing sentence, so clearing it leaves the label empty rather than
  // bringing the sentence back.
  StartDrill(form_, U"0");
  EXPECT_EQ(form_.Label8.Caption, U"");
  EXPECT_EQ(Flags(form_), kRunning);
}

}  // namespace
}  // namespace arithdrill
