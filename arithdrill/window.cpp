#include "window.h"

#include <string>
#include <utility>

namespace arithdrill {

using quizcore::window::Control;
using quizcore::window::Kind;

namespace {

// The three counters live in text boxes that stay hidden to the right of the
// client area.
Control HiddenBox(std::string name, int left, int top, int width, int tabIndex,
                  quizcore::TextBox& model) {
  return {.Type = Kind::TextBox,
          .Name = std::move(name),
          .Left = left,
          .Top = top,
          .Width = width,
          .Height = 285,
          .TabIndex = tabIndex,
          .Model = &model};
}

// One word or number of the clock line; all of them sit on one row.
Control ClockLabel(std::string name, int index, int left, int width, std::u32string caption,
                   int tabIndex, quizcore::Label& model) {
  return {.Type = Kind::Label,
          .Name = std::move(name),
          .Index = index,
          .Left = left,
          .Top = 2760,
          .Width = width,
          .Height = 255,
          .Caption = std::move(caption),
          .TabIndex = tabIndex,
          .Model = &model};
}

}  // namespace

// One row per control, in the order the window creates them.
// clang-format off
quizcore::window::Table WindowTable(Form1& f) {
  return {
      .Window = {.Caption = U"Test2", .ClientWidth = 5850, .ClientHeight = 3600,
                 .Border = quizcore::window::BorderStyle::FixedSingle, .MaxButton = false,
                 .MinButton = false},
      .Controls = {
          HiddenBox("Text5", 7800, 720, 1335, 17, f.Text5),
          HiddenBox("Text4", 6360, 720, 1335, 16, f.Text4),
          HiddenBox("Text3", 6360, 240, 2775, 15, f.Text3),
          {.Type = Kind::Timer, .Name = "Timer1", .Model = &f.Timer1,
           .OnTimer = [&f] { f.Timer1_Timer(); }},
          {.Type = Kind::TextBox, .Name = "Text2", .Left = 4200, .Top = 720, .Width = 735,
           .Height = 285, .TabIndex = 8, .Model = &f.Text2},
          {.Type = Kind::CommandButton, .Name = "Command2", .Left = 1440, .Top = 1080,
           .Width = 1215, .Height = 735, .Caption = U"Ввести", .TabIndex = 6, .Model = &f.Command2,
           .OnClick = [&f] { f.Command2_Click(); }},
          {.Type = Kind::TextBox, .Name = "Text1", .Left = 840, .Top = 2040, .Width = 1455,
           .Height = 285, .TabIndex = 5, .Model = &f.Text1},
          {.Type = Kind::CommandButton, .Name = "Command1", .Left = 120, .Top = 1080,
           .Width = 1215, .Height = 735, .Caption = U"Начать", .TabIndex = 3, .Model = &f.Command1,
           .OnClick = [&f] { f.Command1_Click(); }},
          {.Type = Kind::Frame, .Name = "Frame1", .Left = 120, .Top = 120, .Width = 3975,
           .Height = 855, .Caption = U"Проверка", .TabIndex = 0, .Model = &f.Frame1},
          {.Type = Kind::OptionButton, .Name = "Option2", .Container = "Frame1", .Left = 2280,
           .Top = 360, .Width = 1575, .Height = 255, .Caption = U"Умение считать", .TabIndex = 2,
           .Model = &f.Option2},
          {.Type = Kind::OptionButton, .Name = "Option1", .Container = "Frame1", .Left = 120,
           .Top = 360, .Width = 1935, .Height = 255, .Caption = U"Таблици умножения",
           .TabIndex = 1, .Model = &f.Option1},
          {.Type = Kind::Label, .Name = "Label8", .Left = 120, .Top = 3240, .Width = 9495,
           .Height = 255, .TabIndex = 18, .Model = &f.Label8},
          ClockLabel("Label5", -1, 120, 615, U"Время :", 14, f.Label5),
          ClockLabel("Label4", -1, 1560, 255, U"", 13, f.Label4),
          ClockLabel("Label6", 0, 1920, 375, U"сек", 12, f.Label6[0]),
          ClockLabel("Label7", -1, 840, 255, U"", 11, f.Label7),
          ClockLabel("Label6", 1, 1080, 375, U"мин", 10, f.Label6[1]),
          {.Type = Kind::Label, .Name = "Label3", .Left = 5040, .Top = 720, .Width = 615,
           .Height = 255, .Caption = U"мин", .TabIndex = 9},
          {.Type = Kind::Label, .Name = "Label2", .Left = 4200, .Top = 240, .Width = 1935,
           .Height = 255, .Caption = U"Время", .TabIndex = 7},
          {.Type = Kind::Label, .Name = "Label1", .Left = 120, .Top = 2040, .Width = 615,
           .Height = 255, .TabIndex = 4, .Model = &f.Label1},
      }};
}
// clang-format on

}  // namespace arithdrill
