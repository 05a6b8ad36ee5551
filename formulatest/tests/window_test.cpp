// The formula test's window on the offscreen platform: its controls as laid
// out, fonts and colours, the focus and Tab order, grading by Enter and by the
// clock running out, and what a screen reader is told.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "values.h"
#include "window_probe.h"

namespace formulatest {
namespace {

using namespace quizcore::window::checks;

// Every control as it stands when the window opens. In the questions \u0430
// is the Cyrillic а; every other a and every b is Latin.
const std::vector<ExpectedControl>& Opening() {
  // Built on the first call and kept, so the returned reference stays good for later calls. The
  // numbers are left, top, width and height in twips, 15 to a pixel; an index of -1 marks a
  // control outside an array, and a closing false one that opens hidden. The rows follow
  // WindowTable without its timer, so a control changed there needs the same change here.
  static const std::vector<ExpectedControl> rows = {
      {"Text1", 0, 1200, 1920, 2055, 285, ""},
      {"Text1", 1, 1200, 3000, 2055, 285, ""},
      {"Text1", 2, 1320, 4080, 2055, 285, ""},
      {"Text1", 3, 1680, 5280, 2055, 285, ""},
      {"Text1", 4, 4920, 1920, 2055, 285, ""},
      {"Text1", 5, 4920, 3000, 2055, 285, ""},
      {"Text1", 6, 4920, 4320, 2055, 285, ""},
      {"Command1", -1, 4800, 5880, 1455, 495, "Ввод"},
      {"Label11", 6, 7080, 4320, 135, 255, ""},
      {"Label11", 5, 7080, 3000, 135, 255, ""},
      {"Label11", 4, 7080, 1920, 135, 255, ""},
      {"Label11", 3, 3840, 5280, 135, 255, ""},
      {"Label11", 2, 3480, 4080, 135, 255, ""},
      {"Label11", 1, 3360, 3000, 135, 255, ""},
      {"Label11", 0, 3360, 1920, 135, 255, ""},
      {"Label10", -1, 2040, 6120, 495, 255, "", false},
      {"Label9", -1, 2640, 6120, 255, 255, "%", false},
      {"Label8", -1, 480, 6120, 1335, 255, "Ваш результат :", false},
      {"Label6", 1, 5040, 4920, 375, 255, "мин"},
      {"Label7", -1, 4800, 4920, 255, 255, "5"},
      {"Label2", 6, 1200, 5040, 135, 255, "3"},
      {"Label6", 0, 5880, 4920, 375, 255, "сек"},
      {"Label4", -1, 1320, 360, 4455, 855,
       "Формулы сокращ\u0451нного" + QString(16, u' ') + "умножения"},
      {"Label3", -1, 5520, 4920, 255, 255, "0"},
      {"Label5", -1, 4080, 4920, 615, 255, "Время :"},
      {"Label1", 0, 120, 1920, 930, 300, "(\u0430+b)   ="},
      {"Label2", 0, 720, 1680, 135, 255, "2"},
      {"Label1", 1, 120, 3000, 1050, 300, "(\u0430-b)    ="},
      {"Label2", 1, 720, 2760, 135, 255, "2"},
      {"Label1", 2, 120, 4080, 1290, 300, "(\u0430+b)(a-b)="},
      {"Label1", 3, 720, 5280, 930, 300, "(\u0430+b)   ="},
      {"Label2", 2, 4440, 1680, 135, 255, "3"},
      {"Label1", 4, 3960, 1920, 930, 300, "(\u0430-b)   ="},
      {"Label2", 3, 1320, 5280, 135, 255, "3"},
      {"Label1", 5, 3960, 3000, 930, 300, "\u0430 +b   ="},
      {"Label2", 4, 4080, 2760, 495, 255, "3     3"},
      {"Label1", 6, 3960, 4320, 930, 300, "a  +b   ="},
      {"Label2", 5, 4080, 4080, 735, 255, "3      3"},
  };
  return rows;
}

// One answer per box, in Latin letters and without spaces: "a^2 - 2ab + b^2" gets a '-' below.
// Boxes 5 and 6 share an answer because their questions differ only in the alphabet of the first
// letter.
const std::vector<QString> kRight = {
    "a^2+2ab+b^2",
    "a^2-2ab+b^2",
    "a^2-b^2",
    "a^3+3(a^2)b+3(b^2)a+b^3",
    "a^3-3(a^2)b+3(b^2)a-b^3",
    "(a+b)(a^2-ab+b^2)",
    "(a+b)(a^2-ab+b^2)",
};

// Gives Text1(3) for index 3 and plain Command1 for -1, so that a failure says which row was being
// checked.
std::string NameOf(const ExpectedControl& row) {
  return row.Index < 0 ? row.Name : row.Name + "(" + std::to_string(row.Index) + ")";
}

// Whether anything but the background shows (the top-left pixel is background).
bool HasInk(const QImage& image) {
  // The scan stops at the first pixel unlike the corner; a plain or empty image runs through and
  // gives false.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    }
  }
  return false;
}

// The tests move between two states: ExpectAnswering describes a test still open, ExpectGraded a
// finished one, and ExpectLocked shows that the second is final. Each TEST_F gets a fixture of its
// own, so the click count starts at zero; a test that needs another window calls Reopen.
class FormulaWindow : public FormWindowTest<Form1> {
 protected:
  // Every click of "Ввод" that reaches Command1_Click is counted.
  void EditTable(quizcore::window::Table& table) override {
    for (auto& row : table.Controls) {
      auto* button = std::get_if<quizcore::window::CommandButtonRow>(&row);
      if (!button || button->Name != "Command1") continue;
      // The init-capture copies the old handler before the assignment replaces it, so the new one
      // counts and then runs the original instead of calling itself. It holds this, so it must not
      // be called once the fixture is gone.
      button->OnClick = [this, click = button->OnClick] {
        ++clicks_;
        click();
      };
    }
  }

