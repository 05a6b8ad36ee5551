// The window layer on a small table of its own: geometry, focus, Enter, key
// codes, frames, labels, text boxes and their menu, timers and what a screen
// reader sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "fonts.h"
#include "form_window.h"
#include "form_window_test.h"
#include "handler_time.h"
#include "qt_text.h"
#include "solid_picture.h"
#include "window_icon.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

using checks::AccessibleName;
using checks::AccessibleRole;
using checks::AccessibleText;
using checks::FocusedName;
using checks::GeometryInTwips;
using checks::TabChain;

// The models the rows of SampleTable point at, together with a record of what the handlers did.
// Rows and handlers refer to this object directly, so it must outlive the table and the window.
struct SampleForm {
  quizcore::Label Question{U"Ответ:"};
  quizcore::Label Strand;
  quizcore::TextBox Answer;
  quizcore::TextBox Hidden{.Visible = false};
  quizcore::CommandButton Go;
  quizcore::CommandButton Other;
  quizcore::CommandButton Keys;
  quizcore::OptionButton First;
  quizcore::OptionButton Second{.Value = true};
  quizcore::Frame Box;
  quizcore::CheckBox Tick;
  quizcore::Timer Clock{.Interval = 1000};
  quizcore::Timer Soon{.Interval = 1};
  // Handlers append their names in the order they run, so a test can compare both which ones ran
  // and in what order.
  std::vector<std::string> Calls;
  std::vector<int> KeyCodes;
  BorderStyle Border = BorderStyle::FixedSingle;  // the window's, as the table reads it
};

// clang-format off
Table SampleTable(SampleForm& f, BorderStyle border = BorderStyle::FixedSingle) {
  // Makes a handler that records the given name. The name is copied into the inner lambda because
  // the parameter is gone once the table is built; the form is held by reference, so the record
  // lands in the caller's object.
  auto call = [&f](std::string name) { return [&f, name] { f.Calls.push_back(name); }; };
  return Table{
      .Window = {.Caption = U"Проба", .ClientWidth = 5850, .ClientHeight = 3600, .Border = border,
                 .MaxButton = border == BorderStyle::Sizable, .MinButton = border == BorderStyle::Sizable},
      .Controls = {
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 2760, .Width = 1935, .Height = 255},
                   .Caption = U"Время :", .TabIndex = 9},
          LabelRow{.Name = "Label2", .At = {.Left = 120, .Top = 3000, .Width = 1935, .Height = 255},
                   .TabIndex = 10, .Model = &f.Question},
          LabelRow{.Name = "Label3", .At = {.Left = 2160, .Top = 3000, .Width = 1500, .Height = 255},
                   .TabIndex = 11, .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Strand},
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 120, .Width = 3975, .Height = 855},
                   .Caption = U"Проверка", .TabIndex = 0, .Model = &f.Box},
          OptionButtonRow{.Name = "Option1", .Container = "Frame1",
                          .At = {.Left = 120, .Top = 360, .Width = 1935, .Height = 255},
                          .Caption = U"Первый", .TabIndex = 1, .Model = &f.First},
          OptionButtonRow{.Name = "Option2", .Container = "Frame1",
                          .At = {.Left = 2280, .Top = 360, .Width = 1575, .Height = 255},
                          .Caption = U"Второй", .TabIndex = 2, .Model = &f.Second},
          CommandButtonRow{.Name = "Command1", .Index = 0,
                           .At = {.Left = 120, .Top = 1080, .Width = 1215, .Height = 735},
                           .Caption = U"Начать", .TabIndex = 3, .Default = true, .Model = &f.Go,
                           .OnClick = call("Go")},
          CommandButtonRow{.Name = "Command1", .Index = 1,
                           .At = {.Left = 1440, .Top = 1080, .Width = 1215, .Height = 735},
                           .Caption = U"Другая", .TabIndex = 6, .Model = &f.Other,
                           .OnClick = call("Other")},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 2760, .Top = 1080, .Width = 1215, .Height = 735},
                           .Caption = U"Клавиши", .TabIndex = 7, .Model = &f.Keys,
                           .OnKeyPress = [&f](int code) { f.KeyCodes.push_back(code); }},
          TextBoxRow{.Name = "Text1", .At = {.Left = 840, .Top = 2040, .Width = 1455, .Height = 285},
                     .TabIndex = 4, .Model = &f.Answer, .NamedBy = "Label2",
                     .AccessibleName = U"Ответ"},
          TextBoxRow{.Name = "Text2", .At = {.Left = 6360, .Top = 240, .Width = 1455, .Height = 285},
                     .TabIndex = 5, .Model = &f.Hidden, .AccessibleName = U"Счёт"},
          CheckBoxRow{.Name = "Check1", .At = {.Left = 4200, .Top = 2040, .Width = 1455, .Height = 285},
                      .Caption = U"Флажок", .TabIndex = 8, .Model = &f.Tick},
          LineRow{.Name = "Line1", .X1 = 4200, .Y1 = 2760, .X2 = 4800, .Y2 = 3000},
          TimerRow{.Name = "Timer1", .Model = &f.Clock, .OnTimer = call("Clock")},
          TimerRow{.Name = "Timer2", .Model = &f.Soon,
                   .OnTimer = [&f] {
                     f.Calls.push_back("Soon");
                     // The handler stops its own timer by changing the model alone; the window has
                     // to carry that over to the real timer once the handler returns.
                     f.Soon.Enabled = false;
                   }},
      }};
}
// clang-format on

