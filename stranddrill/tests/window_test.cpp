// The strand drill's window on the offscreen platform: its controls as laid
// out, fonts, focus and Tab order, no default button, what a screen reader is
// told, a drill run with real keys and clicks, and a strand at the longest
// read letter by letter as the pupil types its complement.
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "form.h"
#include "form_window.h"
#include "form_window_test.h"
#include "strands.h"
#include "supplied_uniforms.h"
#include "window_probe.h"

namespace stranddrill {
namespace {

using namespace quizcore::window::checks;

const QString kRefusal = QStringLiteral("Введите размер цепи от 1 до 10000.");

QString Q(const std::u32string& text) { return QtText(text); }

// The window shows a tick's strand, and the box's scrolling, once the event
// loop has run; what they show is read after that.
template <typename Condition>
bool Eventually(Condition condition) {
  return QTest::qWaitFor(condition, 5000);
}

class DrillWindow : public quizcore::test_support::SuppliedDrawTest<
                        quizcore::window::checks::FormWindowTest<Form1>> {
 protected:
  // The timer's first tick draws kStrand as soon as the window is idle.
  void SetUp() override {
    SupplyStrand(uniforms_, kStrand);
    Open();
    ASSERT_TRUE(Eventually([&] { return Shown("Label2") == Q(kStrand); }));
  }
  // "Заново" and the tick it brings, drawing this strand.
  void NewStrand(const std::u32string& strand) {
    SupplyStrand(uniforms_, strand);
    Click("Command2");
    ASSERT_TRUE(Eventually([&] { return !window_->Timer("Timer1")->isActive(); }));
    ASSERT_EQ(Shown("Label2"), Q(strand).left(Shown("Label2").size()));
  }
};

// The controls in stored order, as the pupil finds them after the first tick.
const std::vector<ExpectedControl>& Opening() {
  static const std::vector<ExpectedControl> rows = {
      {"Text2", -1, 120, 480, 3855, 285, "30"},
      {"Command2", -1, 4800, 2280, 4575, 375, "Заново"},
      {"Command1", -1, 120, 2280, 4575, 375, "Проверка"},
      {"Text1", -1, 120, 1920, 9255, 285, ""},
      {"Label5", -1, 120, 120, 9255, 255, "Размер цепи"},
      {"Label4", -1, 120, 2760, 9255, 255, ""},
      {"Label3", -1, 120, 1560, 9255, 255, "Комплиментарная цепь"},
      {"Label2", -1, 120, 1200, 9255, 255, Q(kStrand)},
      {"Label1", -1, 120, 840, 1215, 255, "Исходная цепь"},
  };
  return rows;
}

TEST_F(DrillWindow, ControlsStandAsLaidOutInTheDefaultFont) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Test3"));
  EXPECT_EQ(window_->size(), QSize(631, 212));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_FALSE(window_->windowFlags() &
               (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  quizcore::window::checks::ExpectControls(*window_, Opening());
  for (const ExpectedControl& row : Opening()) {
    SCOPED_TRACE(row.Name);
    const QFont font = Get(row.Name)->font();
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
  }
  EXPECT_FALSE(window_->Timer("Timer1")->isActive()) << "the timer ticked more than once";
}

TEST_F(DrillWindow, FocusStartsInTheAnswerBoxAndTabGoesToTheButtonsAndTheLength) {
  EXPECT_EQ(FocusedName(), "Text1");
  EXPECT_EQ(TabChain(*window_, 4),
            (std::vector<QString>{"Command1", "Command2", "Text2", "Text1"}));
  EXPECT_EQ(TabChain(*window_, 4, false),
            (std::vector<QString>{"Text2", "Command2", "Command1", "Text1"}));
}

TEST_F(DrillWindow, EnterInEitherBoxPressesNoButton) {
  for (const char* name : {"Command1", "Command2"}) {
    EXPECT_FALSE(Get<QPushButton>(name)->isDefault()) << name;
    EXPECT_FALSE(Get<QPushButton>(name)->autoDefault()) << name;
  }
  for (const char* box : {"Text1", "Text2"}) {
    SCOPED_TRACE(box);
    Get(box)->setFocus();
    Type("Г");
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    QTest::qWait(20);
    EXPECT_EQ(Shown("Label4"), "");
    EXPECT_EQ(Shown("Label2"), Q(kStrand));
    EXPECT_FALSE(window_->Timer("Timer1")->isActive());
  }
}

TEST_F(DrillWindow, ScreenReaderReadsEveryControlAndTheBoxesByTheirLabels) {
  struct Read {
    const char* name;
    QAccessible::Role role;
    QString text;
  };
  const std::vector<Read> reads = {
      {"Text2", QAccessible::EditableText, "Размер цепи"},
      {"Text1", QAccessible::EditableText, "Комплиментарная цепь"},
      {"Command1", QAccessible::Button, "Проверка"},
      {"Command2", QAccessible::Button, "Заново"},
      {"Label5", QAccessible::StaticText, "Размер цепи"},
      {"Label3", QAccessible::StaticText, "Комплиментарная цепь"},
      {"Label2", QAccessible::StaticText, Q(kStrand)},
      {"Label1", QAccessible::StaticText, "Исходная цепь"},
  };
  for (const Read& read : reads) {
    EXPECT_EQ(AccessibleRole(*Get(read.name)), read.role) << read.name;
    EXPECT_EQ(AccessibleName(*Get(read.name)), read.text) << read.name;
  }
  Click("Command1");
  EXPECT_EQ(AccessibleName(*Get("Label4")), "Верно 0%. Ваша отценка: 0");
}

TEST_F(DrillWindow, DrillWithKeysAndClicks) {
  // The focus is in the answer box: the pupil types at once.
  Type(Q(kComplement));
  EXPECT_EQ(Shown("Text1"), Q(kComplement));
  Click("Command1");
  EXPECT_EQ(Shown("Label4"), "Верно 100%. Ваша отценка: 5");
  EXPECT_EQ(FocusedName(), "Command1");

  // "Заново" from the keyboard: a new strand, the answer and result emptied;
  // the focus stays on the button, and Tab goes on to the length box and from
  // there to the answer box.
  const std::u32string second = MixedStrand(30);
  SupplyStrand(uniforms_, second);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "Command2");
  Press(Qt::Key_Space);
  ASSERT_TRUE(Eventually([&] { return Shown("Label2") == Q(second); }));
  EXPECT_EQ(Shown("Text1"), "");
  EXPECT_EQ(Shown("Label4"), "");
  EXPECT_EQ(FocusedName(), "Command2");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "Text2");
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "Text1");

