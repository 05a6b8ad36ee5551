// The nucleotide-count window on the offscreen platform: its controls as laid
// out and after resizing, fonts, the focus and Tab order, Enter pressing
// nothing, what a screen reader is told, and problems drawn, answered and
// replaced with real keys, clicks and timer ticks.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "audits.h"
#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "supplied_problem.h"
#include "supplied_uniforms.h"
#include "window_probe.h"

namespace basecount {
namespace {

using namespace quizcore::window::checks;
using Chain = std::vector<QString>;

const QString kMiddle = QStringLiteral(" нуклеотидов, что состовляет ");
const QString kEnd =
    QStringLiteral("% от всех нуклеотидов ДНК. Найдите количество других нуклеотидов.");
// The first problem of every test: аденин given, 123 of 2000.
const QString kFirstSentence = "Количество аденина- 123" + kMiddle + " 6.15" + kEnd;

// Every control of the window with the first problem on show.
const std::vector<ExpectedControl>& Opening() {
  static const std::vector<ExpectedControl> rows = {
      {"Command2", -1, 3000, 1440, 975, 375, "Заного"},
      {"Command1", -1, 4080, 1440, 975, 375, "Ввести"},
      {"Text5", -1, 1800, 3840, 1575, 285, "877", false},
      {"Text4", -1, 1920, 4200, 1575, 285, "123", false},
      {"Text3", -1, 2160, 2760, 1695, 285, ""},
      {"Text2", -1, 2160, 2400, 1695, 285, ""},
      {"Text1", -1, 2160, 2040, 1695, 285, ""},
      {"Label10", -1, 120, 3240, 3255, 255, ""},
      {"Label9", -1, 3960, 2400, 1095, 255, "Нуклеотидов"},
      {"Label8", -1, 3960, 2760, 1095, 255, "Нуклеотидов"},
      {"Label7", -1, 3960, 2040, 1095, 255, "Нуклеотидов"},
      {"Label6", -1, 120, 2760, 1935, 255, "Количество гуанина="},
      {"Label5", -1, 120, 2400, 1935, 255, "Количество цитозина="},
      {"Label4", -1, 120, 2040, 1935, 255, "Количество тимина="},
      {"Label3", -1, 120, 1320, 2895, 495, "Найти"},
      {"Label2", -1, 120, 600, 4335, 615, kFirstSentence},
      {"Label1", -1, 120, 120, 1695, 375, "Условие"},
  };
  return rows;
}

class CountWindow : public quizcore::test_support::SuppliedDrawTest<
                        quizcore::window::checks::FormWindowTest<Form1>> {
 protected:
  void SetUp() override {
    SupplyProblem(uniforms_, 1, 123, 2000);
    Open();
    if (HasFatalFailure()) return;  // the table check or the showing failed
    WaitForProblem();
  }

  // The window before its first tick is what the first tick sees; every
  // click that reaches a handler is counted.
  void EditTable(quizcore::window::Table& table) override {
    for (auto& row : table.Controls) {
      if (auto* timer = std::get_if<quizcore::window::TimerRow>(&row)) {
        timer->OnTimer = [this, tick = timer->OnTimer] {
          if (ticks_++ == 0) {
            for (const char* name : {"Label2", "Label4", "Label5", "Label6", "Label10"})
              beforeFirstTick_[name] = Shown(name);
          }
          tick();
        };
      } else if (auto* button = std::get_if<quizcore::window::CommandButtonRow>(&row)) {
        button->OnClick = [this, name = button->Name, click = button->OnClick] {
          ++clicks_[name];
          click();
        };
      }
    }
  }

  // The timer of interval 1 draws the problem as soon as the window is idle.
  // QtTest's QTRY_ macros cannot fail a GoogleTest test, so the wait says itself.
  void WaitForProblem() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->Timer("Timer1")->isActive(); }, 2000));
  }

  bool TimerRunning() { return window_->Timer("Timer1")->isActive(); }

  int ticks_ = 0;
  std::map<std::string, int> clicks_;
  std::map<std::string, QString> beforeFirstTick_;
};