Table WindowTable(SampleForm& f) { return SampleTable(f, f.Border); }

class WindowLayer : public checks::FormWindowTest<SampleForm> {
 protected:
  // Each test opens the window itself, some once they have set the form.
  void SetUp() override {}

  // Hides the base class's Open, so the call below must name the class: a plain Open() would call
  // this method again without end. The border is stored first because WindowTable reads it from
  // the form.
  void Open(BorderStyle border = BorderStyle::FixedSingle) {
    form_.Border = border;
    FormWindowTest::Open();
  }
};

TEST_F(WindowLayer, PlacesControlsInTwipsRelativeToTheirContainer) {
  Open();
  struct Case {
    // -1 stands for a single control; 0 and above pick a member of a control array such as
    // Command1.
    std::string name;
    int index;
    QRect twips;
  };
  // One pixel is 15 twips. Line1 spans (4800 - 4200) / 15 = 40 pixels across and (3000 - 2760) /
  // 15 = 16 down. With the end pixel counted, that makes 41 and 17 pixels, or 615 and 255 twips.
  const std::vector<Case> cases = {
      {"Frame1", -1, {120, 120, 3975, 855}},
      {"Option1", -1, {120, 360, 1935, 255}},  // inside the frame
      {"Command1", 0, {120, 1080, 1215, 735}},
      {"Text1", -1, {840, 2040, 1455, 285}},
      {"Line1", -1, {4200, 2760, 615, 255}},  // the line's box, end pixels included
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Get(c.name, c.index), nullptr);
    EXPECT_EQ(GeometryInTwips(*Get(c.name, c.index)), c.twips);
  }
  // Option1's position is measured from the frame, so the numbers above mean the right place only
  // if the frame really is its parent.
  EXPECT_EQ(Get("Option1")->parentWidget(), Get("Frame1"));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Проба"));
}

