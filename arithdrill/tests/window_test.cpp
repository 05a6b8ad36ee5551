// The drill's window on the offscreen platform: its controls as laid out, the
// focus and Tab order in both states, and drills started, answered, refused
// and run out with real clicks and keys, time advanced tick by tick.
#include "window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "supplied_uniforms.h"
#include "supply_example.h"
#include "values.h"
#include "window_probe.h"

namespace arithdrill {
namespace {

using namespace quizcore::window::checks;
using Chain = std::vector<QString>;

const QString kRefusal = QStringLiteral("Введите число минут, например 5.");

// A control by name, with its place in a control array, or -1 for a control that stands alone.
struct Member {
  std::string name;
  int index;
};
// Label for failure messages: "Label7" for a single control, "Label6(1)" for a member of an array.
std::string NameOf(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}
// The clock line, hidden until the first drill starts.
const std::vector<Member> kClock = {
    {"Label5", -1}, {"Label7", -1}, {"Label6", 1}, {"Label4", -1}, {"Label6", 0}};

// Joins the real window to the supplied numbers, so a click on a button draws a known example. The
// helpers are public because the focus cases call them from lambdas outside the class. TypeInto
// and Tick hide the base functions of the same names, which is why their bodies name
// FormWindowTest.
class DrillWindow : public quizcore::test_support::SuppliedDrawTest<FormWindowTest<Form1>> {
 public:
  bool Chosen(const std::string& option) {
    // The name must be that of a radio button: for any other widget the cast gives null.
    return qobject_cast<QRadioButton*>(Get(option))->isChecked();
  }
  void TypeInto(const std::string& box, const QString& text) {
    FormWindowTest::TypeInto(box, -1, text);
  }

  // The uniform numbers that make the form draw this example; the operation
  // code only where the mixed mode draws one.
  void SupplyOperands(int a, int b) { arithdrill::SupplyOperands(uniforms_, a, b); }
  void SupplyExample(int a, int b, int code) { arithdrill::SupplyExample(uniforms_, a, b, code); }

  // A mixed-mode drill of these minutes, started with the mouse on " 3 X 7=".
  void StartDrill(const QString& minutes) {
    // The minutes box and the start button must be enabled, so this works only on an idle window.
    // It leaves the mode alone; with the multiplication table chosen, the supplied operation code
    // would not be drawn.
    TypeInto("Text2", minutes);
    SupplyExample(3, 7, 1);
    Click("Command1");
  }

  void Tick(int ticks) { FormWindowTest::Tick("Timer1", ticks); }

