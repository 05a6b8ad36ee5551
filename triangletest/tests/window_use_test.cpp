// The right-triangle test used through its window with real key and mouse
// events: answers typed, problems ticked, "Проверить" pressed, and what the
// grading locks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <vector>

#include "form.h"
#include "form_window_test.h"
#include "window.h"
#include "window_probe.h"

namespace triangletest {
namespace {

using namespace quizcore::window::checks;

using Answers = std::array<QString, 15>;
const Answers kRight = {"45", "1", "1.5", "3",   "2", "0.5", "3", "3",
                        "3",  "3", "2",   "0.5", "3", "3",   "3"};

class TriangleWindowUse : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  void TypeAnswers(const Answers& answers) {
    for (int box = 0; box < 15; ++box) {
      if (!answers[box].isEmpty()) TypeInto("Text1", box, answers[box]);
    }
  }

  bool Ticked(const std::string& check) { return Get<QCheckBox>(check)->isChecked(); }

  // What a pupil reads in the result frame, and a screen reader with them.
  struct Result {
    QString problem1, problem2, percentage;
    bool problem3Shown;
  };
  Result ShownResult() {
    for (const char* label : {"Label18", "Label19", "Label20", "Label21", "Label22"})
      EXPECT_EQ(AccessibleName(*Get(label)), Shown(label)) << label;
    const bool shown = Get("Label22")->isVisible();
    EXPECT_EQ(Get("Label20")->isVisible(), shown);
    EXPECT_EQ(Get("Label21")->isVisible(), shown);
    return {Shown("Label18"), Shown("Label19"), Shown("Label22"), shown};
  }

  void ExpectResult(const QString& problem1, const QString& problem2, const QString& percentage) {
    const Result r = ShownResult();
    EXPECT_EQ(r.problem1, problem1);
    EXPECT_EQ(r.problem2, problem2);
    EXPECT_EQ(r.problem3Shown, !percentage.isEmpty());
    if (!percentage.isEmpty()) {
      EXPECT_EQ(r.percentage, percentage);
      EXPECT_EQ(Shown("Label20"), QStringLiteral("Задача №3 решена на"));
      EXPECT_EQ(Shown("Label21"), QStringLiteral("%"));
    }
  }

  // The box takes neither the focus nor typed keys, and its text stays.
  void ExpectLocked(int box) {
    SCOPED_TRACE(box);
    QWidget* edit = Get("Text1", box);
    const QString before = Shown("Text1", box);
    Click("Text1", box);
    EXPECT_NE(FocusedName(), QStringLiteral("Text1(%1)").arg(box));
    TypeText(*edit, "9");
    EXPECT_EQ(Shown("Text1", box), before);
    EXPECT_EQ(QtText(form_.Text1[box].Text), before);
  }

  void ExpectOpen(int box) {
    SCOPED_TRACE(box);
    Click("Text1", box);
    EXPECT_EQ(FocusedName(), QStringLiteral("Text1(%1)").arg(box));
    const QString before = Shown("Text1", box);
    Type("7");
    EXPECT_EQ(Shown("Text1", box), before + "7");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Shown("Text1", box), before);
  }
};

// A pupil who works through the window with the keyboard: answers typed box
// after box with Tab, the three problems ticked with the space bar, then a
// click on "Проверить".
TEST_F(TriangleWindowUse, FullPassWithKeysAndMouse) {
  Answers typed = kRight;
  typed[2] = "1,5";  // the comma of the window's own givens
  typed[5] = "0,5";
  for (int box = 0; box < 15; ++box) {
    ASSERT_EQ(FocusedName(), QStringLiteral("Text1(%1)").arg(box));
    Type(typed[box]);
    Press(Qt::Key_Tab);
  }
  for (const char* check : {"Check1", "Check2", "Check3"}) {
    ASSERT_EQ(FocusedName(), QString::fromLatin1(check));
    Press(Qt::Key_Space);
    EXPECT_TRUE(Ticked(check)) << check;
    Press(Qt::Key_Tab);
  }
  EXPECT_EQ(FocusedName(), "Command1");
  for (int box = 0; box < 15; ++box) EXPECT_EQ(QtText(form_.Text1[box].Text), typed[box]) << box;
  ExpectResult("", "", "");

  Click("Command1");
  ExpectResult("Задача №1 решена полностью", "Задача №2 решена", "100");
  EXPECT_EQ(FocusedName(), "Command1");

  // Problems 1 and 2 are locked by their frames, problem 3 box by box.
  EXPECT_FALSE(Get("Frame1")->isEnabled());
  EXPECT_FALSE(Get("Frame2")->isEnabled());
  EXPECT_TRUE(Get("Frame3")->isEnabled());
  for (int box = 0; box < 3; ++box) {
    EXPECT_FALSE(Get("Text1", box)->isEnabled()) << box;
    EXPECT_TRUE(Get("Text1", box)->isEnabledTo(Get("Text1", box)->parentWidget())) << box;
  }
  for (int box = 3; box < 15; ++box)
    EXPECT_FALSE(Get("Text1", box)->isEnabledTo(Get("Frame3"))) << box;
  for (int box = 0; box < 15; ++box) ExpectLocked(box);

  // With every box locked, Tab goes round the check boxes and the button.
  Get("Command1")->setFocus();
  EXPECT_EQ(TabChain(*window_, 4),
            (std::vector<QString>{"Check1", "Check2", "Check3", "Command1"}));

  // A second press, from the keyboard this time, shows the same again.
  Press(Qt::Key_Space);
  ExpectResult("Задача №1 решена полностью", "Задача №2 решена", "100");
}