  // A fresh test in the same window test.
  void Reopen() {
    clicks_ = 0;
    // The base name is needed: a plain Reopen() here would call itself without end.
    FormWindowTest::Reopen();
  }

  // Reads the widget, not the form, so a test can check the two apart.
  QString Typed(int box) { return qobject_cast<QLineEdit*>(Get("Text1", box))->text(); }
  bool Running() { return window_->Timer("Timer1")->isActive(); }

  void TypeInto(int box, const QString& text) { FormWindowTest::TypeInto("Text1", box, text); }
  void PressReturn() { Press(Qt::Key_Return); }
  void Tick(int times) { FormWindowTest::Tick("Timer1", times); }

  void ExpectClock(const QString& minutes, const QString& seconds) {
    // Two labels make up the clock and neither pads with zeros: four minutes exactly is "4" and
    // "0".
    EXPECT_EQ(Shown("Label7"), minutes);
    EXPECT_EQ(Shown("Label3"), seconds);
  }

  void ExpectAnswering() {
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(Get("Text1", i)->isEnabled());
      EXPECT_EQ(Shown("Label11", i), "");
    }
    EXPECT_TRUE(Get("Command1")->isEnabled());
    EXPECT_TRUE(Running());
    // Being hidden has to be checked by itself, since Label8 and Label9 hold their text from the
    // start.
    for (const char* label : {"Label8", "Label9", "Label10"}) EXPECT_FALSE(Get(label)->isVisible());
    EXPECT_EQ(Shown("Label10"), "");
  }

