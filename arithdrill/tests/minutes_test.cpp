// Every strange minutes text, pasted into the minutes box of the real window,
// then "Начать": the drill is refused with the program's message, or it runs
// and its clock runs out at the tick the countdown gives, or (for the largest
// minutes the clock counts) it counts down. Every step answers in time.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form.h"
#include "form_window_test.h"
#include "handler_time.h"
#include "pupil_input.h"
#include "random.h"
#include "typed_numbers.h"
#include "window.h"
#include "window_checks.h"

namespace arithdrill {
namespace {

using namespace quizcore::window::checks;

const QString kRefusal = QStringLiteral("Введите число минут, например 5.");

enum class Kind { Refused, RunsOut, CountsDown };

struct Outcome {
  Kind kind;
  int ticks = 0;              // the tick that runs the clock out, or the ticks counted down
  QString minutesAfter = {};  // what the clock's minutes read after them, counting down
};

// What the drill does with each of the strange texts, and with the largest
// minutes its clock counts one by one.
const std::map<std::string, Outcome>& Expected() {
  static const std::map<std::string, Outcome> outcomes = {
      {"empty", {Kind::Refused}},
      {"zero", {Kind::RunsOut, 1}},
      {"negative", {Kind::RunsOut, 1}},
      {"fraction", {Kind::RunsOut, 1}},  // 60 x WholePart(0.5) + 1
      {"fraction with a point", {Kind::Refused}},
      {"overflow", {Kind::Refused}},
      {"negative overflow", {Kind::Refused}},
      {"underflow", {Kind::RunsOut, 1}},  // reads 0
      {"nan", {Kind::Refused}},
      {"inf", {Kind::Refused}},
      {"negative inf", {Kind::Refused}},
      {"ten thousand digits", {Kind::Refused}},
      {"ten thousand digits reading 5", {Kind::RunsOut, 301}},
      {"blanks and tabs around", {Kind::RunsOut, 301}},
      {"huge", {Kind::Refused}},  // the clock would stand still
      {"number and a word", {Kind::Refused}},
      {"largest the clock counts", {Kind::CountsDown, 121, "999999999999996"}},
  };
  return outcomes;
}

std::vector<TypedNumber> Cases() {
  std::vector<TypedNumber> cases = quizcore::window::checks::StrangeNumberTexts();
  cases.push_back({"largest the clock counts", QStringLiteral("999999999999999")});
  return cases;
}

class MinutesWindow : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  void SetUp() override {
    quizcore::SetUniformSource([] { return 0.5f; });  // every example is 5 X 5
    Reopen();
  }
  void TearDown() override {
    handlers_.reset();
    quizcore::SetUniformSource({});
  }

  void Reopen() {
    handlers_.reset();
    FormWindowTest::Reopen();
    handlers_ = std::make_unique<HandlerClock>(*window_);
  }

  void Timed(const std::string& step, const std::function<void()>& act) {
    quizcore::window::checks::ExpectInTime(*handlers_, step, act);
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Timed("a tick", [&] { window_->Tick("Timer1"); });
  }

  bool Running() { return window_->Timer("Timer1")->isActive() && !Get("Command1")->isEnabled(); }

  std::unique_ptr<HandlerClock> handlers_;
};

TEST_F(MinutesWindow, EveryStrangeTextIsRefusedOrMakesADrillThatEnds) {
  for (const TypedNumber& typed : Cases()) {
    SCOPED_TRACE(typed.Name);
    const auto expected = Expected().find(typed.Name);
    ASSERT_NE(expected, Expected().end()) << "no outcome for " << typed.Name;
    const Outcome& outcome = expected->second;
    Reopen();
    Timed("paste", [&] { quizcore::window::checks::PasteInto(*Get("Text2"), typed.Text); });
    ASSERT_EQ(Shown("Text2"), typed.Text);
    Timed("Начать", [&] { Click("Command1"); });
    EXPECT_EQ(quizcore::window::checks::ModelShownProblems(*window_), std::vector<std::string>{});

    switch (outcome.kind) {
      case Kind::Refused:
        EXPECT_FALSE(Running());
        EXPECT_EQ(Shown("Label8"), kRefusal);
        EXPECT_EQ(quizcore::window::checks::FocusedName(), "Text2");
        EXPECT_FALSE(Get("Label7")->isVisible());
        break;
      case Kind::RunsOut:
        ASSERT_TRUE(Running());
        // The minutes as typed, until the first tick: read whole, drawn as far
        // as the label shows them.
        EXPECT_EQ(AccessibleName(*Get("Label7")), typed.Text);
        EXPECT_TRUE(typed.Text.startsWith(Shown("Label7"))) << Quoted(Shown("Label7"));
        Ticks(outcome.ticks - 1);
        EXPECT_TRUE(Running());
        Ticks(1);
        EXPECT_FALSE(Running());
        EXPECT_TRUE(Get("Command1")->isEnabled());
        EXPECT_EQ(Shown("Label7"), "0");
        EXPECT_EQ(Shown("Label4"), "0");
        {
          const QString summary =
              QStringLiteral("Вы решили 0 примера из 0 , за время ") + typed.Text + " минут";
          EXPECT_TRUE(AccessibleName(*Get("Label8")) == summary);
          EXPECT_TRUE(summary.startsWith(Shown("Label8"))) << Quoted(Shown("Label8"));
        }
        break;
      case Kind::CountsDown:
        ASSERT_TRUE(Running());
        Ticks(outcome.ticks);
        EXPECT_TRUE(Running());
        EXPECT_EQ(Shown("Label7"), outcome.minutesAfter);
        EXPECT_EQ(Shown("Label4"), "59");
        break;
    }
  }
}

}  // namespace
}  // namespace arithdrill