  // Checks all six things SetRunning switches, as the widgets and the real timer show them. A
  // window switched only in part is neither Running nor Idle, so a test that needs one state asks
  // for it directly instead of negating the other.
  bool Running() {
    return Get("Command2")->isEnabled() && Get("Text1")->isEnabled() &&
           !Get("Command1")->isEnabled() && !Get("Text2")->isEnabled() &&
           !Get("Frame1")->isEnabled() && window_->Timer("Timer1")->isActive();
  }
  bool Idle() {
    return !Get("Command2")->isEnabled() && !Get("Text1")->isEnabled() &&
           Get("Command1")->isEnabled() && Get("Text2")->isEnabled() &&
           Get("Frame1")->isEnabled() && !window_->Timer("Timer1")->isActive();
  }
};

// The two flags that end each row are visible and enabled. The hidden boxes are false and true,
// while Command2 and Text1 are true and false until a drill starts. Label2 and Label3 are fixed
// captions that have no member in Form1.
TEST_F(DrillWindow, ControlsStandAsLaidOut) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Test2"));
  EXPECT_EQ(window_->size(), QSize(390, 240));
  // Equal limits mean the window cannot be resized.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  // The mask has both bits, so either button alone would fail the check.
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  // clang-format off
  ExpectControls(*window_, {
      {"Text5", -1, 7800, 720, 1335, 285, "0", false, true},
      {"Text4", -1, 6360, 720, 1335, 285, "0", false, true},
      {"Text3", -1, 6360, 240, 2775, 285, "", false, true},
      {"Text2", -1, 4200, 720, 735, 285, "5", true, true},
      {"Command2", -1, 1440, 1080, 1215, 735, "Ввести", true, false},
      {"Text1", -1, 840, 2040, 1455, 285, "", true, false},
      {"Command1", -1, 120, 1080, 1215, 735, "Начать", true, true},
      {"Frame1", -1, 120, 120, 3975, 855, "Проверка", true, true},
      {"Option2", -1, 2280, 360, 1575, 255, "Умение считать", true, true},
      {"Option1", -1, 120, 360, 1935, 255, "Таблици умножения", true, true},
      {"Label8", -1, 120, 3240, 9495, 255, "", true, true},
      {"Label5", -1, 120, 2760, 615, 255, "Время :", false, true},
      {"Label4", -1, 1560, 2760, 255, 255, "0", false, true},
      {"Label6", 0, 1920, 2760, 375, 255, "сек", false, true},
      {"Label7", -1, 840, 2760, 255, 255, "5", false, true},
      {"Label6", 1, 1080, 2760, 375, 255, "мин", false, true},
      {"Label3", -1, 5040, 720, 615, 255, "мин", true, true},
      {"Label2", -1, 4200, 240, 1935, 255, "Время", true, true},
      {"Label1", -1, 120, 2040, 615, 255, "", true, true},
  });
  // clang-format on
  for (const char* option : {"Option1", "Option2"}) {
    // Qt disables the children of a disabled widget, so with the options inside the frame,
    // disabling Frame1 is enough to lock the mode.
    EXPECT_EQ(Get(option)->parentWidget(), Get("Frame1")) << option;
  }
  // Fatal on failure, because the next line dereferences the timer.
  ASSERT_NE(window_->Timer("Timer1"), nullptr);
  EXPECT_FALSE(window_->Timer("Timer1")->isActive());
}

// No row names a font: every caption, the options' inside the frame too, is
// drawn in the form's default font, the one the boxes are sized for.
TEST_F(DrillWindow, EveryControlShowsTheFormsFont) {
  // QFontInfo describes the font really used, not the one asked for, so both sides are compared
  // after any substitution by the platform.
  const QFontInfo form(window_->font());
  const std::vector<Member> captioned = {{"Frame1", -1},   {"Option1", -1},  {"Option2", -1},
                                         {"Command1", -1}, {"Command2", -1}, {"Text1", -1},
                                         {"Text2", -1},    {"Label1", -1},   {"Label2", -1},
                                         {"Label3", -1},   {"Label8", -1}};
  std::vector<Member> controls = captioned;
  // The clock's labels are still hidden at this point, but their fonts can be read all the same.
  controls.insert(controls.end(), kClock.begin(), kClock.end());
  for (const auto& [name, index] : controls) {
    SCOPED_TRACE(NameOf(name, index));
    const QFontInfo shown(Get(name, index)->font());
    EXPECT_EQ(shown.family(), form.family());
    EXPECT_EQ(shown.pointSizeF(), form.pointSizeF());
  }
}

// The window must show the state the Form1 constructor sets, before any click.
TEST_F(DrillWindow, OpensIdleOnTheMixedModeWithFiveMinutesAndNoClock) {
  EXPECT_TRUE(Chosen("Option2"));
  EXPECT_FALSE(Chosen("Option1"));
  EXPECT_EQ(Shown("Text2"), "5");
  EXPECT_TRUE(Idle());
  for (const auto& [label, index] : kClock) EXPECT_FALSE(Get(label, index)->isVisible()) << label;
  EXPECT_EQ(Shown("Label1"), "");
  EXPECT_EQ(Shown("Label8"), "");
}

// The focus in each state, then one round of Tab and one of Shift+Tab from it.
struct FocusCase {
  const char* state;
  // Brings a freshly opened window into the state under test.
  std::function<void(DrillWindow&)> reach;
  QString focused;
  // Each round leaves out the starting control at its head and ends on it, so the last name equals
  // focused.
  Chain forward;
  Chain backward;
};

// Makes googletest print a failing case by its state's name; the struct holds a std::function,
// which has no readable form.
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.state; }

class DrillWindowFocus : public DrillWindow, public ::testing::WithParamInterface<FocusCase> {};