  // marks holds one '+' or '-' per box.
  void ExpectGraded(const QString& marks, const QString& percentage) {
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FALSE(Get("Text1", i)->isEnabled());
      // mid gives an empty string past the end, so with fewer than seven marks the last boxes
      // would be expected to have none.
      EXPECT_EQ(Shown("Label11", i), marks.mid(i, 1));
    }
    EXPECT_FALSE(Get("Command1")->isEnabled());
    EXPECT_FALSE(Running());
    EXPECT_EQ(Shown("Label8"), "Ваш результат :");
    EXPECT_EQ(Shown("Label10"), percentage);
    EXPECT_EQ(Shown("Label9"), "%");
    for (const char* label : {"Label8", "Label9", "Label10"}) EXPECT_TRUE(Get(label)->isVisible());
  }

  // After grading nothing the pupil does, nor the passing time, changes the window.
  void ExpectLocked(const QString& marks, const QString& percentage, const QString& minutes,
                    const QString& seconds) {
    const auto answers = form_.Text1;
    const int clicks = clicks_;
    PressReturn();
    // Return is sent once more to the window itself, in case it is handled there and not in a
    // control.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTest::mouseClick(Get("Command1"), Qt::LeftButton);
    QTest::keyClicks(Get("Text1", 0), "b");
    // 400 ticks are more than the 301 that end a fresh test, so a timer left running could run the
    // clock out from any reading.
    Tick(400);
    // Shows that the button's handler was not even reached; a second grading with the same marks
    // would otherwise go unnoticed.
    EXPECT_EQ(clicks_, clicks);
    ExpectGraded(marks, percentage);
    ExpectClock(minutes, seconds);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form_.Text1[i].Text, answers[i].Text) << i;
  }

  int clicks_ = 0;
};

TEST_F(FormulaWindow, ControlsStandAsLaidOutAndStayWhenTheWindowIsResized) {
  EXPECT_EQ(window_->windowTitle(), "Test6");
  EXPECT_EQ(window_->size(), QSize(489, 457));
  EXPECT_NE(window_->minimumSize(), window_->maximumSize());
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  ExpectControls(*window_, Opening());

  // One size is larger than the opening one, the other so small that "Ввод", 320 pixels from the
  // left, lies outside; neither may move or scale a control.
  for (const QSize size : {QSize(800, 640), QSize(240, 180)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    window_->resize(size);
    // Lets queued resize and layout events run before anything is measured.
    QApplication::processEvents();
    EXPECT_EQ(window_->size(), size);
    ExpectControls(*window_, Opening());
  }
}

TEST_F(FormulaWindow, TitleAndQuestionsHaveTheirFontsAndTheRestTheDefault) {
  for (const ExpectedControl& row : Opening()) {
    SCOPED_TRACE(NameOf(row));
    const double points = row.Name == "Label4" ? 18 : row.Name == "Label1" ? 12 : 8;
    const QFont font = Get(row.Name, row.Index)->font();
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");  // installed, not substituted
    EXPECT_DOUBLE_EQ(font.pointSizeF(), points);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
  }
}

// The default palette gives text boxes a white base and white highlighted
// text alike, so a distinct palette shows which colour a control really took.
TEST_F(FormulaWindow, AnswerBoxesAndQuestionsTakeTheirSystemColours) {
  // The palette belongs to the whole application, so the old one is kept and put back at the end.
  // The checks between are EXPECTs, which do not leave the test early, so the last line is reached
  // after a failed check.
  const QPalette platform = QApplication::palette();
  QPalette distinct = platform;
  distinct.setColor(QPalette::Base, QColor(0xfa, 0xfa, 0xd2));
  distinct.setColor(QPalette::HighlightedText, QColor(0x12, 0x34, 0x56));
  distinct.setColor(QPalette::WindowText, QColor(0x65, 0x43, 0x21));
  QApplication::setPalette(distinct);
  // The controls are created anew under the changed palette, as they would be for a pupil with
  // that theme.
  Reopen();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // A box left with the ordinary text-box background would show the distinct Base here instead.
    EXPECT_EQ(Get("Text1", i)->palette().color(QPalette::Base),
              distinct.color(QPalette::HighlightedText));
    EXPECT_EQ(Get("Label1", i)->palette().color(QPalette::WindowText),
              distinct.color(QPalette::WindowText));
    EXPECT_EQ(Get("Label2", i)->palette().color(QPalette::WindowText),
              distinct.color(QPalette::WindowText));
  }
  QApplication::setPalette(platform);
}

TEST_F(FormulaWindow, OpensWithFiveMinutesBlankMarksAndTypingInTheFirstBox) {
  ExpectClock("5", "0");
  ExpectAnswering();
  EXPECT_EQ(window_->Timer("Timer1")->interval(), 1000);
  EXPECT_EQ(FocusedName(), "Text1(0)");

  // The keys go to the focused widget, not to a box looked up by name, which shows that a pupil
  // can type at once without clicking.
  QTest::keyClicks(QApplication::focusWidget(), "a^2+2ab+b^2");
  EXPECT_EQ(Typed(0), "a^2+2ab+b^2");
  EXPECT_EQ(form_.Text1[0].Text, U"a^2+2ab+b^2");
  for (int i = 1; i < 7; ++i) EXPECT_EQ(Typed(i), "") << i;
}

