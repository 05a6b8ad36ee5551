// Every strange length text, pasted into the length box of the real window,
// then "Заново": the draw is refused with the program's message, leaving the
// strand and the answer as they were, or it draws the whole part of the
// length. Every step answers in time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <cstddef>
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

namespace stranddrill {
namespace {

using namespace quizcore::window::checks;

const QString kRefusal = QStringLiteral("Введите размер цепи от 1 до 10000.");
// Not 0, which is a real outcome: 0,5 draws a strand of no letters.
constexpr int kRefused = -1;

// The letters each strange text draws, or kRefused.
const std::map<std::string, int>& Expected() {
  // Keyed by the Name of each typed text. A text without an entry here fails the test at its
  // lookup, so a new strange text needs its outcome added.
  static const std::map<std::string, int> letters = {
      {"empty", kRefused},
      {"zero", kRefused},
      {"negative", kRefused},
      {"fraction", 0},  // the whole part of 0,5: the empty strand
      {"fraction with a point", kRefused},
      {"overflow", kRefused},
      {"negative overflow", kRefused},
      {"underflow", kRefused},  // reads 0
      {"nan", kRefused},
      {"inf", kRefused},
      {"negative inf", kRefused},
      {"ten thousand digits", kRefused},
      {"ten thousand digits reading 5", 5},
      {"blanks and tabs around", 5},
      {"huge", kRefused},
      {"number and a word", kRefused},
      {"the cap", 10000},
      {"above the cap", kRefused},
  };
  return letters;
}

std::vector<TypedNumber> Cases() {
  std::vector<TypedNumber> cases = StrangeNumberTexts();
  cases.push_back({"the cap", QStringLiteral("10000")});
  cases.push_back({"above the cap", QStringLiteral("10000,5")});
  return cases;
}

class LengthWindow : public FormWindowTest<Form1> {
 protected:
  void SetUp() override {
    // Set before Open, since the opening tick already draws. With one constant number the strand
    // is known however many letters are drawn, and only its length varies.
    quizcore::SetUniformSource([] { return 0.5f; });  // every letter А
    Open();
    handlers_ = std::make_unique<HandlerClock>(*window_);
    ASSERT_TRUE(TimerDone());
  }
  void TearDown() override {
    handlers_.reset();
    // The source is set outside the window and the form, so it is taken out here lest later tests
    // draw from the constant.
    quizcore::SetUniformSource({});
  }

  bool TimerDone() {
    // qWaitFor runs the event loop while it waits, which is what lets the tick happen; it gives up
    // after 5 seconds.
    return QTest::qWaitFor([&] { return !window_->Timer("Timer1")->isActive(); }, 5000);
  }

  void Timed(const std::string& step, const std::function<void()>& act) {
    quizcore::window::checks::ExpectInTime(*handlers_, step, act);
  }

  std::unique_ptr<HandlerClock> handlers_;
};

TEST_F(LengthWindow, EveryStrangeTextIsRefusedOrDrawsItsWholePart) {
  for (const TypedNumber& typed : Cases()) {
    SCOPED_TRACE(typed.Name);
    const auto expected = Expected().find(typed.Name);
    ASSERT_NE(expected, Expected().end()) << "no outcome for " << typed.Name;
    // One window serves every case, so this is the strand that an earlier case or the opening tick
    // left.
    const QString strandBefore = Shown("Label2");
    Timed("an answer", [&] { TypeInto("Text1", -1, QStringLiteral("ГЦ")); });
    Timed("paste", [&] { PasteInto(*Get("Text2"), typed.Text); });
    // Stops the case if the box holds other text than was pasted, as the outcome would then belong
    // to another length.
    ASSERT_EQ(Shown("Text2"), typed.Text);
    Timed("Заново", [&] { Click("Command2"); });
    ASSERT_TRUE(TimerDone());
    QApplication::processEvents();
    EXPECT_EQ(ModelShownProblems(*window_), std::vector<std::string>{});

    if (expected->second == kRefused) {
      EXPECT_EQ(Shown("Label4"), kRefusal);
      EXPECT_EQ(FocusedName(), "Text2");
      EXPECT_EQ(Shown("Label2"), strandBefore);
      EXPECT_EQ(Shown("Text1"), "ГЦ");
    } else {
      // Read from the form, because the label shows only the part of a long strand that fits.
      const std::u32string& strand = form_.Label2.Caption;
      EXPECT_EQ(strand.size(), static_cast<std::size_t>(expected->second));
      EXPECT_EQ(strand.find_first_not_of(U'А'), std::u32string::npos);  // what 0,5 draws
      EXPECT_EQ(Shown("Label4"), "");
      EXPECT_EQ(Shown("Text1"), "");
      EXPECT_EQ(FocusedName(), "Command2");
    }
    Timed("Проверка", [&] { Click("Command1"); });
    // Checking works after a refusal as well as after a draw, even for the empty strand, and its
    // result replaces the refusal message.
    EXPECT_TRUE(Shown("Label4").startsWith(QStringLiteral("Верно "))) << Quoted(Shown("Label4"));
  }
}

}  // namespace
}  // namespace stranddrill
