// The window audits on small tables of their own: a sound window passes, and
// each fault they exist for is found and named.
#include "audits.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "form_window_test.h"
#include "solid_picture.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

using checks::AccessibilityProblems;
using checks::FitProblems;
using checks::PlacementProblems;

constexpr std::uint32_t kDarkGreen = 0xFF008000;

// The table's rows point into this form, so it must outlive the window opened on it. Its two text
// boxes get their names in different ways: Answer through the label Label1, Named through a name
// on its own row. That lets a test take away one name without touching the other.
struct SoundForm {
  quizcore::TextBox Answer;
  quizcore::TextBox Named;
  quizcore::CheckBox Tick;
  quizcore::OptionButton Choice{.Value = true};
};

// Every kind of control, with a line on the form and in a frame, a picture
// that carries meaning and one that only draws. The frame and the button mark
// a key with '&', which a screen reader does not read.
// clang-format off
Table SoundTable(SoundForm& f, const std::function<DrawnPicture(double)>& picture) {
  // Places and sizes are in twips, 15 to a pixel at a ratio of 1, and a control in Frame1 is
  // placed from the frame's corner, not the window's. Label1 at Left 120, Top 360 thus stands 8
  // pixels right of that corner and 24 below it.
  return Table{
      .Window = {.Caption = U"Проба", .ClientWidth = 7200, .ClientHeight = 4500},
      .Controls = {
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 120, .Width = 3975, .Height = 1455},
                   .Caption = U"&Задача", .TabIndex = 0},
          LabelRow{.Name = "Label1", .Container = "Frame1",
                   .At = {.Left = 120, .Top = 360, .Width = 1215, .Height = 255},
                   .Caption = U"Ответ:", .TabIndex = 1},
          TextBoxRow{.Name = "Text1", .Container = "Frame1",
                     .At = {.Left = 1440, .Top = 360, .Width = 1215, .Height = 285},
                     .TabIndex = 2, .Model = &f.Answer, .NamedBy = "Label1"},
          LineRow{.Name = "Line1", .Container = "Frame1", .X1 = 120, .Y1 = 900, .X2 = 3000, .Y2 = 900},
          CheckBoxRow{.Name = "Check1", .Container = "Frame1",
                      .At = {.Left = 120, .Top = 1080, .Width = 1935, .Height = 255},
                      .Caption = U"Решена", .TabIndex = 3, .Model = &f.Tick},
          OptionButtonRow{.Name = "Option1", .At = {.Left = 120, .Top = 1680, .Width = 1935, .Height = 255},
                          .Caption = U"Первый", .TabIndex = 4, .Model = &f.Choice},
          TextBoxRow{.Name = "Text2", .At = {.Left = 120, .Top = 2040, .Width = 1215, .Height = 285},
                     .TabIndex = 5, .Model = &f.Named, .AccessibleName = U"Счёт"},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 2520, .Width = 1215, .Height = 375},
                           .Caption = U"&Пуск", .TabIndex = 6},
          LineRow{.Name = "Line2", .X1 = 120, .Y1 = 3120, .X2 = 1800, .Y2 = 4200},
          ImageRow{.Name = "Image1", .At = {.Left = 4320, .Top = 120, .Width = 1200, .Height = 1200},
                   .Draw = picture, .AccessibleName = U"Треугольник"},
          ImageRow{.Name = "Image2", .At = {.Left = 4320, .Top = 1440, .Width = 1200, .Height = 1200},
                   .Draw = picture},
      }};
}
// clang-format on

Table WindowTable(SoundForm& f) { return SoundTable(f, checks::SolidPicture(60, 60, kDarkGreen)); }

// Open stores a test's edit and reopens the window; EditTable then applies the edit to the table.
// Tests change one row of a table that is otherwise sound, so a problem found can be traced to
// that change.
class WindowAudits : public checks::FormWindowTest<SoundForm> {
 public:
  // Each test opens the window itself, once or once a case.
  void SetUp() override {}

  // The sound table, changed by `edit`, as a window on screen.
  FormWindow& Open(const std::function<void(Table&)>& edit = {}) {
    // Stored even when empty, so a plain Open() drops the edit of an earlier case and shows the
    // sound table again.
    edit_ = edit;
    Reopen();
    // Throwing here lets the tests take a reference without checking it. Take a fresh one from
    // each Open rather than keep one over a reopening.
    if (!window_) throw std::logic_error("the sound table did not open");
    return *window_;
  }

  void EditTable(Table& table) override {
    // Calling an empty std::function throws, so a window opened without an edit must skip it.
    if (edit_) edit_(table);
  }

