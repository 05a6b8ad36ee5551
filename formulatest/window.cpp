#include "window.h"

namespace formulatest {

using namespace quizcore::window;

namespace {

const Font kTitleFont{.Name = "MS Sans Serif", .Points = 18};
const Font kQuestionFont{.Name = "MS Sans Serif", .Points = 12};

}  // namespace

// Rows in the order the window creates them: where labels overlap, the one
// listed first is drawn on top, so a question hides the exponent inside its
// box. The answer boxes keep the highlight-text background even if the
// pupil's theme gives text boxes another one; questions and exponents take the
// window-text colour. In the questions \u0430 is the Cyrillic а, typed in
// Russian; the second factor of question 2 and question 6 use the Latin a.
// clang-format off
Table WindowTable(Form1& f) {
  // A box is named by its formula as read, exponent and all, which no single
  // label holds.
  auto answer = [&f](int index, int left, int top, std::u32string formula) {
    return TextBoxRow{.Name = "Text1", .Index = index,
                      .At = {.Left = left, .Top = top, .Width = 2055, .Height = 285},
                      .TabIndex = index, .BackColor = SystemColor::HighlightText,
                      .Model = &f.Text1[index], .AccessibleName = std::move(formula)};
  };
  auto mark = [&f](int index, int left, int top, int tabIndex) {
    return LabelRow{.Name = "Label11", .Index = index,
                    .At = {.Left = left, .Top = top, .Width = 135, .Height = 255},
                    .TabIndex = tabIndex, .Model = &f.Label11[index]};
  };
  auto question = [](int index, std::u32string caption, int left, int top, int width, int tabIndex) {
    return LabelRow{.Name = "Label1", .Index = index,
                    .At = {.Left = left, .Top = top, .Width = width, .Height = 300},
                    .Caption = std::move(caption), .TabIndex = tabIndex, .TextFont = kQuestionFont,
                    .ForeColor = SystemColor::WindowText};
  };
  auto exponent = [](int index, std::u32string caption, int left, int top, int width, int tabIndex) {
    return LabelRow{.Name = "Label2", .Index = index,
                    .At = {.Left = left, .Top = top, .Width = width, .Height = 255},
                    .Caption = std::move(caption), .TabIndex = tabIndex,
                    .ForeColor = SystemColor::WindowText};
  };
  return {
      .Window = {.Caption = U"Test6", .ClientWidth = 7335, .ClientHeight = 6855},
      .Controls = {
          answer(0, 1200, 1920, U"Формула 1: (\u0430+b)² ="),
          answer(1, 1200, 3000, U"Формула 2: (\u0430-b)² ="),
          answer(2, 1320, 4080, U"Формула 3: (\u0430+b)(a-b) ="),
          answer(3, 1680, 5280, U"Формула 4: (\u0430+b)³ ="),
          answer(4, 4920, 1920, U"Формула 5: (\u0430-b)³ ="),
          answer(5, 4920, 3000, U"Формула 6: \u0430³ + b³ ="),
          answer(6, 4920, 4320, U"Формула 7: a³ + b³ ="),
          TimerRow{.Name = "Timer1", .Model = &f.Timer1, .OnTimer = [&f] { f.Timer1_Timer(); }},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 4800, .Top = 5880, .Width = 1455, .Height = 495},
                           .Caption = U"Ввод", .TabIndex = 8, .Default = true, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          mark(6, 7080, 4320, 37),
          mark(5, 7080, 3000, 36),
          mark(4, 7080, 1920, 35),
          mark(3, 3840, 5280, 34),
          mark(2, 3480, 4080, 33),
          mark(1, 3360, 3000, 32),
          mark(0, 3360, 1920, 31),
          LabelRow{.Name = "Label10", .At = {.Left = 2040, .Top = 6120, .Width = 495, .Height = 255},
                   .TabIndex = 30, .Model = &f.Label10},
          LabelRow{.Name = "Label9", .At = {.Left = 2640, .Top = 6120, .Width = 255, .Height = 255},
                   .TabIndex = 29, .Model = &f.Label9},
          LabelRow{.Name = "Label8", .At = {.Left = 480, .Top = 6120, .Width = 1335, .Height = 255},
                   .TabIndex = 28, .Model = &f.Label8},
          LabelRow{.Name = "Label6", .Index = 1, .At = {.Left = 5040, .Top = 4920, .Width = 375, .Height = 255},
                   .Caption = U"мин", .TabIndex = 27},
          LabelRow{.Name = "Label7", .At = {.Left = 4800, .Top = 4920, .Width = 255, .Height = 255},
                   .TabIndex = 26, .Model = &f.Label7},
          exponent(6, U"3", 1200, 5040, 135, 25),
          LabelRow{.Name = "Label6", .Index = 0, .At = {.Left = 5880, .Top = 4920, .Width = 375, .Height = 255},
                   .Caption = U"сек", .TabIndex = 24},
          LabelRow{.Name = "Label4", .At = {.Left = 1320, .Top = 360, .Width = 4455, .Height = 855},
                   .Caption = U"Формулы сокращённого                умножения", .TabIndex = 23,
                   .TextFont = kTitleFont},
          LabelRow{.Name = "Label3", .At = {.Left = 5520, .Top = 4920, .Width = 255, .Height = 255},
                   .TabIndex = 22, .Model = &f.Label3},
          LabelRow{.Name = "Label5", .At = {.Left = 4080, .Top = 4920, .Width = 615, .Height = 255},
                   .Caption = U"Время :", .TabIndex = 21},
          question(0, U"(\u0430+b)   =", 120, 1920, 930, 20),
          exponent(0, U"2", 720, 1680, 135, 19),
          question(1, U"(\u0430-b)    =", 120, 3000, 1050, 18),
          exponent(1, U"2", 720, 2760, 135, 17),
          question(2, U"(\u0430+b)(a-b)=", 120, 4080, 1290, 16),
          question(3, U"(\u0430+b)   =", 720, 5280, 930, 15),
          exponent(2, U"3", 4440, 1680, 135, 14),
          question(4, U"(\u0430-b)   =", 3960, 1920, 930, 13),
          exponent(3, U"3", 1320, 5280, 135, 12),
          question(5, U"\u0430 +b   =", 3960, 3000, 930, 11),
          exponent(4, U"3     3", 4080, 2760, 495, 10),
          question(6, U"a  +b   =", 3960, 4320, 930, 9),
          exponent(5, U"3      3", 4080, 4080, 735, 7),
      }};
}
// clang-format on

}  // namespace formulatest