TEST_F(CountWindow, ControlsStandAsLaidOutAndStayWhenTheWindowIsResized) {
  EXPECT_EQ(window_->windowTitle(), "Test5");
  EXPECT_EQ(window_->size(), QSize(364, 242));
  EXPECT_NE(window_->minimumSize(), window_->maximumSize());
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  quizcore::window::checks::ExpectControls(*window_, Opening());

  for (const QSize size : {QSize(900, 700), QSize(200, 120), QSize(364, 242)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window_->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(window_->size(), size);
    quizcore::window::checks::ExpectControls(*window_, Opening());
  }
  // The hidden boxes lie below the client area, which ends at 3630 twips.
  for (const char* hidden : {"Text4", "Text5"}) {
    EXPECT_GT(Get(hidden)->y() * 15, 3630) << hidden;
  }
}

TEST_F(CountWindow, HeadingsInTheLargeFontAndTheRestInTheDefault) {
  for (const ExpectedControl& row : Opening()) {
    SCOPED_TRACE(row.Name);
    const bool heading = row.Name == "Label1" || row.Name == "Label3";
    const QFont font = Get(row.Name)->font();
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");  // installed, not substituted
    if (row.Name == "Label1") {
      // "Условие" is drawn a little smaller, so that its 18-point line fits
      // its 25-pixel box.
      EXPECT_GT(font.pointSizeF(), 16.5);
      EXPECT_LT(font.pointSizeF(), 18);
    } else {
      EXPECT_DOUBLE_EQ(font.pointSizeF(), heading ? 18 : 8);
    }
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
  }
}

TEST_F(CountWindow, DesignCaptionsStandUntilTheFirstTickDrawsTheProblem) {
  EXPECT_EQ(ticks_, 1);
  EXPECT_EQ(beforeFirstTick_, (std::map<std::string, QString>{{"Label2", ""},
                                                              {"Label4", "Label4"},
                                                              {"Label5", "Label4"},
                                                              {"Label6", "Label4"},
                                                              {"Label10", ""}}));
  EXPECT_FALSE(TimerRunning());
  // No further tick comes until "Заного".
  QTest::qWait(50);
  EXPECT_EQ(ticks_, 1);
}

TEST_F(CountWindow, FocusStartsInRowOneAndTabPassesTheHiddenBoxes) {
  EXPECT_EQ(FocusedName(), "Text1");
  const Chain stops = {
      "Количество тимина=", "Количество цитозина=", "Количество гуанина=", "Ввести", "Заного"};
  EXPECT_EQ(TabCycle(*window_), stops);
  EXPECT_EQ(TabCycle(*window_, false), ReversedCycle(stops));
  // The pupil can type at once.
  QTest::keyClicks(QApplication::focusWidget(), "123");
  EXPECT_EQ(form_.Text1.Text, U"123");
}

TEST_F(CountWindow, EnterInAnAnswerBoxPressesNoButton) {
  for (const char* box : {"Text1", "Text2", "Text3"}) {
    SCOPED_TRACE(box);
    TypeInto(box, -1, box == std::string("Text1") ? "123" : "877");
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
  }
  EXPECT_EQ(clicks_, (std::map<std::string, int>{}));
  EXPECT_EQ(Shown("Label10"), "");
  EXPECT_FALSE(TimerRunning());
  EXPECT_EQ(Shown("Label2"), kFirstSentence);
}

TEST_F(CountWindow, APupilAnswersWithKeysAndTheMouseAndAsksForTheNextProblem) {
  // Row by row with Tab, as typed.
  QTest::keyClicks(QApplication::focusWidget(), "123");
  Press(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "877");
  Press(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "877");
  Click("Command1");
  EXPECT_EQ(Shown("Label10"), "Верно");
  EXPECT_EQ(FocusedName(), "Command1");

  // One row wrong, all but the given nucleotide; "Ввести" pressed with the
  // space bar this time.
  TypeInto("Text3", -1, "1877");
  TabChain(*window_, 1);
  ASSERT_EQ(FocusedName(), "Command1");
  Press(Qt::Key_Space);
  EXPECT_EQ(Shown("Label10"), "Неверно");
  EXPECT_EQ(clicks_["Command1"], 2);

  // "Заного": the old problem stays until the tick, which brings the next.
  SupplyProblem(uniforms_, 2, 749, 1500);
  Click("Command2");
  EXPECT_EQ(clicks_["Command2"], 1);
  const QString next = "Количество тимина- 749" + kMiddle + " 49.9333333333333" + kEnd;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown("Label2") == next; }, 2000))
      << Shown("Label2").toStdString();
  EXPECT_EQ(ticks_, 2);
  EXPECT_FALSE(TimerRunning());
  const std::vector<std::pair<std::string, QString>> shown = {{"Label4", "Количество аденина"},
                                                              {"Label5", "Количество цитозина="},
                                                              {"Label6", "Количество гуанина="},
                                                              {"Text1", ""},
                                                              {"Text2", ""},
                                                              {"Text3", ""},
                                                              {"Label10", ""},
                                                              {"Text4", "749"},
                                                              {"Text5", "1"}};
  for (const auto& [name, text] : shown) EXPECT_EQ(Shown(name), text) << name;

  TypeInto("Text1", -1, "749");
  TypeInto("Text2", -1, "1");
  TypeInto("Text3", -1, "1");
  Click("Command1");
  EXPECT_EQ(Shown("Label10"), "Верно");
}

