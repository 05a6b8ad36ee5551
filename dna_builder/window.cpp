#include "window.h"

namespace dna_builder {

using quizcore::window::Control;
using quizcore::window::Kind;
using quizcore::window::Overflow;

namespace {

// A one-line strand label; a strand longer than the line shows its newest
// letters, where the pupil is adding them.
Control StrandLabel(std::string name, std::string frame, int top, int tabIndex,
                    quizcore::Label& model) {
  return {.Type = Kind::Label,
          .Name = std::move(name),
          .Container = std::move(frame),
          .Left = 120,
          .Top = top,
          .Width = 7335,
          .Height = 255,
          .TabIndex = tabIndex,
          .Model = &model,
          .Shown = Overflow::ShowEnd};
}

Control NucleotideButton(Form1& f, int index, std::u32string caption, int left, int tabIndex) {
  return {.Type = Kind::CommandButton,
          .Name = "Command1",
          .Index = index,
          .Left = left,
          .Top = 4080,
          .Width = 855,
          .Height = 375,
          .Caption = std::move(caption),
          .TabIndex = tabIndex,
          .Model = &f.Command1[index],
          .OnClick = [&f, index] { f.Command1_Click(index); },
          .OnKeyPress = [&f, index](int keyAscii) { f.Command1_KeyPress(index, keyAscii); }};
}

}  // namespace

// clang-format off
quizcore::window::Table WindowTable(Form1& f) {
  return {
      .Window = {.Caption = U"ДНК", .ClientWidth = 7860, .ClientHeight = 4545,
                 .Border = quizcore::window::BorderStyle::FixedSingle, .MaxButton = false,
                 .MinButton = false},
      .Controls = {
          {.Type = Kind::Frame, .Name = "Frame3", .Left = 120, .Top = 3000, .Width = 7575,
           .Height = 975, .Caption = U"Измерения", .TabIndex = 14},
          {.Type = Kind::Label, .Name = "Label8", .Container = "Frame3", .Left = 120, .Top = 600,
           .Width = 7335, .Height = 255, .TabIndex = 16, .Model = &f.Label8},
          {.Type = Kind::Label, .Name = "Label7", .Container = "Frame3", .Left = 120, .Top = 240,
           .Width = 7335, .Height = 255, .TabIndex = 15, .Model = &f.Label7},
          {.Type = Kind::Frame, .Name = "Frame2", .Left = 120, .Top = 1200, .Width = 7575,
           .Height = 1695, .Caption = U"Комплиментарные РНК", .TabIndex = 9},
          StrandLabel("Label6", "Frame2", 1320, 13, f.Label6),
          StrandLabel("Label5", "Frame2", 1080, 12, f.Label5),
          StrandLabel("Label4", "Frame2", 480, 11, f.Label4),
          StrandLabel("Label2", "Frame2", 240, 10, f.Label2),
          {.Type = Kind::CommandButton, .Name = "Command3", .Left = 2040, .Top = 4080, .Width = 855,
           .Height = 375, .Caption = U"Отмена", .TabIndex = 8, .Model = &f.Command3,
           .OnClick = [&f] { f.Command3_Click(); }},
          {.Type = Kind::CommandButton, .Name = "Command2", .Left = 4920, .Top = 4080, .Width = 855,
           .Height = 375, .Caption = U"Пуск", .TabIndex = 7, .Model = &f.Command2,
           .OnClick = [&f] { f.Command2_Click(); }},
          NucleotideButton(f, 3, U"Гуанин", 1080, 6),
          NucleotideButton(f, 2, U"Тимин", 120, 5),
          NucleotideButton(f, 1, U"Аденин", 3960, 4),
          NucleotideButton(f, 0, U"Цитозин", 3000, 3),
          {.Type = Kind::Frame, .Name = "Frame1", .Left = 120, .Top = 120, .Width = 7575,
           .Height = 975, .Caption = U"Комплиментарная ДНК", .TabIndex = 0},
          StrandLabel("Label3", "Frame1", 600, 2, f.Label3),
          StrandLabel("Label1", "Frame1", 240, 1, f.Label1),
      }};
}
// clang-format on

}  // namespace dna_builder