  // Finds a row by its kind and name together; a name held by a row of another kind counts as
  // missing and throws. It searches table_, not the table an edit is handed, so edits that use it
  // rely on table_ being the table under edit.
  template <typename R>
  R& RowNamed(const std::string& name) {
    for (Row& row : table_.Controls) {
      if (auto* r = std::get_if<R>(&row); r && r->Name == name) return *r;
    }
    throw std::logic_error(name + " is not a row of this kind");
  }

  // Stays set after the window has opened. What its lambda captured by reference must live for as
  // long as the edit can still be called.
  std::function<void(Table&)> edit_;
};

// The problems of a list that start with `control`.
std::vector<std::string> Of(const std::vector<std::string>& problems, const std::string& control) {
  std::vector<std::string> found;
  // The colon belongs to the match: without it "Text1" would also take in the problems of a
  // control named "Text10". Order is kept, so found[0] is the control's first problem.
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(found),
               [&](const std::string& p) { return p.rfind(control + ":", 0) == 0; });
  return found;
}

// The other tests lean on this one: a fault shows what its edit did only if the unedited table has
// no problems. Comparing with an empty list, rather than asking for emptiness, prints the problems
// on failure.
TEST_F(WindowAudits, SoundWindowPassesEveryAudit) {
  FormWindow& window = Open();
  EXPECT_EQ(AccessibilityProblems(window), std::vector<std::string>{});
  EXPECT_EQ(FitProblems(window), std::vector<std::string>{});
  EXPECT_EQ(PlacementProblems(table_, window, window.devicePixelRatioF()),
            std::vector<std::string>{});
}

// Lines and pictures without a name are drawing only: a screen reader walking
// the window, or a frame, meets the controls and the named picture alone.
TEST_F(WindowAudits, DrawingStaysOutOfTheScreenReadersTree) {
  FormWindow& window = Open();
  std::vector<QString> met;
  // A std::function because the lambda has to call itself. Each step down is also checked upwards,
  // by index and by parent. A null child ends the walk of that node only, since the assertion
  // returns from the lambda and not from the test.
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(node->indexOfChild(child), i);
      EXPECT_EQ(child->parent()->object(), node->object());
      met.push_back(child->object()->objectName());
      walk(child);
    }
  };
  walk(QAccessible::queryAccessibleInterface(&window));
  // Sorted because the order of the controls is not under test. Of the table's eleven rows, eight
  // are met: Line1, Line2 and the unnamed Image2 are left out.
  std::sort(met.begin(), met.end());
  EXPECT_EQ(met, (std::vector<QString>{"Check1", "Command1", "Frame1", "Image1", "Label1",
                                       "Option1", "Text1", "Text2"}));
  // What lies under a point is a control, never a line drawn over it.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.Widget("Frame1"));
  // The line's widget is one pixel high, so y = 0 is its only row. In the frame the point is (13,
  // 60), below Label1 and Text1, which end by 43, and above Check1, which starts at 72, so no
  // control can answer for it.
  const QPoint onLine = window.Widget("Line1")->mapToGlobal(QPoint(5, 0));
  EXPECT_EQ(frame->childAt(onLine.x(), onLine.y()), nullptr);
}

TEST_F(WindowAudits, ScreenReaderAuditNamesEachFault) {
  struct Case {
    const char* fault;
    std::function<void(WindowAudits&, Table&)> edit;
    std::string control;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"a box no label asks for and without a name",
       [](WindowAudits& t, Table&) { t.RowNamed<TextBoxRow>("Text2").AccessibleName.clear(); },
       "Text2", "Text2: a text box read as \"\", which is no Russian name"},
      {"a box named in Latin letters",
       [](WindowAudits& t, Table&) { t.RowNamed<TextBoxRow>("Text2").AccessibleName = U"a + b ="; },
       "Text2", "Text2: a text box read as \"a + b =\", which is no Russian name"},
      {"a button whose caption has no Russian letter",
       [](WindowAudits& t, Table&) { t.RowNamed<CommandButtonRow>("Command1").Caption = U"OK"; },
       "Command1", "Command1: a button read as \"OK\", which is no Russian name"},
      {"a named picture without a Russian name",
       [](WindowAudits& t, Table&) { t.RowNamed<ImageRow>("Image1").AccessibleName = U"ABC"; },
       "Image1", "Image1: a picture read as \"ABC\", which is no Russian name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // The edit holds the case by reference, which is sound because it is applied while the window
    // opens and the next Open replaces it.
    FormWindow& window = Open([&](Table& table) { c.edit(*this, table); });
    // The whole list is compared, so a fault reported twice, or with a second problem on the same
    // control, fails too. Problems of other controls are filtered out.
    EXPECT_EQ(Of(AccessibilityProblems(window), c.control), std::vector<std::string>{c.problem});
  }
  // A disabled or hidden control is not reached by the keyboard: it needs no name.
  FormWindow& window = Open([&](Table&) { RowNamed<TextBoxRow>("Text2").AccessibleName.clear(); });
  // The model and the widget are both hidden by hand, so they agree on what is shown whichever of
  // them is asked.
  form_.Named.Visible = false;
  window.Widget("Text2")->setVisible(false);
  EXPECT_EQ(Of(AccessibilityProblems(window), "Text2"), std::vector<std::string>{});
}

