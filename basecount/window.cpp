/*
 * Describes the nucleotide-count window as a table of rows tied to one Form1. A click or a timer
 * tick calls the matching handler of the form, the handler changes the form's controls, and the
 * rows that have a Model point at those controls; rows without one show a fixed caption. The
 * handlers and the Model pointers refer to the form passed in, so it must outlive the table and
 * any window made from it.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

namespace basecount {

using namespace quizcore::window;

namespace {

// For the two headings. At 18 points a line is a little too high for the 375 twips, 25 pixels, of
// Label1, where the window draws it smaller; Label3, at 495 twips or 33 pixels, keeps the full
// size.
const Font kHeadingFont{.Name = "MS Sans Serif", .Points = 18};

}  // namespace

// Rows in the order the window creates them. The two expected answers live in
// hidden boxes below the client area; each answer box is named by the
// question beside it, which changes with every problem.
// clang-format off
Table WindowTable(Form1& f) {
  // Positions and sizes are in twips, 15 to a pixel: 5460 by 3630 gives a client area of 364 by
  // 242 pixels. Tab follows TabIndex, not the row order, from Text1 (6) through Text2 and Text3 to
  // Command1 (14) and Command2 (16); the form keeps Text4 and Text5 invisible, so Tab passes them
  // by. NamedBy and DescribedBy refer to labels by their Name text, so a renamed label must be
  // renamed there too.
  return {
      .Window = {.Caption = U"Test5", .ClientWidth = 5460, .ClientHeight = 3630,
                 .Border = BorderStyle::Sizable, .MaxButton = true, .MinButton = true},
      .Controls = {
          CommandButtonRow{.Name = "Command2", .At = {.Left = 3000, .Top = 1440, .Width = 975, .Height = 375},
                           .Caption = U"Заного", .TabIndex = 16, .Model = &f.Command2,
                           .OnClick = [&f] { f.Command2_Click(); }},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 4080, .Top = 1440, .Width = 975, .Height = 375},
                           .Caption = U"Ввести", .TabIndex = 14, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          TextBoxRow{.Name = "Text5", .At = {.Left = 1800, .Top = 3840, .Width = 1575, .Height = 285},
                     .TabIndex = 13, .Model = &f.Text5},
          TextBoxRow{.Name = "Text4", .At = {.Left = 1920, .Top = 4200, .Width = 1575, .Height = 285},
                     .TabIndex = 12, .Model = &f.Text4},
          TextBoxRow{.Name = "Text3", .At = {.Left = 2160, .Top = 2760, .Width = 1695, .Height = 285},
                     .TabIndex = 8, .Model = &f.Text3, .NamedBy = "Label6",
                     .DescribedBy = {"Label2"}},
          TextBoxRow{.Name = "Text2", .At = {.Left = 2160, .Top = 2400, .Width = 1695, .Height = 285},
                     .TabIndex = 7, .Model = &f.Text2, .NamedBy = "Label5",
                     .DescribedBy = {"Label2"}},
          TextBoxRow{.Name = "Text1", .At = {.Left = 2160, .Top = 2040, .Width = 1695, .Height = 285},
                     .TabIndex = 6, .Model = &f.Text1, .NamedBy = "Label4",
                     .DescribedBy = {"Label2"}},
          TimerRow{.Name = "Timer1", .Model = &f.Timer1, .OnTimer = [&f] { f.Timer1_Timer(); }},
          LabelRow{.Name = "Label10", .At = {.Left = 120, .Top = 3240, .Width = 3255, .Height = 255},
                   .TabIndex = 15, .Model = &f.Label10, .Message = true},
          LabelRow{.Name = "Label9", .At = {.Left = 3960, .Top = 2400, .Width = 1095, .Height = 255},
                   .Caption = U"Нуклеотидов", .TabIndex = 11},
          LabelRow{.Name = "Label8", .At = {.Left = 3960, .Top = 2760, .Width = 1095, .Height = 255},
                   .Caption = U"Нуклеотидов", .TabIndex = 10},
          LabelRow{.Name = "Label7", .At = {.Left = 3960, .Top = 2040, .Width = 1095, .Height = 255},
                   .Caption = U"Нуклеотидов", .TabIndex = 9},
          LabelRow{.Name = "Label6", .At = {.Left = 120, .Top = 2760, .Width = 1935, .Height = 255},
                   .TabIndex = 5, .Model = &f.Label6},
          LabelRow{.Name = "Label5", .At = {.Left = 120, .Top = 2400, .Width = 1935, .Height = 255},
                   .TabIndex = 4, .Model = &f.Label5},
          LabelRow{.Name = "Label4", .At = {.Left = 120, .Top = 2040, .Width = 1935, .Height = 255},
                   .TabIndex = 3, .Model = &f.Label4},
          LabelRow{.Name = "Label3", .At = {.Left = 120, .Top = 1320, .Width = 2895, .Height = 495},
                   .Caption = U"Найти", .TabIndex = 2, .TextFont = kHeadingFont},
          LabelRow{.Name = "Label2", .At = {.Left = 120, .Top = 600, .Width = 4335, .Height = 615},
                   .TabIndex = 1, .Model = &f.Label2, .Message = true},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 120, .Width = 1695, .Height = 375},
                   .Caption = U"Условие", .TabIndex = 0, .TextFont = kHeadingFont},
      }};
}
// clang-format on

}  // namespace basecount
