/*
 * Turns a form into a description of its window: one table with the caption, the size and a row
 * for each control and the timer. Rows whose text or state changes point at the matching member of
 * the form, while fixed labels carry their caption in the row. The timer and the button pass their
 * events to the form's own methods. Pointers and callbacks refer to the caller's form without
 * owning it, so the form must stay alive and in place as long as the table, or a window built from
 * it, is in use.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

namespace formulatest {

using namespace quizcore::window;

namespace {

// Label4, the title, is the one row that takes this font. At 96 dots per inch 18 points come to 24
// pixels, and the label's 855 twips, at 15 to a pixel, are 57 pixels, more than twice that. The
// family asked for need not be the one drawn: the window test finds Liberation Sans in the
// control's font, still at 18 points, so a new size here has to be matched there. Rows that leave
// TextFont out come out at 8 points.
const Font kTitleFont{.Name = "MS Sans Serif", .Points = 18};
// The seven Label1 questions share this font: 12 points, or 16 pixels at 96 dots per inch, in
// labels 300 twips or 20 pixels high. Their exponents are separate Label2 rows that leave TextFont
// out and so stay smaller, at 8 points. The spaces in a caption such as "(а+b)   =" leave the gap
// above which the exponent stands. A new size or other spacing moves that gap, while the exponent
// stays at its fixed position, so the two have to be changed together.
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
  // Positions and sizes are in twips: 7335 by 6855 opens as 489 by 457 pixels. Fields must keep
  // the order in which their types declare them, as C++ requires of designated initializers. A
  // Label2 index does not follow its question: Label2(2) is the exponent of Label1(4), and
  // Label2(4) holds both exponents of Label1(5). Label2(3) lies wholly inside Label1(3), so the
  // raised 3 that shows there is Label2(6), with its top at 5040 against 5280. Tab indexes 0 to 37
  // are each used once; a label has 7, so Tab goes from the box at 6 to the button at 8.
  return {
      .Window = {.Caption = U"Test6", .ClientWidth = 7335, .ClientHeight = 6855},
      .Controls = {
          // A box is named by its formula as read, exponent and all, which no
          // single label holds.
          TextBoxRow{.Name = "Text1", .Index = 0, .At = {.Left = 1200, .Top = 1920, .Width = 2055, .Height = 285},
                     .TabIndex = 0, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[0],
                     .AccessibleName = U"Формула 1: (\u0430+b)² ="},
          TextBoxRow{.Name = "Text1", .Index = 1, .At = {.Left = 1200, .Top = 3000, .Width = 2055, .Height = 285},
                     .TabIndex = 1, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[1],
                     .AccessibleName = U"Формула 2: (\u0430-b)² ="},
          TextBoxRow{.Name = "Text1", .Index = 2, .At = {.Left = 1320, .Top = 4080, .Width = 2055, .Height = 285},
                     .TabIndex = 2, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[2],
                     .AccessibleName = U"Формула 3: (\u0430+b)(a-b) ="},
          TextBoxRow{.Name = "Text1", .Index = 3, .At = {.Left = 1680, .Top = 5280, .Width = 2055, .Height = 285},
                     .TabIndex = 3, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[3],
                     .AccessibleName = U"Формула 4: (\u0430+b)³ ="},
          TextBoxRow{.Name = "Text1", .Index = 4, .At = {.Left = 4920, .Top = 1920, .Width = 2055, .Height = 285},
                     .TabIndex = 4, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[4],
                     .AccessibleName = U"Формула 5: (\u0430-b)³ ="},
          TextBoxRow{.Name = "Text1", .Index = 5, .At = {.Left = 4920, .Top = 3000, .Width = 2055, .Height = 285},
                     .TabIndex = 5, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[5],
                     .AccessibleName = U"Формула 6: \u0430³ + b³ ="},
          TextBoxRow{.Name = "Text1", .Index = 6, .At = {.Left = 4920, .Top = 4320, .Width = 2055, .Height = 285},
                     .TabIndex = 6, .BackColor = SystemColor::HighlightText, .Model = &f.Text1[6],
                     .AccessibleName = U"Формула 7: a³ + b³ ="},
          TimerRow{.Name = "Timer1", .Model = &f.Timer1, .OnTimer = [&f] { f.Timer1_Timer(); }},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 4800, .Top = 5880, .Width = 1455, .Height = 495},
                           .Caption = U"Ввод", .TabIndex = 8, .Default = true, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          LabelRow{.Name = "Label11", .Index = 6, .At = {.Left = 7080, .Top = 4320, .Width = 135, .Height = 255},
                   .TabIndex = 37, .Model = &f.Label11[6]},
          LabelRow{.Name = "Label11", .Index = 5, .At = {.Left = 7080, .Top = 3000, .Width = 135, .Height = 255},
                   .TabIndex = 36, .Model = &f.Label11[5]},
          LabelRow{.Name = "Label11", .Index = 4, .At = {.Left = 7080, .Top = 1920, .Width = 135, .Height = 255},
                   .TabIndex = 35, .Model = &f.Label11[4]},
          LabelRow{.Name = "Label11", .Index = 3, .At = {.Left = 3840, .Top = 5280, .Width = 135, .Height = 255},
                   .TabIndex = 34, .Model = &f.Label11[3]},
          LabelRow{.Name = "Label11", .Index = 2, .At = {.Left = 3480, .Top = 4080, .Width = 135, .Height = 255},
                   .TabIndex = 33, .Model = &f.Label11[2]},
          LabelRow{.Name = "Label11", .Index = 1, .At = {.Left = 3360, .Top = 3000, .Width = 135, .Height = 255},
                   .TabIndex = 32, .Model = &f.Label11[1]},
          LabelRow{.Name = "Label11", .Index = 0, .At = {.Left = 3360, .Top = 1920, .Width = 135, .Height = 255},
                   .TabIndex = 31, .Model = &f.Label11[0]},
          LabelRow{.Name = "Label10", .At = {.Left = 2040, .Top = 6120, .Width = 495, .Height = 255},
                   .TabIndex = 30, .Model = &f.Label10, .Message = true},
          LabelRow{.Name = "Label9", .At = {.Left = 2640, .Top = 6120, .Width = 255, .Height = 255},
                   .TabIndex = 29, .Model = &f.Label9, .Message = true},
          LabelRow{.Name = "Label8", .At = {.Left = 480, .Top = 6120, .Width = 1335, .Height = 255},
                   .TabIndex = 28, .Model = &f.Label8, .Message = true},
          LabelRow{.Name = "Label6", .Index = 1, .At = {.Left = 5040, .Top = 4920, .Width = 375, .Height = 255},
                   .Caption = U"мин", .TabIndex = 27},
          LabelRow{.Name = "Label7", .At = {.Left = 4800, .Top = 4920, .Width = 255, .Height = 255},
                   .TabIndex = 26, .Model = &f.Label7},
          LabelRow{.Name = "Label2", .Index = 6, .At = {.Left = 1200, .Top = 5040, .Width = 135, .Height = 255},
                   .Caption = U"3", .TabIndex = 25, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label6", .Index = 0, .At = {.Left = 5880, .Top = 4920, .Width = 375, .Height = 255},
                   .Caption = U"сек", .TabIndex = 24},
          LabelRow{.Name = "Label4", .At = {.Left = 1320, .Top = 360, .Width = 4455, .Height = 855},
                   .Caption = U"Формулы сокращённого                умножения", .TabIndex = 23,
                   .TextFont = kTitleFont},
          LabelRow{.Name = "Label3", .At = {.Left = 5520, .Top = 4920, .Width = 255, .Height = 255},
                   .TabIndex = 22, .Model = &f.Label3},
          LabelRow{.Name = "Label5", .At = {.Left = 4080, .Top = 4920, .Width = 615, .Height = 255},
                   .Caption = U"Время :", .TabIndex = 21},
          LabelRow{.Name = "Label1", .Index = 0, .At = {.Left = 120, .Top = 1920, .Width = 930, .Height = 300},
                   .Caption = U"(\u0430+b)   =", .TabIndex = 20, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 0, .At = {.Left = 720, .Top = 1680, .Width = 135, .Height = 255},
                   .Caption = U"2", .TabIndex = 19, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 1, .At = {.Left = 120, .Top = 3000, .Width = 1050, .Height = 300},
                   .Caption = U"(\u0430-b)    =", .TabIndex = 18, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 1, .At = {.Left = 720, .Top = 2760, .Width = 135, .Height = 255},
                   .Caption = U"2", .TabIndex = 17, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 2, .At = {.Left = 120, .Top = 4080, .Width = 1290, .Height = 300},
                   .Caption = U"(\u0430+b)(a-b)=", .TabIndex = 16, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 3, .At = {.Left = 720, .Top = 5280, .Width = 930, .Height = 300},
                   .Caption = U"(\u0430+b)   =", .TabIndex = 15, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 2, .At = {.Left = 4440, .Top = 1680, .Width = 135, .Height = 255},
                   .Caption = U"3", .TabIndex = 14, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 4, .At = {.Left = 3960, .Top = 1920, .Width = 930, .Height = 300},
                   .Caption = U"(\u0430-b)   =", .TabIndex = 13, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 3, .At = {.Left = 1320, .Top = 5280, .Width = 135, .Height = 255},
                   .Caption = U"3", .TabIndex = 12, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 5, .At = {.Left = 3960, .Top = 3000, .Width = 930, .Height = 300},
                   .Caption = U"\u0430 +b   =", .TabIndex = 11, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 4, .At = {.Left = 4080, .Top = 2760, .Width = 495, .Height = 255},
                   .Caption = U"3     3", .TabIndex = 10, .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label1", .Index = 6, .At = {.Left = 3960, .Top = 4320, .Width = 930, .Height = 300},
                   .Caption = U"a  +b   =", .TabIndex = 9, .TextFont = kQuestionFont,
                   .ForeColor = SystemColor::WindowText},
          LabelRow{.Name = "Label2", .Index = 5, .At = {.Left = 4080, .Top = 4080, .Width = 735, .Height = 255},
                   .Caption = U"3      3", .TabIndex = 7, .ForeColor = SystemColor::WindowText},
      }};
}
// clang-format on

}  // namespace formulatest
