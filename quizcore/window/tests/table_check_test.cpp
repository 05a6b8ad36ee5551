// What a control table may say: the compiler refuses a row bound to a model of
// another kind, and the table check names each row that breaks the rules the
// compiler cannot see.
#include "table_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quizcore::window {
namespace {

// A row of kind R takes a model of kind M.
template <typename R, typename M>
concept Binds = requires(M* model) {
  // No row is built here: the requires expression asks whether this initialiser would compile.
  // With a pointer to an unrelated model it would not, and Binds is then false rather than a
  // compile error.
  R{.Model = model};
};

static_assert(Binds<LabelRow, quizcore::Label>);
static_assert(Binds<TextBoxRow, quizcore::TextBox>);
static_assert(Binds<CommandButtonRow, quizcore::CommandButton>);
static_assert(Binds<CheckBoxRow, quizcore::CheckBox>);
static_assert(Binds<OptionButtonRow, quizcore::OptionButton>);
static_assert(Binds<FrameRow, quizcore::Frame>);
static_assert(Binds<TimerRow, quizcore::Timer>);

static_assert(!Binds<CommandButtonRow, quizcore::Label>);
static_assert(!Binds<LabelRow, quizcore::TextBox>);
static_assert(!Binds<TextBoxRow, quizcore::Label>);
// A check box and an option button both carry a Value, but a pointer to one does not convert to a
// pointer to the other, so the type of the row's Model is what turns the wrong one away.
static_assert(!Binds<CheckBoxRow, quizcore::OptionButton>);
static_assert(!Binds<OptionButtonRow, quizcore::CheckBox>);
static_assert(!Binds<FrameRow, quizcore::CommandButton>);
static_assert(!Binds<TimerRow, quizcore::Frame>);

// Lines and pictures hold no state a handler reads.
template <typename R>
concept HasModel = requires(R row) {
  // Naming the member is enough: for a row type without it the expression does not compile, and
  // HasModel is false.
  row.Model;
};
static_assert(!HasModel<LineRow>);
static_assert(!HasModel<ImageRow>);

// The rows hold bare pointers into this struct, so it has to outlive them and the tables made of
// them.
struct Models {
  quizcore::Label label;
  quizcore::TextBox box;
  // Its row, Text1(1), starts at 5000 on a form 3000 wide. The check accepts that because the box
  // is not shown; the shown Check1 moved to 3000 is reported.
  quizcore::TextBox hidden{.Visible = false};
  quizcore::CheckBox tick;
  quizcore::Timer timer;
};

// A sound table of a 3000 × 2000 twip form with one frame.
std::vector<Row> SoundRows(Models& m) {
  // The tests reach rows by their place in this list: 0 Frame1, 1 Label1, 2 Text1(0), 4 Label2, 5
  // Check1, 6 Line1, 7 Timer1, 8 Image1. Inserting or moving a row shifts those places, and
  // std::get throws when it meets another kind. Two rows sit at the edge of what is allowed: Line1
  // ends at 1500, 900, the full size of its frame, and Label2 is 9000 wide but starts inside the
  // form.
  return {
      FrameRow{.Name = "Frame1",
               .At = {.Left = 100, .Top = 100, .Width = 1500, .Height = 900},
               .Caption = U"Рамка",
               .TabIndex = 0},
      LabelRow{.Name = "Label1",
               .Container = "Frame1",
               .At = {.Left = 100, .Top = 100, .Width = 1300, .Height = 255},
               .Caption = U"Вопрос",
               .TabIndex = 1},
      TextBoxRow{.Name = "Text1",
                 .Index = 0,
                 .Container = "Frame1",
                 .At = {.Left = 100, .Top = 400, .Width = 1300, .Height = 285},
                 .TabIndex = 2,
                 .Model = &m.box,
                 .NamedBy = "Label1"},
      TextBoxRow{.Name = "Text1",
                 .Index = 1,
                 .At = {.Left = 5000, .Top = 100, .Width = 500, .Height = 285},
                 .TabIndex = 3,
                 .Model = &m.hidden},
      LabelRow{.Name = "Label2",
               .At = {.Left = 100, .Top = 1500, .Width = 9000, .Height = 255},
               .TabIndex = 4,
               .Model = &m.label,
               .ScrollsWith = "Text1(0)"},
      CheckBoxRow{.Name = "Check1",
                  .At = {.Left = 1800, .Top = 100, .Width = 900, .Height = 255},
                  .Caption = U"Да",
                  .TabIndex = 5,
                  .Model = &m.tick},
      LineRow{.Name = "Line1", .Container = "Frame1", .X1 = 0, .Y1 = 0, .X2 = 1500, .Y2 = 900},
      TimerRow{.Name = "Timer1", .Model = &m.timer},
      ImageRow{.Name = "Image1",
               .At = {.Left = 1800, .Top = 600, .Width = 900, .Height = 900},
               .Draw = [](double) { return DrawnPicture{}; }},
  };
}

// Takes the rows by value, so a caller that passes a named vector keeps its own copy and can build
// a second table from it.
Table TableOf(std::vector<Row> rows) {
  return {.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 2000},
          .Controls = std::move(rows)};
}

