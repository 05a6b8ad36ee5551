#include "window.h"  // made by the build from cmake/program_window.h.in

namespace stranddrill {

using namespace quizcore::window;

// Rows in the order the window creates them. A strand wider than its line
// shows the part above what the answer box shows, so the pupil reads each
// letter as the typing reaches it; a screen reader reads the whole strand.
// clang-format off
Table WindowTable(Form1& f) {
  return {
      .Window = {.Caption = U"Test3", .ClientWidth = 9465, .ClientHeight = 3180,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          TextBoxRow{.Name = "Text2", .At = {.Left = 120, .Top = 480, .Width = 3855, .Height = 285},
                     .TabIndex = 8, .Model = &f.Text2, .NamedBy = "Label5"},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 4800, .Top = 2280, .Width = 4575, .Height = 375},
                           .Caption = U"Заново", .TabIndex = 5, .Model = &f.Command2,
                           .OnClick = [&f] { f.Command2_Click(); }},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 2280, .Width = 4575, .Height = 375},
                           .Caption = U"Проверка", .TabIndex = 4, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
          TextBoxRow{.Name = "Text1", .At = {.Left = 120, .Top = 1920, .Width = 9255, .Height = 285},
                     .TabIndex = 3, .Model = &f.Text1, .NamedBy = "Label3",
                     .DescribedBy = {"Label2"}},
          TimerRow{.Name = "Timer1", .Model = &f.Timer1, .OnTimer = [&f] { f.Timer1_Timer(); }},
          LabelRow{.Name = "Label5", .At = {.Left = 120, .Top = 120, .Width = 9255, .Height = 255},
                   .Caption = U"Размер цепи", .TabIndex = 7},
          LabelRow{.Name = "Label4", .At = {.Left = 120, .Top = 2760, .Width = 9255, .Height = 255},
                   .TabIndex = 6, .Model = &f.Label4, .Message = true},
          LabelRow{.Name = "Label3", .At = {.Left = 120, .Top = 1560, .Width = 9255, .Height = 255},
                   .Caption = U"Комплиментарная цепь", .TabIndex = 2},
          LabelRow{.Name = "Label2", .At = {.Left = 120, .Top = 1200, .Width = 9255, .Height = 255},
                   .TabIndex = 1, .Model = &f.Label2, .ScrollsWith = "Text1",
                   .Message = true},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 840, .Width = 1215, .Height = 255},
                   .Caption = U"Исходная цепь", .TabIndex = 0},
      }};
}
// clang-format on

}  // namespace stranddrill