TEST_F(WindowLayer, FixedBorderHasFixedSizeAndNoMaximiseOrMinimise) {
  Open(BorderStyle::FixedSingle);
  // 5850 / 15 = 390 and 3600 / 15 = 240 pixels.
  EXPECT_EQ(window_->size(), QSize(390, 240));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(WindowLayer, SizableWindowKeepsItsControlsInPlace) {
  Open(BorderStyle::Sizable);
  EXPECT_EQ(window_->size(), QSize(390, 240));
  // SampleTable turns on both buttons along with the sizable border, so this also checks that
  // MaxButton and MinButton reach the window's flags.
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  window_->resize(700, 500);
  // Lets pending resize events be handled before measuring; a layout that moved the controls would
  // show its effect here.
  QApplication::processEvents();
  EXPECT_EQ(GeometryInTwips(*Get("Text1")), QRect(840, 2040, 1455, 285));
}

TEST_F(WindowLayer, FirstFocusAndTabOrderFollowTabIndexOverWhatCanTakeFocus) {
  Open();
  // The chosen option is the group's only stop; the hidden box is skipped.
  EXPECT_EQ(FocusedName(), "Option2");
  // By TabIndex the stops are Option2 (2), Command1(0) (3), Text1 (4), Command1(1) (6), Command2
  // (7) and Check1 (8). Text2 (5) is hidden. Each TabChain call moves the focus and the next goes
  // on from there, so the sixth step comes round to Option2, and two steps back from it give
  // Check1 and Command2.
  EXPECT_EQ(TabChain(*window_, 5),
            (std::vector<QString>{"Command1(0)", "Text1", "Command1(1)", "Command2", "Check1"}));
  EXPECT_EQ(TabChain(*window_, 1), (std::vector<QString>{"Option2"}));
  EXPECT_EQ(TabChain(*window_, 2, false), (std::vector<QString>{"Check1", "Command2"}));

  form_.Go.Enabled = false;
  Get<QPushButton>("Command1", 1)->click();  // any handler shows the model
  // Puts the walk back at a known start; the next stop would be Command1(0), which is now disabled
  // and must be passed over.
  Get("Option2")->setFocus();
  EXPECT_EQ(TabChain(*window_, 1), (std::vector<QString>{"Text1"}));
}

TEST_F(WindowLayer, EnterClicksTheFocusedButtonElseTheDefaultOne) {
  Open();
  Get("Command1", 1)->setFocus();
  QTest::keyClick(Get("Command1", 1), Qt::Key_Return);
  Get("Text1")->setFocus();
  // The keypad's Enter has a key code of its own, so both it and Return are tried.
  QTest::keyClick(Get("Text1"), Qt::Key_Enter);
  Get("Check1")->setFocus();
  QTest::keyClick(Get("Check1"), Qt::Key_Return);
  // "Other" comes from the focused button. The two "Go" entries come from the text box and the
  // check box, neither of which is a button Enter could click, so the default button answers.
  EXPECT_EQ(form_.Calls, (std::vector<std::string>{"Other", "Go", "Go"}));

  form_.Go.Enabled = false;
  Get<QPushButton>("Command1", 1)->click();
  // The click that showed the disabled state recorded "Other" itself; without clearing it the list
  // could not be empty below.
  form_.Calls.clear();
  Get("Text1")->setFocus();
  QTest::keyClick(Get("Text1"), Qt::Key_Return);
  EXPECT_TRUE(form_.Calls.empty());
}

TEST_F(WindowLayer, KeyPressGivesTheWindows1251CodeOfTheTypedCharacter) {
  Open();
  QWidget* keys = Get("Command2");
  keys->setFocus();
  QTest::keyClick(keys, Qt::Key_Backspace);
  checks::TypeText(*keys, QStringLiteral("ЦАТГцaZ7€"));
  checks::TypeText(*keys, QStringLiteral("中"));  // no Windows-1251 code
  // Backspace arrives as code 8, followed by one code for each of the nine characters in
  // "ЦАТГцaZ7€". The Chinese character adds nothing, not even a zero or a question mark.
  EXPECT_EQ(form_.KeyCodes, (std::vector<int>{8, 214, 192, 210, 195, 246, 97, 90, 55, 136}));

  // Only the control whose row names a handler hears keys.
  form_.KeyCodes.clear();
  Get("Command1", 1)->setFocus();
  checks::TypeText(*Get("Command1", 1), QStringLiteral("Ц"));
  EXPECT_TRUE(form_.KeyCodes.empty());
}

TEST_F(WindowLayer, DisabledFrameBlocksItsControlsWhichKeepTheirOwnState) {
  Open();
  form_.Box.Enabled = false;
  Get<QPushButton>("Command1", 1)->click();
  auto* first = Get<QRadioButton>("Option1");
  EXPECT_FALSE(first->isEnabled());
  // isEnabledTo leaves the frame itself out of account, so true here means the option is off only
  // because its frame is, and will come back with it.
  EXPECT_TRUE(first->isEnabledTo(Get("Frame1")));
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_FALSE(form_.First.Value);

  form_.Box.Enabled = true;
  Get<QPushButton>("Command1", 1)->click();
  EXPECT_TRUE(first->isEnabled());
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_TRUE(form_.First.Value);
  // Clicking one option must also clear the other in the model, not just on the screen.
  EXPECT_FALSE(form_.Second.Value);
}

TEST_F(WindowLayer, ModelChangesShowAfterTheHandler) {
  Open();
  // These lines write to the models alone. The click further down runs a handler, after which the
  // window copies the models into its widgets.
  form_.Question.Caption = U"три   пробела";
  form_.Answer.Text = U"42";
  form_.Second.Value = false;
  form_.First.Value = true;
  form_.Tick.Value = 1;
  form_.Hidden.Visible = true;
  Get<QPushButton>("Command1", 1)->click();
  EXPECT_EQ(Get<QLabel>("Label2")->text(), QStringLiteral("три   пробела"));
  EXPECT_EQ(Get<QLineEdit>("Text1")->text(), QStringLiteral("42"));
  EXPECT_TRUE(Get<QRadioButton>("Option1")->isChecked());
  EXPECT_FALSE(Get<QRadioButton>("Option2")->isChecked());
  EXPECT_TRUE(Get<QCheckBox>("Check1")->isChecked());
  // Text2 lies at 6360, beyond the form's width of 5850. isVisible tells whether the widget is
  // shown, not whether it falls within the window, so it is true all the same.
  EXPECT_TRUE(Get("Text2")->isVisible());
}

// Where the ink of a label ends and how many text lines it covers, as drawn.
struct Ink {
  // Both stay -1 when nothing is drawn, so a blank label is told apart from ink in the first row
  // or column.
  int right = -1;
  int bottom = -1;
};

Ink InkOf(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  // The bottom right pixel is taken as the background, so the widget needs a blank corner there;
  // that holds for a label larger than its text.
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      ink.right = std::max(ink.right, x);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST_F(WindowLayer, LabelsWrapAtWordsAndKeepRunsOfBlanks) {
  Open();
  auto* label = Get<QLabel>("Label2");  // 129 px wide, one line high
  label->resize(label->width(), 60);    // room to see a second line
  // Goes the way a real change does, through the model and a handler, then measures the label as
  // drawn.
  auto show = [&](std::u32string caption) {
    form_.Question.Caption = std::move(caption);
    Get<QPushButton>("Command1", 1)->click();
    return InkOf(*label);
  };
  const Ink single = show(U"a b");
  const Ink triple = show(U"a   b");
  EXPECT_GT(triple.right, single.right) << "the blanks were run together";
  EXPECT_EQ(triple.bottom, single.bottom);

  // Five words do not fit into 129 pixels, so the label has to break between them.
  const Ink wrapped = show(U"слово слово слово слово слово");
  EXPECT_LE(wrapped.right, label->width());
  // Half a line's height is the margin that tells a second line from letters that merely reach a
  // little lower than those in "a b".
  EXPECT_GT(wrapped.bottom, single.bottom + label->fontMetrics().height() / 2) << "not wrapped";
}

TEST_F(WindowLayer, LongStrandShowsItsNewestEndButReadsWhole) {
  Open();
  // 100000 letters and the three appended ones make the 100003 characters the accessible name is
  // checked for below.
  std::u32string strand(100000, U'Ц');
  strand += U"АТГ";
  form_.Strand.Caption = strand;
  Get<QPushButton>("Command1", 1)->click();
  auto* label = Get<QLabel>("Label3");
  EXPECT_TRUE(label->text().startsWith(QStringLiteral("\u2026")));
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("ЦАТГ")));
  // The label is 1500 / 15 = 100 pixels wide. The shortened text, its ellipsis included, has to
  // fit into that while the accessible name keeps the whole strand.
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
  EXPECT_EQ(AccessibleName(*label).size(), 100003);
  EXPECT_TRUE(AccessibleName(*label).endsWith(QStringLiteral("АТГ")));

  form_.Strand.Caption = U"ЦА";
  Get<QPushButton>("Command1", 1)->click();
  // A strand that fits is shown as it is; the ellipsis from the earlier long one must not linger.
  EXPECT_EQ(label->text(), QStringLiteral("ЦА"));
}