TEST_F(TriangleWindowUse, GradedProblemsLockWhileAnOpenOneTakesInput) {
  TypeAnswers({"45", "", "", "3", "", "0.5"});
  Click("Check1");
  Click("Check3");
  Click("Command1");
  ExpectResult("Задача №1 решена на половину", "", "16,6666666666667");

  for (int box : {0, 1, 3, 8, 14}) ExpectLocked(box);
  EXPECT_TRUE(Get("Frame2")->isEnabled());
  ExpectOpen(2);
  // From the open box, Tab skips every locked one.
  EXPECT_EQ(TabChain(*window_, 2), (std::vector<QString>{"Check1", "Check2"}));

  // Unticking changes nothing; problem 2 ticked later is graded at the next press.
  Click("Check1");
  EXPECT_FALSE(Ticked("Check1"));
  TypeInto("Text1", 2, "1.5");
  Click("Check2");
  Click("Command1");
  ExpectResult("Задача №1 решена на половину", "Задача №2 решена", "16,6666666666667");
  ExpectLocked(2);
}

// Enter in an answer box grades nothing: "Проверить" is not the default button.
TEST_F(TriangleWindowUse, EnterInABoxDoesNotPressПроверить) {
  TypeAnswers(kRight);
  Click("Check1");
  Click("Text1", 1);
  Press(Qt::Key_Return);
  ExpectResult("", "", "");
  EXPECT_TRUE(Get("Frame1")->isEnabled());
  ExpectOpen(0);
}

// The answers typed through the window as a pupil types them; the separator of
// this test's locale is the comma.
TEST_F(TriangleWindowUse, TypedAnswersGradedAsWritten) {
  struct Case {
    int box;
    QString typed;
    QString problem1, problem2, percentage;
  };
  const QString solved1 = "Задача №1 решена полностью", half1 = "Задача №1 решена на половину";
  const QString solved2 = "Задача №2 решена", unsolved2 = "Задача №2 не решена";
  const std::vector<Case> cases = {
      {2, "1,5", solved1, solved2, "100"},
      {2, "1.50", solved1, unsolved2, "100"},
      {2, "3/2", solved1, unsolved2, "100"},
      {11, "0,5", solved1, solved2, "100"},
      {11, ".5", solved1, solved2, "91,6666666666667"},
      {5, "0,50", solved1, solved2, "91,6666666666667"},
      {5, " 0.5", solved1, solved2, "91,6666666666667"},
      {0, "45°", half1, solved2, "100"},
      {1, "1.0", half1, solved2, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " in box " + std::to_string(c.box));
    Reopen();
    Answers answers = kRight;
    answers[c.box] = c.typed;
    TypeAnswers(answers);
    for (const char* check : {"Check1", "Check2", "Check3"}) Click(check);
    Click("Command1");
    ExpectResult(c.problem1, c.problem2, c.percentage);
  }
}

TEST_F(TriangleWindowUse, AllEmptyGradesNothingRight) {
  for (const char* check : {"Check1", "Check2", "Check3"}) Click(check);
  Click("Command1");
  ExpectResult("Задача №1 не решена", "Задача №2 не решена", "0");
  Click("Command1");
  ExpectResult("Задача №1 не решена", "Задача №2 не решена", "0");
}

}  // namespace
}  // namespace triangletest