TEST_F(WindowAudits, FitAuditFindsCaptionsTheirBoxesCut) {
  // 28 characters, far more than fit in Command1's 81 pixels or in the 129 of Check1 and Option1.
  // Frame1 is 265 pixels wide, so its case repeats the text three times. The edits capture it by
  // reference.
  const std::u32string wide = U"Очень длинная надпись кнопки";
  struct Case {
    const char* fault;
    std::function<void(WindowAudits&)> edit;
    std::string control;
    std::string what;
  };
  const std::vector<Case> cases = {
      {"a button caption wider than the button",
       [&](WindowAudits& t) { t.RowNamed<CommandButtonRow>("Command1").Caption = wide; },
       "Command1", "its caption"},
      {"a check box caption wider than the room beside its indicator",
       [&](WindowAudits& t) { t.RowNamed<CheckBoxRow>("Check1").Caption = wide; }, "Check1",
       "its caption beside the indicator"},
      {"an option caption wider than the room beside its indicator",
       [&](WindowAudits& t) { t.RowNamed<OptionButtonRow>("Option1").Caption = wide; }, "Option1",
       "its caption beside the indicator"},
      {"a frame title longer than the frame",
       [&](WindowAudits& t) { t.RowNamed<FrameRow>("Frame1").Caption = wide + wide + wide; },
       "Frame1", "its title"},
      {"a label whose words need more lines than its box holds, condensed as far as it goes",
       [&](WindowAudits& t) { t.RowNamed<LabelRow>("Label1").Caption = wide + U" " + wide; },
       "Label1", "shows "},
      {"a text box lower than a line of its font",
       [&](WindowAudits& t) { t.RowNamed<TextBoxRow>("Text2").At.Height = 150; }, "Text2",
       "a line of its font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    FormWindow& window = Open([&](Table&) { c.edit(*this); });
    const std::vector<std::string> found = Of(FitProblems(window), c.control);
    // Must stop the case here, since found[0] of an empty list is undefined.
    ASSERT_FALSE(found.empty());
    // Only the start of the first problem is compared, so the rest of its wording can change
    // without breaking the test.
    EXPECT_EQ(found[0].rfind(c.control + ": " + c.what, 0), 0u) << found[0];
  }
}

// What a label draws is read line by line against its caption; each fault is
// put on the label behind the window's back.
TEST_F(WindowAudits, FitAuditReadsEachLineALabelDraws) {
  // The character that parts the drawn lines in the label's text.
  const QString breakAt(QChar::LineSeparator);
  struct Case {
    const char* drawn;
    std::u32string caption;
    QString shown;
    std::string problem;  // the start of the one problem; empty when it fits
  };
  // Label1 is 81 by 17 pixels, too low for two lines, as the third case shows. The later cases
  // with a misplaced break are still expected to give one problem, the break itself. A lone word
  // may be cut because it has no blank to break at, while two words on one line could have been
  // broken. In the case of the missing end, "Ответ: " is 7 characters and "Ответ: да" is 9.
  const std::vector<Case> cases = {
      {"a lone word wider than the box, cut at its right edge", U"Дезоксирибонуклеиновая",
       "Дезоксирибонуклеиновая", ""},
      {"a number wider than the box, cut at its right edge", U"8,33333333333333",
       "8,33333333333333", ""},
      {"two lines broken at a blank", U"Ответ: да", "Ответ: " + breakAt + "да",
       "Label1: its 2 lines need "},
      {"a number broken after its comma", U"8,33333333333333", "8," + breakAt + "33333333333333",
       "Label1: line 1 \"8,\" breaks a word"},
      {"two words wider than the box on one line", U"Дезоксирибонуклеиновая кислота",
       "Дезоксирибонуклеиновая кислота",
       "Label1: its line 1 \"Дезоксирибонуклеиновая кислота\" needs "},
      {"the end of the caption left out", U"Ответ: да", "Ответ: ", "Label1: shows 7 of the 9"},
      {"blanks moved to the start of the next line", U"Ответ:  да", "Ответ:" + breakAt + "  да",
       "Label1: the blanks after line 1 start the next line"},
      {"another text", U"Ответ", "Отвёт", "Label1: line 1 \"Отвёт\" is not its caption's text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    FormWindow& window = Open([&](Table&) { RowNamed<LabelRow>("Label1").Caption = c.caption; });
    // Replaces the drawn text alone and leaves the caption from the row as it was, so the two can
    // disagree.
    qobject_cast<QLabel*>(window.Widget("Label1"))->setText(c.shown);
    const std::vector<std::string> found = Of(FitProblems(window), "Label1");
    // Every string starts with an empty one, so the prefix check below would accept any problem
    // here; a fitting case needs its own comparison.
    if (c.problem.empty()) {
      EXPECT_EQ(found, std::vector<std::string>{});
    } else {
      ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
      EXPECT_EQ(found[0].rfind(c.problem, 0), 0u) << found[0];
    }
  }
}

// Hidden controls are not on the screen: only what shows must fit.
TEST_F(WindowAudits, FitAuditPassesOverHiddenControls) {
  FormWindow& window = Open([&](Table&) {
    RowNamed<CommandButtonRow>("Command1").Caption = U"Очень длинная надпись кнопки";
  });
  // Shows that the caption is a fault while the button is visible, so the empty list afterwards
  // can only come from hiding it.
  EXPECT_EQ(Of(FitProblems(window), "Command1").size(), 1u);
  window.Widget("Command1")->hide();
  EXPECT_EQ(Of(FitProblems(window), "Command1"), std::vector<std::string>{});
}

TEST_F(WindowAudits, PlacementAuditFindsWhatLeftItsTableBox) {
  FormWindow& window = Open();
  // Line1 belongs to Frame1, so this is the frame's corner and is reported as +0+0.
  window.Widget("Line1")->move(0, 0);
  window.Widget("Command1")->resize(10, 10);
  // Boxes read as width x height + left + top in pixels. For Command1, 1215x375 twips at 120, 2520
  // give 81x25+8+168. Line1 runs from 120 to 3000, which is 192 pixels, and counts both end pixels
  // to make 193. The resized button keeps its place and the moved line its size.
  EXPECT_EQ(PlacementProblems(table_, window, window.devicePixelRatioF()),
            (std::vector<std::string>{"Line1: at 193x1+0+0, its table box is 193x1+8+60",
                                      "Command1: at 10x10+8+168, its table box is 81x25+8+168"}));
  // Asked for twice the real ratio, the audit must put the window's own mismatch first, ahead of
  // the two controls that are still out of place.
  EXPECT_EQ(PlacementProblems(table_, window, 2 * window.devicePixelRatioF())
                .front()
                .rfind("the window is drawn at ", 0),
            0u);
}

TEST_F(WindowAudits, PictureLargerThanItsBoxIsFound) {
  FormWindow& window = Open([&](Table&) {
    RowNamed<ImageRow>("Image1").Draw = checks::SolidPicture(200, 200, kDarkGreen);
  });
  // Image1's 1200 twips are 80 pixels, but the room for its picture is 78, two less. The sound
  // table's picture of 60 fits.
  EXPECT_EQ(Of(PlacementProblems(table_, window, window.devicePixelRatioF()), "Image1"),
            std::vector<std::string>{
                "Image1: its picture of 200.0x200.0 px does not fit its box's 78x78"});
}

// A screen of another ratio than the picture was drawn for scales it on the
// way, and the audit hears of it.
TEST_F(WindowAudits, PictureDrawnForAnotherRatioIsFound) {
  FormWindow& window = Open();
  auto* image = qobject_cast<QLabel*>(window.Widget("Image1"));
  ASSERT_NE(image, nullptr);
  // Read before the change, so that the problem found below is known to come from the new ratio.
  EXPECT_EQ(Of(PlacementProblems(table_, window, window.devicePixelRatioF()), "Image1"),
            std::vector<std::string>{});
  ASSERT_EQ(image->devicePixelRatioF(), 1.0);  // the offscreen screen's
  // This is a copy: changing its ratio does nothing to the label until it is set back. At a ratio
  // of 3 the 60 pixels take up only 20, so the picture still fits its box and the ratio is the one
  // problem left to report.
  QPixmap stale = image->pixmap();
  stale.setDevicePixelRatio(3);
  image->setPixmap(stale);
  EXPECT_EQ(Of(PlacementProblems(table_, window, window.devicePixelRatioF()), "Image1"),
            std::vector<std::string>{
                "Image1: its picture is drawn for a pixel ratio of 3.0, its screen's is 1.0"});
}

}  // namespace
}  // namespace quizcore::window