TEST_F(WindowLayer, TextBoxModelFollowsTypingPastingAndAssistiveTechnology) {
  Open();
  auto* edit = Get<QLineEdit>("Text1");
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("12"));
  EXPECT_EQ(form_.Answer.Text, U"12");

  QApplication::clipboard()->setText(QStringLiteral(" и ещё"));
  // Moves the cursor to the end without selecting, so the paste adds to "12" instead of replacing
  // it.
  edit->end(false);
  edit->paste();
  EXPECT_EQ(form_.Answer.Text, U"12 и ещё");

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(accessible, nullptr);
  // Replaces the whole text through the accessibility interface, without key events, so a model
  // that followed only the keyboard would still hold the old text.
  accessible->setText(QAccessible::Value, QStringLiteral("сказано"));
  EXPECT_EQ(form_.Answer.Text, U"сказано");
  EXPECT_EQ(AccessibleText(*edit), QStringLiteral("сказано"));

  // A handler's write shows once and the typing goes on from it.
  form_.Answer.Text = U"";
  Get<QPushButton>("Command1", 1)->click();
  EXPECT_EQ(edit->text(), QString());
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("7"));
  // Just "7": the text from before the handler's write must not come back with the next key.
  EXPECT_EQ(form_.Answer.Text, U"7");
}