// Disabled controls drop out of the round: a running drill leaves only the answer box and
// Command2, an idle window the options, Command1 and the minutes box.
TEST_P(DrillWindowFocus, TabVisitsWhatCanTakeTheFocusInTabIndexOrder) {
  GetParam().reach(*this);
  EXPECT_EQ(FocusedName(), GetParam().focused);
  // The length asked for is exactly one round, so the focus is back at its start when the backward
  // round begins.
  EXPECT_EQ(TabChain(*window_, static_cast<int>(GetParam().forward.size())), GetParam().forward);
  EXPECT_EQ(TabChain(*window_, static_cast<int>(GetParam().backward.size()), false),
            GetParam().backward);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    States, DrillWindowFocus,
    ::testing::Values(
        // The option group is one stop, at its chosen option.
        FocusCase{"Opened", [](DrillWindow&) {}, "Option2", {"Command1", "Text2", "Option2"},
                  {"Text2", "Command1", "Option2"}},
        FocusCase{"MultiplicationChosen", [](DrillWindow& w) { w.Click("Option1"); }, "Option1",
                  {"Command1", "Text2", "Option1"}, {"Text2", "Command1", "Option1"}},
        // The start hands the focus on to the answer box.
        FocusCase{"Running",
                  [](DrillWindow& w) { w.StartDrill("1"); },
                  "Text1", {"Command2", "Text1"}, {"Command2", "Text1"}},
        FocusCase{"RunningAfterAnAnswer",
                  [](DrillWindow& w) {
                    w.StartDrill("1");
                    // Command2 stays enabled after a submit, so the clicked button keeps the focus
                    // instead of handing it back to the answer box.
                    w.SupplyExample(8, 2, 2);
                    w.Click("Command2");
                  },
                  "Command2", {"Text1", "Command2"}, {"Text1", "Command2"}},
        FocusCase{"RunOut",
                  [](DrillWindow& w) {
                    // With zero minutes a single tick reaches the run-out. It disables Text1,
                    // which held the focus, and the focus is then expected in the minutes box.
                    w.StartDrill("0");
                    w.Tick(1);
                  },
                  "Text2", {"Option2", "Command1", "Text2"}, {"Command1", "Option2", "Text2"}}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.state); });
// clang-format on

TEST_F(DrillWindow, ADrillRunsFromTheStartToItsRunOut) {
  // The steps of StartDrill are written out here, since this test follows one whole drill: a right
  // answer, a wrong one, one left unsent, then the clock to its end.
  TypeInto("Text2", "1");
  SupplyExample(3, 7, 1);
  Click("Command1");
  EXPECT_TRUE(Running());
  EXPECT_EQ(window_->Timer("Timer1")->interval(), 1000);
  EXPECT_EQ(Shown("Label1"), " 3 X 7=");
  EXPECT_EQ(Shown("Label7"), "1");
  EXPECT_EQ(Shown("Label4"), "0");
  for (const auto& [label, index] : kClock) EXPECT_TRUE(Get(label, index)->isVisible()) << label;

  QTest::keyClicks(Get("Text1"), "21");  // the start left the focus in the answer box
  // These numbers are for the example that follows; the submit first judges "21" against 3 X 7 and
  // then draws 8 / 2.
  SupplyExample(8, 2, 2);
  Click("Command2");
  EXPECT_EQ(Shown("Label1"), " 8 / 2=");
  EXPECT_EQ(Shown("Text1"), "");
  EXPECT_EQ(form_.Text4.Text, U"1");
  EXPECT_EQ(form_.Text5.Text, U"1");

  // The click on Command2 took the focus, so the answer box is clicked again before typing.
  Click("Text1");
  // 8 / 2 is 4, so this answer raises the answered count to 2 and leaves the solved count at 1.
  QTest::keyClicks(Get("Text1"), "5");
  SupplyExample(2, 9, 3);
  Click("Command2");
  EXPECT_EQ(Shown("Label1"), " 2 -- 9=");
  EXPECT_EQ(form_.Text4.Text, U"1");
  EXPECT_EQ(form_.Text5.Text, U"2");

  Click("Text1");
  // Right for 2 -- 9, yet the closing sentence must still say 1 of 2, because only a submit
  // counts.
  QTest::keyClicks(Get("Text1"), "-7");  // typed, never submitted

  Tick(1);
  EXPECT_EQ(Shown("Label7"), "0");
  EXPECT_EQ(Shown("Label4"), "59");
  // Sixty ticks in all bring the clock to 0 and 0, but the drill still runs: it closes at the
  // following tick, which finds nothing left to count.
  Tick(59);
  EXPECT_EQ(Shown("Label7"), "0");
  EXPECT_EQ(Shown("Label4"), "0");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Shown("Label8"), "");

  Tick(1);
  EXPECT_EQ(Shown("Label8"), "Вы решили 1 примера из 2 , за время 1 минут");
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Shown("Label7"), "0");
  EXPECT_EQ(Shown("Label4"), "0");
  EXPECT_TRUE(Get("Label7")->isVisible());
  // The run-out leaves the typed answer and the last example on show.
  EXPECT_EQ(Shown("Text1"), "-7");
  EXPECT_EQ(Shown("Label1"), " 2 -- 9=");
}