TEST(TableCheck, FindsNothingInASoundTable) {
  Models m;
  EXPECT_EQ(TableProblems(TableOf(SoundRows(m))), std::vector<std::string>{});
  EXPECT_NO_THROW(CheckTable(TableOf(SoundRows(m))));
}

TEST(TableCheck, NamesTheRowOfEachFault) {
  struct Case {
    std::string fault;
    // The models are passed along because one fault, a caption with two owners, needs a model to
    // point the row at.
    std::function<void(std::vector<Row>&, Models&)> spoil;
    std::string problem;
  };
  // Both helpers return a reference into the case's own vector, so a change reaches the row
  // itself. They rely on the order set in SoundRows.
  auto label = [](std::vector<Row>& rows) -> LabelRow& { return std::get<LabelRow>(rows[1]); };
  auto box = [](std::vector<Row>& rows) -> TextBoxRow& { return std::get<TextBoxRow>(rows[2]); };
  // Several cases go just over a limit. Text1(0) starts at 100, so a width of 1401 ends at 1501 in
  // a frame 1500 wide. The form is 3000 wide, so a left edge of 3000 is already outside. Changing
  // TabIndex 5 to 7 leaves 0 to 4 and 7, and the message names the missing 5.
  const std::vector<Case> cases = {
      {"a name twice", [](auto& rows, auto&) { std::get<LabelRow>(rows[4]).Name = "Label1"; },
       "Label1 is listed twice"},
      {"an unknown container", [&](auto& rows, auto&) { label(rows).Container = "Frame9"; },
       "Label1 is in \"Frame9\", which is no frame listed above it"},
      {"a container listed after its control",
       [](auto& rows, auto&) { std::swap(rows[0], rows[1]); },
       "Label1 is in \"Frame1\", which is no frame listed above it"},
      {"a tab index twice", [](auto& rows, auto&) { std::get<CheckBoxRow>(rows[5]).TabIndex = 4; },
       "Check1 has TabIndex 4, as Label2"},
      {"a gap in the tab indexes",
       [](auto& rows, auto&) { std::get<CheckBoxRow>(rows[5]).TabIndex = 7; },
       "Check1 TabIndex 7 leaves a gap: 5 is missing"},
      {"a focusable control without a tab index",
       [](auto& rows, auto&) { std::get<CheckBoxRow>(rows[5]).TabIndex = -1; },
       "Check1 has no TabIndex"},
      {"a control reaching out of its frame", [&](auto& rows, auto&) { box(rows).At.Width = 1401; },
       "Text1(0) does not lie inside the client area of Frame1"},
      {"a line reaching out of its frame",
       [](auto& rows, auto&) { std::get<LineRow>(rows[6]).Y2 = 901; },
       "Line1 does not lie inside the client area of Frame1"},
      {"a shown control starting beside the form",
       [](auto& rows, auto&) { std::get<CheckBoxRow>(rows[5]).At.Left = 3000; },
       "Check1 starts outside the client area of the form"},
      {"a box without its model", [&](auto& rows, auto&) { box(rows).Model = nullptr; },
       "Text1(0) is not bound to its model"},
      {"a timer without its model",
       [](auto& rows, auto&) { std::get<TimerRow>(rows[7]).Model = nullptr; },
       "Timer1 is not bound to its model"},
      {"a picture with nothing to draw it",
       [](auto& rows, auto&) { std::get<ImageRow>(rows[8]).Draw = nullptr; },
       "Image1 draws no picture"},
      {"a caption with two owners", [&](auto& rows, Models& m) { label(rows).Model = &m.label; },
       "Label1 has a fixed caption and a model: the model owns a caption that changes"},
      {"a box asked by no label", [&](auto& rows, auto&) { box(rows).NamedBy = "Label7"; },
       "Text1(0) is asked by \"Label7\", which is no label of the table"},
      {"a box described by no label",
       [&](auto& rows, auto&) {
         // Label1 is a good entry; Check1 is a control of the table but no label. The check must
         // therefore go past the first entry and look at the kind as well as the name.
         box(rows).DescribedBy = {"Label1", "Check1"};
       },
       "Text1(0) is described by \"Check1\", which is no label of the table"},
      {"a label following no text box",
       [](auto& rows, auto&) { std::get<LabelRow>(rows[4]).ScrollsWith = "Text1"; },
       "Label2 follows \"Text1\", which is no text box of the table"},
      {"an array member beside a single control",
       [](auto& rows, auto&) { std::get<CheckBoxRow>(rows[5]).Name = "Text1"; },
       "Text1 is both a single control and a member of an array"},
      {"a name shared by two kinds",
       [](auto& rows, auto&) { std::get<LabelRow>(rows[4]).Name = "Check1"; },
       "Check1 shares its name with a control of another kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // New models and rows for each case keep one fault from reaching the next.
    Models m;
    std::vector<Row> rows = SoundRows(m);
    c.spoil(rows, m);
    const std::vector<std::string> problems = TableProblems(TableOf(rows));
    // The expected message need not stand alone, since one change can break several rules:
    // renaming Label2 to Check1 both repeats a name and mixes two kinds.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << ::testing::PrintToString(problems);
    EXPECT_THROW(CheckTable(TableOf(rows)), std::logic_error);
  }
}

}  // namespace
}  // namespace quizcore::window