// The entries of the menu a right click opens on the widget, as the pupil
// reads them: without the '&' of a key and the shortcut after a tab.
std::vector<QString> ContextMenuEntries(QWidget& widget) {
  QWindow* window = widget.window()->windowHandle();
  // The click goes to the native window rather than the widget, so Qt finds the target and raises
  // the context menu as it does for a real mouse. The window must already be shown, since it has
  // no handle before that.
  QTest::mouseClick(window, Qt::RightButton, {}, widget.mapTo(widget.window(), QPoint(5, 5)));
  QMenu* menu = nullptr;
  const bool opened = QTest::qWaitFor(
      [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 5000);
  EXPECT_TRUE(opened) << "no menu opened";
  std::vector<QString> entries;
  // Without a menu the loop below would follow a null pointer; the empty list makes the caller's
  // comparison fail instead.
  if (!opened) return entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries.push_back(action->text().section('\t', 0, 0).remove('&'));
  }
  // Closed before returning so that no popup stays active; the entries are already copied.
  menu->close();
  return entries;
}

// The window speaks Russian whatever the locale, and so does Qt's own menu.
TEST_F(WindowLayer, TextBoxContextMenuIsInRussian) {
  Open();
  EXPECT_EQ(ContextMenuEntries(*Get("Text1")),
            (std::vector<QString>{"Отменить действие", "Повторить действие", "Вырезать",
                                  "Копировать", "Вставить", "Удалить", "Выделить всё"}))
      << "Qt's Russian translation (qt6-translations-l10n) is not loaded";
}

// A page pasted into a box is cut at the longest answer the suite takes, so
// the box stays quick to type in; what was pasted is kept up to the cut.
TEST_F(WindowLayer, ALongPasteIsCutAtTheLongestAnswerAndStaysQuick) {
  Open();
  const qsizetype longest = static_cast<qsizetype>(quizcore::TextBox::MaxLength);
  QString page;
  // Mixes what is costly or easily damaged: right-to-left scripts, an emoji, a combining accent, a
  // control character and a direction override. It is 21 UTF-16 units long, as the emoji takes
  // two, so the loop stops after 47620 rounds at 1,000,020 units.
  const QString mixed = QStringLiteral("Жa7 שלום مرحبا \U0001F600e\u0301\u0007\u202e");
  while (page.size() < 1'000'000) page += mixed;
  auto* edit = Get<QLineEdit>("Text1");
  edit->setFocus();
  QApplication::clipboard()->setText(page);
  checks::Stopwatch pasting;
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  // repaint draws at once instead of waiting for the event loop, so the cost of drawing falls
  // inside the measured time.
  edit->repaint();
  const checks::Took pasted = pasting.Stop();
  EXPECT_FALSE(checks::OverLimit(pasted, checks::kFrozenForThisBuild)) << checks::Describe(pasted);
  EXPECT_EQ(edit->text(), page.left(longest));
  EXPECT_EQ(form_.Answer.Text, ToText(page.left(longest)));

  // The second measurement covers what a pupil meets after the paste: a handler showing the model,
  // and one more key.
  checks::Stopwatch typing;
  Get<QPushButton>("Command1", 1)->click();
  QTest::keyClick(edit, Qt::Key_Backspace);
  edit->repaint();
  const checks::Took typed = typing.Stop();
  EXPECT_FALSE(checks::OverLimit(typed, checks::kFrozenForThisBuild)) << checks::Describe(typed);
  // The model counts whole characters while QString counts UTF-16 units, so the expected text goes
  // through ToText before the sizes are compared.
  EXPECT_EQ(form_.Answer.Text.size(), ToText(page.left(longest - 1)).size());
}