TEST_F(CountWindow, EveryVisibleControlTellsAScreenReaderWhatItIs) {
  // Each answer box is named by the question it answers.
  const std::map<std::string, QString> boxNames = {{"Text1", "Количество тимина="},
                                                   {"Text2", "Количество цитозина="},
                                                   {"Text3", "Количество гуанина="}};
  for (const ExpectedControl& row : Opening()) {
    SCOPED_TRACE(row.Name);
    QWidget& widget = *Get(row.Name);
    if (!row.Visible) {
      EXPECT_FALSE(widget.isVisible());
      continue;
    }
    const bool box = row.Name.rfind("Text", 0) == 0;
    const bool button = row.Name.rfind("Command", 0) == 0;
    EXPECT_EQ(AccessibleRole(widget), box      ? QAccessible::EditableText
                                      : button ? QAccessible::Button
                                               : QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(widget), box ? boxNames.at(row.Name) : row.Caption);
  }

  // The names follow the questions of the next problem, and the verdict is read.
  TypeInto("Text1", -1, "1");
  Click("Command1");
  EXPECT_EQ(AccessibleName(*Get("Label10")), "Неверно");
  SupplyProblem(uniforms_, 4, 7, 1504);
  Click("Command2");
  WaitForProblem();
  const std::map<std::string, QString> nextNames = {{"Text1", "Количество цитозина="},
                                                    {"Text2", "Количество тимина="},
                                                    {"Text3", "Количество аденина"}};
  for (const auto& [name, question] : nextNames) EXPECT_EQ(AccessibleName(*Get(name)), question);
  EXPECT_EQ(AccessibleName(*Get("Label2")),
            "Количество гуанина- 7" + kMiddle + " .465425531914894" + kEnd);
}

// The longest sentence: the longest opening, a three-digit count and a
// percentage of fifteen digits.
TEST_F(CountWindow, TheLongestSentenceWrapsAtWordsAndFitsItsLabelWhole) {
  SupplyProblem(uniforms_, 3, 749, 1504);
  Click("Command2");
  WaitForProblem();
  const QString sentence = "Количество цитозина- 749" + kMiddle + " 49.8005319148936" + kEnd;
  auto* label = qobject_cast<QLabel*>(Get("Label2"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(Shown("Label2"), sentence);
  EXPECT_EQ(AccessibleName(*label), sentence);
  EXPECT_EQ(FitProblems(*window_), std::vector<std::string>{});
  // It takes three lines.
  EXPECT_EQ(label->text().count(QChar::LineSeparator), 2);
}

}  // namespace
}  // namespace basecount
