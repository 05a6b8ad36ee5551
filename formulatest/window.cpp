#include "window.h"

namespace formulatest {

using quizcore::window::Control;
using quizcore::window::Font;
using quizcore::window::Kind;
using quizcore::window::SystemColor;

namespace {

const Font kTitleFont{.Name = "MS Sans Serif", .Points = 18};
const Font kQuestionFont{.Name = "MS Sans Serif", .Points = 12};

// The boxes keep the highlight-text background even if the pupil's theme
// gives text boxes another one.
Control AnswerBox(Form1& f, int index, int left, int top) {
  return {.Type = Kind::TextBox,
          .Name = "Text1",
          .Index = index,
          .Left = left,
          .Top = top,
          .Width = 2055,
          .Height = 285,
          .TabIndex = index,
          .Model = &f.Text1[index],
          .BackColor = SystemColor::HighlightText};
}

Control Mark(Form1& f, int index, int left, int top, int tabIndex) {
  return {.Type = Kind::Label,
          .Name = "Label11",
          .Index = index,
          .Left = left,
          .Top = top,
          .Width = 135,
          .Height = 255,
          .TabIndex = tabIndex,
          .Model = &f.Label11[index]};
}

Control FixedLabel(std::string name, int index, std::u32string caption, int left, int top,
                   int width, int tabIndex) {
  return {.Type = Kind::Label,
          .Name = std::move(name),
          .Index = index,
          .Left = left,
          .Top = top,
          .Width = width,
          .Height = 255,
          .Caption = std::move(caption),
          .TabIndex = tabIndex};
}

// A formula's left-hand side, in the question font; its exponents are separate
// small labels raised above its right end. Both take the window-text colour.
Control Question(int index, std::u32string caption, int left, int top, int width, int tabIndex) {
  Control row = FixedLabel("Label1", index, std::move(caption), left, top, width, tabIndex);
  row.Height = 300;
  row.TextFont = kQuestionFont;
  row.ForeColor = SystemColor::WindowText;
  return row;
}

Control Exponent(int index, std::u32string caption, int left, int top, int width, int tabIndex) {
  Control row = FixedLabel("Label2", index, std::move(caption), left, top, width, tabIndex);
  row.ForeColor = SystemColor::WindowText;
  return row;
}

Control ModelLabel(std::string name, std::u32string caption, int left, int top, int width,
                   int tabIndex, quizcore::Label& model) {
  return {.Type = Kind::Label,
          .Name = std::move(name),
          .Left = left,
          .Top = top,
          .Width = width,
          .Height = 255,
          .Caption = std::move(caption),
          .TabIndex = tabIndex,
          .Model = &model};
}

}  // namespace

// Rows in the order the window creates them: where labels overlap, the one
// listed first is drawn on top, so a question hides the exponent inside its box.
// clang-format off
quizcore::window::Table WindowTable(Form1& f) {
  return {
      .Window = {.Caption = U"Test6", .ClientWidth = 7335, .ClientHeight = 6855},
      .Controls = {
          AnswerBox(f, 0, 1200, 1920),
          AnswerBox(f, 1, 1200, 3000),
          AnswerBox(f, 2, 1320, 4080),
          AnswerBox(f, 3, 1680, 5280),
          AnswerBox(f, 4, 4920, 1920),
          AnswerBox(f, 5, 4920, 3000),
          AnswerBox(f, 6, 4920, 4320),
          {.Type = Kind::Timer, .Name = "Timer1", .Model = &f.Timer1,
           .OnTimer = [&f] { f.Timer1_Timer(); }},
          {.Type = Kind::CommandButton, .Name = "Command1", .Left = 4800, .Top = 5880,
           .Width = 1455, .Height = 495, .Caption = U"Ввод", .TabIndex = 8, .Model = &f.Command1,
           .OnClick = [&f] { f.Command1_Click(); }, .Default = true},
          Mark(f, 6, 7080, 4320, 37),
          Mark(f, 5, 7080, 3000, 36),
          Mark(f, 4, 7080, 1920, 35),
          Mark(f, 3, 3840, 5280, 34),
          Mark(f, 2, 3480, 4080, 33),
          Mark(f, 1, 3360, 3000, 32),
          Mark(f, 0, 3360, 1920, 31),
          ModelLabel("Label10", U"", 2040, 6120, 495, 30, f.Label10),
          ModelLabel("Label9", U"%", 2640, 6120, 255, 29, f.Label9),
          ModelLabel("Label8", U"Ваш результат :", 480, 6120, 1335, 28, f.Label8),
          FixedLabel("Label6", 1, U"мин", 5040, 4920, 375, 27),
          ModelLabel("Label7", U"", 4800, 4920, 255, 26, f.Label7),
          Exponent(6, U"3", 1200, 5040, 135, 25),
          FixedLabel("Label6", 0, U"сек", 5880, 4920, 375, 24),
          {.Type = Kind::Label, .Name = "Label4", .Left = 1320, .Top = 360, .Width = 4455,
           .Height = 855, .Caption = U"Формулы сокращённого                умножения",
           .TabIndex = 23, .TextFont = kTitleFont},
          ModelLabel("Label3", U"", 5520, 4920, 255, 22, f.Label3),
          FixedLabel("Label5", -1, U"Время :", 4080, 4920, 615, 21),
          // а is Cyrillic (U+0430) where the questions were typed in Russian;
          // the second factor of question 2 and question 6 use the Latin a.
          Question(0, U"(\u0430+b)   =", 120, 1920, 930, 20),
          Exponent(0, U"2", 720, 1680, 135, 19),
          Question(1, U"(\u0430-b)    =", 120, 3000, 1050, 18),
          Exponent(1, U"2", 720, 2760, 135, 17),
          Question(2, U"(\u0430+b)(a-b)=", 120, 4080, 1290, 16),
          Question(3, U"(\u0430+b)   =", 720, 5280, 930, 15),
          Exponent(2, U"3", 4440, 1680, 135, 14),
          Question(4, U"(\u0430-b)   =", 3960, 1920, 930, 13),
          Exponent(3, U"3", 1320, 5280, 135, 12),
          Question(5, U"\u0430 +b   =", 3960, 3000, 930, 11),
          Exponent(4, U"3     3", 4080, 2760, 495, 10),
          Question(6, U"a  +b   =", 3960, 4320, 930, 9),
          Exponent(5, U"3      3", 4080, 4080, 735, 7),
      }};
}
// clang-format on

}  // namespace formulatest