TEST_F(WindowLayer, TimersRunFromTheModel) {
  Open();
  QTimer* clock = window_->Timer("Timer1");
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->isActive());

  form_.Clock.Enabled = true;
  Get<QPushButton>("Command1", 1)->click();
  EXPECT_TRUE(clock->isActive());
  EXPECT_EQ(clock->interval(), 1000);
  EXPECT_EQ(clock->timerType(), Qt::PreciseTimer);
  // Runs the tick directly, which spares the test a wait of 1000 milliseconds.
  window_->Tick("Timer1");
  EXPECT_EQ(form_.Calls.back(), "Clock");

  form_.Clock.Enabled = false;
  Get<QPushButton>("Command1", 1)->click();
  EXPECT_FALSE(clock->isActive());
  QTest::qWait(300);
  form_.Clock.Enabled = true;  // enabling again starts a whole new interval
  Get<QPushButton>("Command1", 1)->click();
  // A timer that counted on through the 300 milliseconds it was off would have at most 700 left.
  // More than 900 means a new start, with 100 to spare for a slow machine.
  EXPECT_GT(clock->remainingTime(), 900);
  form_.Clock.Enabled = false;
  Get<QPushButton>("Command1", 1)->click();
  // The clicks and the earlier tick have left entries, which must go before the check that nothing
  // was added.
  form_.Calls.clear();
  window_->Tick("Timer1");  // a stopped timer does not tick
  EXPECT_TRUE(form_.Calls.empty());
}

TEST_F(WindowLayer, IntervalOneTicksOnceAssoonAsIdle) {
  // Set before opening, so the timer has to start from the model's first showing, without a
  // handler running first.
  form_.Soon.Enabled = true;
  Open();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return std::count(form_.Calls.begin(), form_.Calls.end(), "Soon") == 1; }, 1000));
  // 50 milliseconds would be enough for many more ticks at an interval of 1, had the handler's
  // change to the model not stopped the timer.
  QTest::qWait(50);
  EXPECT_EQ(std::count(form_.Calls.begin(), form_.Calls.end(), "Soon"), 1);
  EXPECT_FALSE(window_->Timer("Timer2")->isActive());
}

// The stored fonts are Windows fonts: each must resolve to an installed font
// with Cyrillic, or captions would be drawn in whatever fontconfig falls back to.
TEST(StoredFonts, MapToInstalledFontsWithCyrillic) {
  struct Case {
    Font stored;
    QString family;
  };
  const std::vector<Case> cases = {
      {DefaultFont(), "Liberation Sans"},
      {{.Name = "MS Sans Serif", .Points = 12}, "Liberation Sans"},
      {{.Name = "MS Sans Serif", .Points = 18}, "Liberation Sans"},
      {{.Name = "Palatino Linotype", .Points = 21.75}, "P052"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.Name + " " + std::to_string(c.stored.Points));
    const QFont font = ToQFont(c.stored);
    // QFont only repeats the family asked for; QFontInfo reports the one actually found.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family().section(QStringLiteral(" ["), 0, 0), c.family);  // no foundry
    // At 96 dots per inch a pixel is 0.75 points, so rounding to the nearest whole pixel moves a
    // size by at most 0.375.
    EXPECT_NEAR(resolved.pointSizeF(), c.stored.Points, 0.5);  // whole pixels on screen
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'Ж'));
  }
}

// A picture is drawn by its row for the screen's device pixel ratio, once,
// and shown at its natural size in a single border. The build runs this at
// QT_SCALE_FACTOR 1.5 and 2 too.
TEST(DrawnControls, PictureDrawnForTheScreensRatioAtItsNaturalSize) {
  constexpr std::uint32_t kDarkGreen = 0xFF008000;
  // Shared between the test and the drawing function, which notes here the ratio it is asked for
  // at each call.
  const auto askedFor = std::make_shared<std::vector<double>>();
  const Table table{
      .Window = {.Caption = U"Рисунки", .ClientWidth = 4500, .ClientHeight = 3600},
      .Controls = {ImageRow{.Name = "Image1",
                            .At = {.Left = 120, .Top = 120, .Width = 2040, .Height = 2910},
                            .Draw = checks::SolidPicture(132, 190, kDarkGreen, askedFor),
                            .AccessibleName = U"Треугольник",
                            .AccessibleDescription = U"Зелёный прямоугольник"}}};
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));

  auto* image = qobject_cast<QLabel*>(window.Widget("Image1"));
  ASSERT_NE(image, nullptr);
  const double ratio = window.devicePixelRatioF();
  // Comparing the whole list checks the number of calls too: a second drawing would add a second
  // entry.
  EXPECT_EQ(*askedFor, std::vector<double>{ratio});
  const QPixmap pixmap = image->pixmap();
  EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
  // At a ratio of 1.5 the picture is 198 by 285 device pixels, yet still 132 by 190 in the
  // window's own units.
  EXPECT_EQ(pixmap.size(), QSize(std::lround(132 * ratio), std::lround(190 * ratio)));
  EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(132, 190));
  // 2040 by 2910 twips are 136 by 194 pixels, four more each way than the picture, which leaves
  // room for the border.
  EXPECT_EQ(GeometryInTwips(*image), QRect(120, 120, 2040, 2910));
  EXPECT_EQ(checks::AccessibleName(*image), QStringLiteral("Треугольник"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description),
            QStringLiteral("Зелёный прямоугольник"));
  const QImage shown = image->grab().toImage();
  EXPECT_EQ(shown.devicePixelRatio(), ratio);
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkGreen));
}