TEST_F(FormulaWindow, TabGoesThroughTheBoxesToВводAndBackAndLabelsNeverTakeTheFocus) {
  // Eight steps cover the seven boxes and the button and end on the first box, where the backward
  // walk then starts. Label2(5) has tab index 7, between the last box at 6 and "Ввод" at 8, and
  // must be stepped over.
  EXPECT_EQ(TabChain(*window_, 8),
            (std::vector<QString>{"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)",
                                  "Text1(6)", "Command1", "Text1(0)"}));
  EXPECT_EQ(TabChain(*window_, 8, false),
            (std::vector<QString>{"Command1", "Text1(6)", "Text1(5)", "Text1(4)", "Text1(3)",
                                  "Text1(2)", "Text1(1)", "Text1(0)"}));
  for (const ExpectedControl& row : Opening()) {
    // rfind from position 0 is a prefix test; hidden labels are left out, as a pupil could not
    // click them.
    if (row.Name.rfind("Label", 0) != 0 || !row.Visible) continue;
    SCOPED_TRACE(NameOf(row));
    QWidget* label = Get(row.Name, row.Index);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(FocusedName(), "Text1(0)");
  }
}

TEST_F(FormulaWindow, EnterInAnyAnswerBoxGradesTheTestOnce) {
  struct Case {
    const char* name;
    int ticks;                   // seconds gone before the answers
    std::vector<QString> typed;  // one per box, or none; an empty one is left blank
    int enterIn;
    QString marks;
    QString percentage;
    QString minutes, seconds;  // the clock, stopped at the press
  };
  std::vector<QString> cyrillicFirst = kRight;
  // Both letters become Cyrillic: the answer looks the same on screen but is other text, so its
  // mark is '-'.
  cyrillicFirst[0] = "\u0430^2+2\u0430b+b^2";
  // The percentage is right answers over seven, to 15 significant digits with a decimal comma: 3
  // of 7 is 42,8571428571429. The clock is 300 seconds less the ticks: 300 - 61 = 239, or 3 and
  // 59. Blank boxes count as wrong.
  const std::vector<Case> cases = {
      {"nothing typed, Enter in the first box", 0, {}, 0, "-------", "0", "5", "0"},
      {"three right a minute in, Enter in box 3",
       61,
       {kRight[0], "a^2 - 2ab + b^2", kRight[2], "", "", kRight[5], ""},
       3,
       "+-+--+-",
       "42,8571428571429",
       "3",
       "59"},
      {"Cyrillic а in box 0, the rest right, Enter in box 6 at the last second", 299, cyrillicFirst,
       6, "-++++++", "85,7142857142857", "0", "1"},
      {"all right, Enter in box 4", 0, kRight, 4, "+++++++", "100", "5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Tick(c.ticks);
    for (int box = 0; box < static_cast<int>(c.typed.size()); ++box) {
      if (!c.typed[box].isEmpty()) TypeInto(box, c.typed[box]);
    }
    // Typing and ticks alone must not have graded anything.
    ExpectAnswering();
    QTest::mouseClick(Get("Text1", c.enterIn), Qt::LeftButton);
    // An ASSERT, because Return from another box could pass without testing this one.
    ASSERT_EQ(FocusedName(), QString("Text1(%1)").arg(c.enterIn));
    PressReturn();
    // A Return handled by both the box and the default button would count twice.
    EXPECT_EQ(clicks_, 1);
    ExpectGraded(c.marks, c.percentage);
    ExpectClock(c.minutes, c.seconds);
    for (int box = 0; box < static_cast<int>(c.typed.size()); ++box) {
      EXPECT_EQ(Typed(box), c.typed[box]) << box;
    }

    ExpectLocked(c.marks, c.percentage, c.minutes, c.seconds);
    EXPECT_EQ(clicks_, 1);
  }
}

TEST_F(FormulaWindow, TheClockRunsOutAtTick301AndGradesWhatWasTyped) {
  // No Return is pressed and the unfinished box is typed last, so the clock alone has to grade it
  // as it stands.
  TypeInto(1, kRight[1]);
  TypeInto(0, "a^2+2ab");  // unfinished
  struct Reading {
    int afterTick;
    QString minutes, seconds;
  };
  // After n ticks 300 - n seconds are left. At 300 the clock shows 0 and 0 but the test is still
  // open; the next tick grades it.
  const std::vector<Reading> readings = {
      {1, "4", "59"}, {60, "4", "0"}, {61, "3", "59"}, {299, "0", "1"}, {300, "0", "0"}};
  int ticked = 0;
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.afterTick);
    // Readings count from the start and must ascend, so each step ticks the difference: 60 - 1 =
    // 59 for the second.
    Tick(r.afterTick - ticked);
    ticked = r.afterTick;
    ExpectClock(r.minutes, r.seconds);
    ExpectAnswering();
  }

  Tick(1);
  ExpectGraded("-+-----", "14,2857142857143");
  ExpectClock("0", "0");
  // The clock grades without going through the button's handler.
  EXPECT_EQ(clicks_, 0);
  ExpectLocked("-+-----", "14,2857142857143", "0", "0");
  EXPECT_EQ(clicks_, 0);
}