// Only two numbers are supplied per example: a third draw would fail the test.
TEST_F(DrillWindow, TheChosenMultiplicationTableDrawsNoOperation) {
  // One click must change both options in the form: the chosen one to true and the other to false.
  Click("Option1");
  EXPECT_TRUE(form_.Option1.Value);
  EXPECT_FALSE(form_.Option2.Value);
  TypeInto("Text2", "1");
  SupplyOperands(9, 9);
  Click("Command1");
  EXPECT_EQ(Shown("Label1"), " 9 X 9=");
  // 81 answers 9 X 9, so the submit in table mode must raise the solved count as in the mixed
  // mode.
  QTest::keyClicks(Get("Text1"), "81");
  SupplyOperands(2, 3);
  Click("Command2");
  EXPECT_EQ(Shown("Label1"), " 2 X 3=");
  EXPECT_EQ(form_.Text4.Text, U"1");
}

// The two buttons work only when pressed themselves: neither Return nor the keypad's Enter, typed
// in a box, may set one off.
TEST_F(DrillWindow, EnterStartsNothingAndSubmitsNothing) {
  struct Case {
    const char* state;
    std::string box;
    bool running;
    Qt::Key key;
  };
  const std::vector<Case> cases = {
      {"idle, minutes box", "Text2", false, Qt::Key_Return},
      {"running, answer box", "Text1", true, Qt::Key_Return},
      {"running, answer box, keypad", "Text1", true, Qt::Key_Enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // The first running case starts the drill and the second goes on in it, so the answered count
    // must stay 0 across both.
    if (c.running && !Running()) StartDrill("1");
    // Typing replaces what the box held; otherwise the last case would read "2121".
    TypeInto(c.box, "21");
    // A submit would replace the example on show, so its text is kept for comparison.
    const QString example = Shown("Label1");
    QTest::keyClick(Get(c.box), c.key);  // a draw here would take an unsupplied number
    EXPECT_EQ(Running(), c.running);
    EXPECT_EQ(Shown("Label1"), example);
    EXPECT_EQ(Shown(c.box), "21");
    // Every submit adds to this count, right or wrong, so 0 shows that none took place.
    EXPECT_EQ(form_.Text5.Text, U"0");
  }
}

TEST_F(DrillWindow, TheModeAndTheMinutesAreLockedWhileADrillRuns) {
  StartDrill("1");
  // Option1 sits in the disabled frame, so the click must change neither the button nor the form.
  Click("Option1");
  EXPECT_TRUE(Chosen("Option2"));
  EXPECT_FALSE(form_.Option1.Value);
  QTest::keyClicks(Get("Text2"), "9");
  // A click on the disabled box must not take the focus from the answer box.
  Click("Text2");
  EXPECT_EQ(FocusedName(), "Text1");
  // Sent to whichever widget has the focus, so the "4" shows where a pupil's typing really goes.
  QTest::keyClicks(QApplication::focusWidget(), "4");
  EXPECT_EQ(Shown("Text2"), "1");
  EXPECT_EQ(form_.Text2.Text, U"1");
  EXPECT_EQ(Shown("Text1"), "4");

  // One minute runs out at tick 61, after which the mode and the minutes can be changed again.
  Tick(61);
  Click("Option1");
  EXPECT_TRUE(Chosen("Option1"));
  TypeInto("Text2", "3");
  EXPECT_EQ(form_.Text2.Text, U"3");
}

// All the texts go through one window, which works because each refusal leaves it idle. No numbers
// are supplied in the loop, so a start that went through would have none to draw.
TEST_F(DrillWindow, MinutesThatAreNoNumberAreRefusedWithTheFocusBackInTheBox) {
  // A comma is the separator here, so "1.5" is no number.
  for (const QString minutes : {"", "пять", "5 минут", "1.5", "1e999"}) {
    SCOPED_TRACE(minutes.toStdString());
    TypeInto("Text2", minutes);
    Click("Command1");  // the click takes the focus; the refusal gives it back
    EXPECT_EQ(Shown("Label8"), kRefusal);
    EXPECT_EQ(FocusedName(), "Text2");
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Get("Label7")->isVisible());
    EXPECT_EQ(Shown("Label1"), "");
    EXPECT_EQ(Shown("Text2"), minutes);
  }
  // The same value written with the comma is accepted; the start clears the last refusal and the
  // clock shows the text as typed.
  StartDrill("1,5");
  EXPECT_TRUE(Running());
  EXPECT_EQ(Shown("Label8"), "");
  EXPECT_EQ(Shown("Label7"), "1,5");
}