// Pixels that do not fill the size they give show no picture, rather than
// reading past their end.
TEST(DrawnControls, PictureOfTooFewPixelsShowsNothing) {
  const Table table{
      .Window = {.Caption = U"Рисунки", .ClientWidth = 4500, .ClientHeight = 3600},
      .Controls = {ImageRow{.Name = "Image1",
                            .At = {.Left = 120, .Top = 120, .Width = 2040, .Height = 2910},
                            .Draw = [](double) {
                              // Claims 132 * 190 = 25080 pixels but supplies two.
                              return DrawnPicture{.Width = 132, .Height = 190, .Pixels{7, 7}};
                            }}}};
  FormWindow window(table);
  auto* image = qobject_cast<QLabel*>(window.Widget("Image1"));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->pixmap().isNull());
}

// The window icon takes the bare pictures the build drew, each as large as
// its name says; any other file in the folder is left out.
TEST(WindowIcon, TakesEachBarePictureThatFillsItsSize) {
  constexpr std::uint32_t kBlue = 0xFF336699;
  const auto pixels = [](int count, std::uint32_t argb) {
    const std::vector<std::uint32_t> all(static_cast<std::size_t>(count), argb);
    // The bytes are laid out in the machine's own order, four to a pixel. QByteArray copies them,
    // so the vector may go when the lambda returns.
    return QByteArray(reinterpret_cast<const char*>(all.data()),
                      static_cast<qsizetype>(all.size() * sizeof(argb)));
  };
  struct Picture {
    const char* name;
    QByteArray pixels;
  };
  // The 24 picture holds 575 pixels where 576 are needed. The empty file named 0 does match its
  // size, so it has to be refused for the size itself.
  const std::vector<Picture> pictures = {
      {"16.argb", pixels(16 * 16, kBlue)},      {"48.argb", pixels(48 * 48, kBlue)},
      {"24.argb", pixels(24 * 24 - 1, kBlue)},  // short of its size
      {"32.png", pixels(32 * 32, kBlue)},       // not bare pixels
      {"big.argb", pixels(64 * 64, kBlue)},     // no size
      {"0.argb", QByteArray()},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const Picture& picture : pictures) {
    // The file is closed at the end of each round, which writes out its contents before WindowIcon
    // reads the folder.
    QFile file(folder.filePath(QString::fromLatin1(picture.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(picture.pixels), picture.pixels.size());
  }
  const QIcon icon = WindowIcon(folder.path());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
  EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().pixel(20, 20), kBlue);
  // A folder that does not exist gives an empty icon, not an error.
  EXPECT_TRUE(WindowIcon(folder.filePath("none")).isNull());
}

// A line is drawn on the form from its first point to its second.
TEST(DrawnControls, LineBetweenItsPoints) {
  const Table table{
      .Window = {.Caption = U"Рисунки", .ClientWidth = 4500, .ClientHeight = 3600},
      .Controls = {LineRow{.Name = "Line1", .X1 = 2400, .Y1 = 300, .X2 = 3000, .Y2 = 1200}}};
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));

  QWidget* line = window.Widget("Line1");
  ASSERT_NE(line, nullptr);
  const QImage drawn = line->grab().toImage();
  const QColor ink = line->palette().color(QPalette::WindowText);
  // The line runs 40 pixels right and 60 down, so it must touch the top left and bottom right
  // corners of its widget. The top right corner stays clear, which rules out a filled box or the
  // other diagonal.
  EXPECT_EQ(drawn.pixelColor(0, 0), ink);
  EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), ink);
  EXPECT_NE(drawn.pixelColor(drawn.width() - 1, 0), ink);
}

