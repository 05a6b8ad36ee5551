/*
 * Describes the drill's window as data: one entry for the window itself, then a list of rows that
 * pair each control's placement and fixed texts with a field of the form. Most rows carry a
 * pointer into the caller's form, and the timer and button rows carry lambdas that capture it by
 * reference and forward the event to its handler. The form must therefore stay alive and at the
 * same address for as long as the table is in use. Building the table calls none of those
 * handlers; they run only when a row's callback is invoked.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

namespace arithdrill {

using namespace quizcore::window;

// Rows in the order the window creates them. The three counters live in text
// boxes that stay hidden to the right of the client area.
// clang-format off
Table WindowTable(Form1& f) {
  // Text3, Text4 and Text5 start at 6360 or further right, past the client width of 5850, so
  // widening the window could bring them into view. TabIndex is independent of row order: the
  // values 0 to 18 each occur once, and the timer has none. Frame1 comes before the two options
  // that name it as Container, while NamedBy points to labels further down, so renaming a row
  // means changing those strings too. The two Label6 rows differ by Index: 1 stands after the
  // minutes and 0 after the seconds. Label2 and Label3 have no Model, so their captions come from
  // here.
  return {
      .Window = {.Caption = U"Test2", .ClientWidth = 5850, .ClientHeight = 3600,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          TextBoxRow{.Name = "Text5", .At = {.Left = 7800, .Top = 720, .Width = 1335, .Height = 285},
                     .TabIndex = 17, .Model = &f.Text5},
          TextBoxRow{.Name = "Text4", .At = {.Left = 6360, .Top = 720, .Width = 1335, .Height = 285},
                     .TabIndex = 16, .Model = &f.Text4},
          TextBoxRow{.Name = "Text3", .At = {.Left = 6360, .Top = 240, .Width = 2775, .Height = 285},
                     .TabIndex = 15, .Model = &f.Text3},
          TimerRow{.Name = "Timer1", .Model = &f.Timer1, .OnTimer = [&f] { f.Timer1_Timer(); }},
          TextBoxRow{.Name = "Text2", .At = {.Left = 4200, .Top = 720, .Width = 735, .Height = 285},
                     .TabIndex = 8, .Model = &f.Text2, .NamedBy = "Label2"},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 1440, .Top = 1080, .Width = 1215, .Height = 735},
                           .Caption = U"Ввести", .TabIndex = 6, .Model = &f.Command2,
                           .OnClick = [&f] { f.Command2_Click(); }},
          TextBoxRow{.Name = "Text1", .At = {.Left = 840, .Top = 2040, .Width = 1455, .Height = 285},
                     .TabIndex = 5, .Model = &f.Text1, .NamedBy = "Label1",
                     .AccessibleName = U"Ответ"},  // before the first example
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 1080, .Width = 1215, .Height = 735},
                           .Caption = U"Начать", .TabIndex = 3, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 120, .Width = 3975, .Height = 855},
                   .Caption = U"Проверка", .TabIndex = 0, .Model = &f.Frame1},
          OptionButtonRow{.Name = "Option2", .Container = "Frame1",
                          .At = {.Left = 2280, .Top = 360, .Width = 1575, .Height = 255},
                          .Caption = U"Умение считать", .TabIndex = 2, .Model = &f.Option2},
          OptionButtonRow{.Name = "Option1", .Container = "Frame1",
                          .At = {.Left = 120, .Top = 360, .Width = 1935, .Height = 255},
                          .Caption = U"Таблици умножения", .TabIndex = 1, .Model = &f.Option1},
          LabelRow{.Name = "Label8", .At = {.Left = 120, .Top = 3240, .Width = 9495, .Height = 255},
                   .TabIndex = 18, .Model = &f.Label8, .Message = true},
          // The clock line: "Время :", minutes, "мин", seconds, "сек".
          LabelRow{.Name = "Label5", .At = {.Left = 120, .Top = 2760, .Width = 615, .Height = 255},
                   .TabIndex = 14, .Model = &f.Label5},
          LabelRow{.Name = "Label4", .At = {.Left = 1560, .Top = 2760, .Width = 255, .Height = 255},
                   .TabIndex = 13, .Model = &f.Label4},
          LabelRow{.Name = "Label6", .Index = 0, .At = {.Left = 1920, .Top = 2760, .Width = 375, .Height = 255},
                   .TabIndex = 12, .Model = &f.Label6[0]},
          LabelRow{.Name = "Label7", .At = {.Left = 840, .Top = 2760, .Width = 255, .Height = 255},
                   .TabIndex = 11, .Model = &f.Label7},
          LabelRow{.Name = "Label6", .Index = 1, .At = {.Left = 1080, .Top = 2760, .Width = 375, .Height = 255},
                   .TabIndex = 10, .Model = &f.Label6[1]},
          LabelRow{.Name = "Label3", .At = {.Left = 5040, .Top = 720, .Width = 615, .Height = 255},
                   .Caption = U"мин", .TabIndex = 9},
          LabelRow{.Name = "Label2", .At = {.Left = 4200, .Top = 240, .Width = 1935, .Height = 255},
                   .Caption = U"Время", .TabIndex = 7},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 2040, .Width = 615, .Height = 255},
                   .TabIndex = 4, .Model = &f.Label1, .Message = true},
      }};
}
// clang-format on

}  // namespace arithdrill