// The label is 33 pixels wide: it shows the percentage cut at its right edge,
// neither shortened with an ellipsis nor wrapped, and reads it whole.
TEST_F(FormulaWindow, ALongPercentageShowsOnlyItsBeginning) {
  TypeInto(3, kRight[3]);
  PressReturn();
  const QString percentage = "14,2857142857143";
  auto* label = qobject_cast<QLabel*>(Get("Label10"));
  EXPECT_EQ(label->text(), percentage);
  EXPECT_EQ(GeometryInTwips(*label).width(), 495);
  EXPECT_EQ(AccessibleName(*label), percentage);
  // If the text fitted, the comparison below would prove nothing about cutting.
  ASSERT_GT(label->fontMetrics().horizontalAdvance(percentage), label->width());

  // A reference label with the same text, font and height but 400 pixels wide: its left 33 pixels
  // are what a plain cut must look like, while an ellipsis, a wrap or another alignment would
  // differ.
  QLabel whole(percentage, window_.get());
  whole.setFont(label->font());
  whole.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  whole.setAutoFillBackground(true);  // labels paint their background
  whole.resize(400, label->height());
  const QImage expected = whole.grab().toImage().copy(QRect(QPoint(0, 0), label->size()));
  const QImage shown = label->grab().toImage();
  ASSERT_EQ(shown.size(), expected.size());
  EXPECT_EQ(shown, expected);
  // Two blank images would be equal as well, so some of the text must really show.
  EXPECT_TRUE(HasInk(shown));
}

TEST_F(FormulaWindow, EveryVisibleControlTellsAScreenReaderWhatItIs) {
  // A box is called by its formula as read, exponents included.
  const std::vector<QString> formulas = {
      "Формула 1: (\u0430+b)² =", "Формула 2: (\u0430-b)² =", "Формула 3: (\u0430+b)(a-b) =",
      "Формула 4: (\u0430+b)³ =", "Формула 5: (\u0430-b)³ =", "Формула 6: \u0430³ + b³ =",
      "Формула 7: a³ + b³ ="};
  for (const ExpectedControl& row : Opening()) {
    if (!row.Visible) continue;
    SCOPED_TRACE(NameOf(row));
    QWidget& widget = *Get(row.Name, row.Index);
    const QAccessible::Role role = row.Name == "Text1"      ? QAccessible::EditableText
                                   : row.Name == "Command1" ? QAccessible::Button
                                                            : QAccessible::StaticText;
    EXPECT_EQ(AccessibleRole(widget), role);
    // Names count from 1 and boxes from 0, so Text1(0) is "Формула 1". Other controls are read by
    // their caption, so a mark still blank has an empty name.
    EXPECT_EQ(AccessibleName(widget), row.Name == "Text1" ? formulas[row.Index] : row.Caption);
  }
}

}  // namespace
}  // namespace formulatest