// A frame's border line starts a little below its top, its caption set into
// the line near the left; the controls inside keep the application's own
// style, so nothing is matched for each of them as a style sheet would be.
TEST_F(WindowLayer, FrameSetsItsCaptionIntoItsBorderAndLeavesItsControlsTheirStyle) {
  Open();
  auto* frame = Get<QGroupBox>("Frame1");
  ASSERT_NE(frame, nullptr);
  const QImage drawn = frame->grab().toImage();
  const double ratio = drawn.devicePixelRatio();
  const QColor border = frame->palette().color(QPalette::Mid);
  // Takes positions in the widget's own units and scales them to the grabbed image, which is
  // larger on a scaled screen.
  const auto at = [&](int x, int y) {
    return drawn.pixelColor(std::lround(x * ratio), std::lround(y * ratio));
  };
  const QFontMetrics metrics(frame->font());
  const int captionLeft = 6;
  // The gap for the caption runs from 6 to the text's width plus 8 beyond that, so it follows the
  // font instead of being a fixed size.
  const int captionRight = captionLeft + metrics.horizontalAdvance(frame->title()) + 8;
  const int right = frame->width() - 1;
  const int bottom = frame->height() - 1;
  // With the frame at 265 by 57 pixels, right is 264 and bottom 56. The points cover the top line
  // on both sides of the caption, the two sides and the bottom.
  for (const QPoint line : {QPoint(0, 6), QPoint(3, 6), QPoint(captionRight + 1, 6),
                            QPoint(right, 6), QPoint(0, bottom / 2), QPoint(right, bottom / 2),
                            QPoint(0, bottom), QPoint(right / 2, bottom)}) {
    SCOPED_TRACE(::testing::PrintToString(std::pair(line.x(), line.y())));
    EXPECT_EQ(at(line.x(), line.y()).rgb(), border.rgb());
  }
  for (int x = captionLeft + 1; x < captionRight; ++x) EXPECT_NE(at(x, 6).rgb(), border.rgb()) << x;
  // Above the line at height 6 no border may show, nor just inside the bottom edge, so the frame
  // is an outline and not a filled area.
  EXPECT_NE(at(0, 4).rgb(), border.rgb());
  EXPECT_NE(at(right / 2, bottom - 2).rgb(), border.rgb());
  // The caption's letters stand in the gap of the line.
  int ink = 0;
  // Counts dark pixels in the gap; the earlier check shows that the line is broken there, and this
  // one that letters fill the break.
  for (int x = captionLeft; x < captionRight; ++x) {
    for (int y = 0; y < metrics.height(); ++y) ink += at(x, y).lightness() < 128;
  }
  EXPECT_GT(ink, 10);
  for (const char* control : {"Option1", "Option2"}) {
    EXPECT_EQ(Get(control)->style(), QApplication::style()) << control;
  }
}

TEST_F(WindowLayer, ScreenReadersGetRolesAndCaptions) {
  Open();
  struct Case {
    std::string name;
    int index;
    QAccessible::Role role;
    QString accessibleName;
  };
  // Text1's row gives "Ответ" as its own name, but the caption of Label2 takes precedence, hence
  // the colon. Text2 names no label and is called by its own name.
  const std::vector<Case> cases = {
      {"Label1", -1, QAccessible::StaticText, "Время :"},
      {"Frame1", -1, QAccessible::Grouping, "Проверка"},
      {"Option2", -1, QAccessible::RadioButton, "Второй"},
      {"Command1", 0, QAccessible::Button, "Начать"},
      {"Check1", -1, QAccessible::CheckBox, "Флажок"},
      {"Text1", -1, QAccessible::EditableText, "Ответ:"},  // asked by Label2
      {"Text2", -1, QAccessible::EditableText, "Счёт"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AccessibleRole(*Get(c.name, c.index)), c.role);
    EXPECT_EQ(AccessibleName(*Get(c.name, c.index)), c.accessibleName);
  }
  // The window is announced as a window, by its title.
  EXPECT_EQ(AccessibleRole(*window_), QAccessible::Window);
  EXPECT_EQ(AccessibleName(*window_), QStringLiteral("Проба"));
  // A box asked by a label whose caption changes is called by the new caption,
  // and by its own name while the label is empty.
  const auto nameAfterShowing = [&](std::u32string caption) {
    form_.Question.Caption = std::move(caption);
    Get<QPushButton>("Command1", 1)->click();
    return AccessibleName(*Get("Text1"));
  };
  EXPECT_EQ(nameAfterShowing(U"Сколько?"), QStringLiteral("Сколько?"));
  EXPECT_EQ(nameAfterShowing(U""), QStringLiteral("Ответ"));
  // Blanks are kept, the leading one included: the name is the caption exactly as written.
  EXPECT_EQ(nameAfterShowing(U" 3 X 7="), QStringLiteral(" 3 X 7="));
}

}  // namespace
}  // namespace quizcore::window