// The longest drill the start takes: its minutes count down written whole.
TEST_F(DrillWindow, AVeryLongDrillCountsDownInThePlainForm) {
  // The form's own test covers the arithmetic; this one checks that the label shows all fifteen
  // digits before and after a tick.
  StartDrill("999999999999999");
  EXPECT_EQ(Shown("Label7"), "999999999999999");
  Tick(1);
  EXPECT_EQ(Shown("Label7"), "999999999999998");
  EXPECT_EQ(Shown("Label4"), "59");
  EXPECT_TRUE(Running());
}

TEST_F(DrillWindow, ScreenReadersHearTheCaptions) {
  struct Case {
    std::string name;
    int index;
    QAccessible::Role role;
    QString accessibleName;
  };
  // Used once before the start and once after it. A failed ASSERT_TRUE leaves only this lambda,
  // skipping its remaining rows, and the test itself goes on.
  const auto expect = [this](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(NameOf(c.name, c.index));
      ASSERT_TRUE(Get(c.name, c.index)->isVisible());
      EXPECT_EQ(AccessibleRole(*Get(c.name, c.index)), c.role);
      EXPECT_EQ(AccessibleName(*Get(c.name, c.index)), c.accessibleName);
    }
  };
  // The clock's labels are missing from this first list because they are hidden until a drill
  // starts, and each row must be visible.
  expect({
      {"Frame1", -1, QAccessible::Grouping, "Проверка"},
      {"Option1", -1, QAccessible::RadioButton, "Таблици умножения"},
      {"Option2", -1, QAccessible::RadioButton, "Умение считать"},
      {"Label2", -1, QAccessible::StaticText, "Время"},
      {"Text2", -1, QAccessible::EditableText, "Время"},  // the label that asks for the minutes
      {"Label3", -1, QAccessible::StaticText, "мин"},
      {"Command1", -1, QAccessible::Button, "Начать"},
      {"Command2", -1, QAccessible::Button, "Ввести"},
      {"Label1", -1, QAccessible::StaticText, ""},
      {"Text1", -1, QAccessible::EditableText, "Ответ"},  // no example asks for it yet
      {"Label8", -1, QAccessible::StaticText, ""},
  });
  // The name says what the box asks for, and the typed value is read separately as its text.
  EXPECT_EQ(AccessibleText(*Get("Text2")), "5");

  // The start puts an example into Label1, so the answer box's name must change from "Ответ" to
  // that example, and the clock's labels can now be checked.
  StartDrill("2");
  expect({
      {"Label1", -1, QAccessible::StaticText, " 3 X 7="},
      {"Text1", -1, QAccessible::EditableText, " 3 X 7="},  // named by the example it answers
      {"Label5", -1, QAccessible::StaticText, "Время :"},
      {"Label7", -1, QAccessible::StaticText, "2"},
      {"Label6", 1, QAccessible::StaticText, "мин"},
      {"Label4", -1, QAccessible::StaticText, "0"},
      {"Label6", 0, QAccessible::StaticText, "сек"},
  });
}

}  // namespace
}  // namespace arithdrill
