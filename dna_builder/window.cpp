/*
 * Describes the strand builder's window as data: one entry for the window itself and a row for
 * each frame, label and button. A row with a model points into the caller's Form1, and the button
 * handlers capture that form by reference, so the form must outlive the table and whatever is
 * built from it. A click or key goes from the row's handler to the form, which changes its own
 * fields; the rows refer to those same fields. Creation order and Tab order are separate: the
 * first is the order of the rows, the second comes from TabIndex.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

namespace dna_builder {

using namespace quizcore::window;

// Rows in the order the window creates them. A strand longer than its line
// shows its newest letters, where the pupil is adding them.
// clang-format off
Table WindowTable(Form1& f) {
  // Each frame's row stands before the labels that name it as Container. A Command1 row repeats
  // its index in Index, Model and both handlers, and these must agree. Buttons are 855 wide and
  // start 960 apart, leaving gaps of 105; from the left they run Тимин, Гуанин, Отмена, Цитозин,
  // Аденин, Пуск, while Tab follows indices 3 to 8 from Цитозин to Отмена. The TabIndex values
  // cover 0 to 16 without repeats, so a new control needs a free one. The strand labels use
  // ShowEnd; Label7 and Label8 hold short measurements and do without it.
  return {
      .Window = {.Caption = U"ДНК", .ClientWidth = 7860, .ClientHeight = 4545,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          FrameRow{.Name = "Frame3", .At = {.Left = 120, .Top = 3000, .Width = 7575, .Height = 975},
                   .Caption = U"Измерения", .TabIndex = 14},
          LabelRow{.Name = "Label8", .Container = "Frame3",
                   .At = {.Left = 120, .Top = 600, .Width = 7335, .Height = 255}, .TabIndex = 16,
                   .Model = &f.Label8, .Message = true},
          LabelRow{.Name = "Label7", .Container = "Frame3",
                   .At = {.Left = 120, .Top = 240, .Width = 7335, .Height = 255}, .TabIndex = 15,
                   .Model = &f.Label7, .Message = true},
          FrameRow{.Name = "Frame2", .At = {.Left = 120, .Top = 1200, .Width = 7575, .Height = 1695},
                   .Caption = U"Комплиментарные РНК", .TabIndex = 9},
          LabelRow{.Name = "Label6", .Container = "Frame2",
                   .At = {.Left = 120, .Top = 1320, .Width = 7335, .Height = 255}, .TabIndex = 13,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label6, .Message = true},
          LabelRow{.Name = "Label5", .Container = "Frame2",
                   .At = {.Left = 120, .Top = 1080, .Width = 7335, .Height = 255}, .TabIndex = 12,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label5, .Message = true},
          LabelRow{.Name = "Label4", .Container = "Frame2",
                   .At = {.Left = 120, .Top = 480, .Width = 7335, .Height = 255}, .TabIndex = 11,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label4, .Message = true},
          LabelRow{.Name = "Label2", .Container = "Frame2",
                   .At = {.Left = 120, .Top = 240, .Width = 7335, .Height = 255}, .TabIndex = 10,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label2, .Message = true},
          CommandButtonRow{.Name = "Command3", .At = {.Left = 2040, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Отмена", .TabIndex = 8, .Model = &f.Command3,
                           .OnClick = [&f] { f.Command3_Click(); }},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 4920, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Пуск", .TabIndex = 7, .Model = &f.Command2,
                           .OnClick = [&f] { f.Command2_Click(); }},
          CommandButtonRow{.Name = "Command1", .Index = 3,
                           .At = {.Left = 1080, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Гуанин", .TabIndex = 6, .Model = &f.Command1[3],
                           .OnClick = [&f] { f.Command1_Click(3); },
                           .OnKeyPress = [&f](int keyAscii) { f.Command1_KeyPress(3, keyAscii); }},
          CommandButtonRow{.Name = "Command1", .Index = 2,
                           .At = {.Left = 120, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Тимин", .TabIndex = 5, .Model = &f.Command1[2],
                           .OnClick = [&f] { f.Command1_Click(2); },
                           .OnKeyPress = [&f](int keyAscii) { f.Command1_KeyPress(2, keyAscii); }},
          CommandButtonRow{.Name = "Command1", .Index = 1,
                           .At = {.Left = 3960, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Аденин", .TabIndex = 4, .Model = &f.Command1[1],
                           .OnClick = [&f] { f.Command1_Click(1); },
                           .OnKeyPress = [&f](int keyAscii) { f.Command1_KeyPress(1, keyAscii); }},
          CommandButtonRow{.Name = "Command1", .Index = 0,
                           .At = {.Left = 3000, .Top = 4080, .Width = 855, .Height = 375},
                           .Caption = U"Цитозин", .TabIndex = 3, .Model = &f.Command1[0],
                           .OnClick = [&f] { f.Command1_Click(0); },
                           .OnKeyPress = [&f](int keyAscii) { f.Command1_KeyPress(0, keyAscii); }},
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 120, .Width = 7575, .Height = 975},
                   .Caption = U"Комплиментарная ДНК", .TabIndex = 0},
          LabelRow{.Name = "Label3", .Container = "Frame1",
                   .At = {.Left = 120, .Top = 600, .Width = 7335, .Height = 255}, .TabIndex = 2,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label3, .Message = true},
          LabelRow{.Name = "Label1", .Container = "Frame1",
                   .At = {.Left = 120, .Top = 240, .Width = 7335, .Height = 255}, .TabIndex = 1,
                   .Overflow = OverflowPolicy::ShowEnd, .Model = &f.Label1},
      }};
}
// clang-format on

}  // namespace dna_builder