  Type(Q(ComplementOfStrand(second).substr(0, 15)));
  Press(Qt::Key_Tab);
  Press(Qt::Key_Space);
  EXPECT_EQ(Shown("Label4"), "Верно 50%. Ваша отценка: 2");

  // A length typed after the draw changes nothing of the check.
  TypeInto("Text2", -1, "1000");
  Click("Command1");
  EXPECT_EQ(Shown("Label4"), "Верно 50%. Ваша отценка: 2");

  // A clicked "Заново" keeps the focus too; the pupil clicks into the answer.
  TypeInto("Text2", -1, "5");
  NewStrand(U"ЦГАТЦ");
  EXPECT_EQ(FocusedName(), "Command2");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "Text2");
  Click("Text1");
  Type("ГЦТА");
  Click("Command1");
  EXPECT_EQ(Shown("Label4"), "Верно 80%. Ваша отценка: 4");

  // A refused length: the pupil is sent back to the length box.
  TypeInto("Text2", -1, "0");
  Click("Command2");
  ASSERT_TRUE(Eventually([&] { return Shown("Label4") == kRefusal; }));
  EXPECT_EQ(FocusedName(), "Text2");
  EXPECT_EQ(Shown("Label2"), "ЦГАТЦ");
  EXPECT_EQ(Shown("Text1"), "ГЦТА");

  // A length between 0 and 1 draws the empty strand.
  Press(Qt::Key_Backspace);
  Type("0,5");
  NewStrand(U"");
  EXPECT_EQ(Shown("Label2"), "");
  Click("Command1");
  EXPECT_EQ(Shown("Label4"), "Верно 0%. Ваша отценка: 0");
}

// Whole letters of `text` that fit in the label from its left edge.
int WholeLettersShown(const QLabel& label) {
  const QFontMetrics metrics = label.fontMetrics();
  const QString text = label.text();
  int letters = 0;
  while (letters < text.size() &&
         metrics.horizontalAdvance(text.left(letters + 1)) <= label.contentsRect().width()) {
    ++letters;
  }
  return letters;
}

TEST_F(DrillWindow, LongestStrandCanBeReadLetterByLetterAsThePupilTypes) {
  const std::u32string strand = MixedStrand(10000);
  const QString answer = Q(ComplementOfStrand(strand));
  TypeInto("Text2", -1, "10000");
  NewStrand(strand);
  auto* label = Get<QLabel>("Label2");
  auto* box = Get<QLineEdit>("Text1");
  EXPECT_EQ(AccessibleName(*label), Q(strand));
  Click("Text1");

  // Each letter must be shown whole at some point while the answer grows, and
  // the letter to type next at every point. Typing every key would take long,
  // so the answer grows by whole runs of letters, typed at the start and the
  // end and put into the box in between.
  std::vector<bool> seen(strand.size(), false);
  constexpr int kRun = 40;
  for (int typed = 0; typed < answer.size(); typed += kRun) {
    SCOPED_TRACE(testing::Message() << typed << " letters typed");
    if (typed < 200 || typed >= answer.size() - 200) {
      Type(answer.mid(typed, kRun));
    } else {
      box->setText(answer.left(typed + kRun));
    }
    const std::size_t next = std::min<std::size_t>(typed + kRun, strand.size() - 1);
    std::size_t first = 0;
    const bool shown = Eventually([&] {
      first = strand.find(label->text().toStdU32String());
      return first != std::u32string::npos && first <= next &&
             next < first + static_cast<std::size_t>(WholeLettersShown(*label));
    });
    ASSERT_TRUE(shown) << "the letter to type next is not shown";
    std::fill_n(seen.begin() + static_cast<std::ptrdiff_t>(first), WholeLettersShown(*label), true);
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
  ASSERT_EQ(Shown("Text1"), answer);

  Click("Command1");
  EXPECT_EQ(Shown("Label4"), "Верно 100%. Ваша отценка: 5");
}

}  // namespace
}  // namespace stranddrill
