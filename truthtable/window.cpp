#include "window.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace truthtable {

using namespace quizcore::window;

namespace {

const Font kTitleFont{.Name = "MS Sans Serif", .Points = 18};

// Where a formula's cells stand, and how a screen reader names the formula.
struct Column {
  int Left;
  int Width;
  std::u32string Formula;
};

const std::array<Column, kFormulaCount> kColumns = {{
    {1320, 615, U"((НЕ A) И B) ИЛИ C"},
    {3240, 615, U"(НЕ A) И (НЕ B) И (НЕ C)"},
    {5040, 615, U"A ИЛИ B ИЛИ C"},
    {6240, 495, U"НЕ B"},
    {7080, 615, U"(НЕ A) И A"},
    {8280, 615, U"B ИЛИ (НЕ B)"},
}};

// The values of A, B and C in each row, as a screen reader says them.
const std::array<std::u32string, kRowCount> kRowValues = {
    U"A=И, B=И, C=И", U"A=Л, B=И, C=И", U"A=И, B=Л, C=И", U"A=Л, B=Л, C=И",
    U"A=И, B=И, C=Л", U"A=Л, B=И, C=Л", U"A=И, B=Л, C=Л", U"A=Л, B=Л, C=Л",
};

constexpr int kFirstRowTop = 1920;
constexpr int kRowPitch = 480;

int RowTop(std::size_t row) { return kFirstRowTop + kRowPitch * static_cast<int>(row); }

}  // namespace

// Rows in the order the window creates them. No single label asks for a cell,
// so each is named by its formula and its row. Lines listed before a label
// are drawn over it, which keeps the grid whole across the row captions and
// the header.
// clang-format off
Table WindowTable(Form1& f) {
  auto cell = [&f](int index) {
    const auto i = static_cast<std::size_t>(index);
    const Column& column = kColumns[i / kRowCount];
    const std::size_t row = i % kRowCount;
    return TextBoxRow{.Name = "Text1", .Index = index,
                      .At = {.Left = column.Left, .Top = RowTop(row), .Width = column.Width, .Height = 285},
                      .TabIndex = 10 + index, .Model = &f.Text1[i],
                      .AccessibleName = column.Formula + U", строка " +
                                        std::u32string(1, U'1' + static_cast<char32_t>(row)) + U": " +
                                        kRowValues[row]};
  };
  auto rowCaption = [](int index, std::u32string caption) {
    return LabelRow{.Name = "Label3", .Index = index,
                    .At = {.Left = 120, .Top = RowTop(static_cast<std::size_t>(index)), .Width = 735, .Height = 255},
                    .Caption = std::move(caption), .TabIndex = 9 - index};
  };
  auto line = [](std::string name, int index, int x1, int y1, int x2, int y2) {
    return LineRow{.Name = std::move(name), .Index = index, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
  };
  Table table{
      .Window = {.Caption = U"Test1", .ClientWidth = 10110, .ClientHeight = 6420,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 5760, .Width = 1935, .Height = 615},
                           .Caption = U"Проверка", .TabIndex = 58, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
      }};
  auto& rows = table.Controls;
  for (int index = static_cast<int>(kCellCount) - 1; index >= 0; --index) rows.push_back(cell(index));
  const std::vector<Row> rest = {
      LabelRow{.Name = "Label8", .At = {.Left = 2640, .Top = 5880, .Width = 1335, .Height = 255},
               .TabIndex = 61, .Model = &f.Label8},
      LabelRow{.Name = "Label9", .At = {.Left = 4800, .Top = 5880, .Width = 255, .Height = 255},
               .TabIndex = 60, .Model = &f.Label9},
      LabelRow{.Name = "Label10", .At = {.Left = 4200, .Top = 5880, .Width = 495, .Height = 255},
               .TabIndex = 59, .Model = &f.Label10},
      line("Line9", 5, 9240, 1320, 9240, 5640),
      line("Line9", 4, 7920, 1320, 7920, 5640),
      line("Line9", 3, 6840, 1320, 6840, 5640),
      line("Line9", 2, 6120, 1320, 6120, 5640),
      line("Line9", 1, 4560, 1320, 4560, 5640),
      line("Line6", 4, 120, 4200, 9240, 4200),
      line("Line6", 3, 120, 4680, 9240, 4680),
      line("Line7", 1, 120, 5160, 9240, 5160),
      line("Line8", 1, 120, 5640, 9240, 5640),
      line("Line6", 1, 120, 2280, 9240, 2280),
      line("Line6", 2, 120, 2760, 9240, 2760),
      line("Line7", 0, 120, 3240, 9240, 3240),
      line("Line8", 0, 120, 3720, 9240, 3720),
      line("Line9", 0, 2520, 1320, 2520, 5640),
      line("Line8", 2, 120, 1800, 9240, 1800),
      line("Line2", -1, 120, 1320, 120, 5640),
      line("Line3", -1, 360, 1320, 360, 5640),
      line("Line4", -1, 600, 1440, 600, 5640),
      line("Line5", -1, 840, 1320, 840, 5640),
      rowCaption(0, U"  И  И   И "),
      rowCaption(1, U"  Л  И   И"),
      rowCaption(2, U"  И  Л   И"),
      rowCaption(3, U"  Л  Л   И"),
      rowCaption(4, U"  И  И   Л"),
      rowCaption(5, U"  Л  И   Л"),
      rowCaption(6, U"  И  Л   Л"),
      rowCaption(7, U"  Л  Л   Л"),
      LabelRow{.Name = "Label1", .At = {.Left = 3360, .Top = 360, .Width = 3135, .Height = 615},
               .Caption = U"Логический тест.", .TabIndex = 1, .TextFont = kTitleFont},
      line("Line1", -1, 120, 1320, 9240, 1320),
      // The first three heads and the A of the first formula are Latin capitals,
      // every other letter Cyrillic.
      LabelRow{.Name = "Label2", .At = {.Left = 120, .Top = 1440, .Width = 9015, .Height = 255},
               .Caption = U"  A   B   C   ((НЕ A)  И В) ИЛИ С     (НЕ А) И (НЕ В) И (НЕ С)      А ИЛИ  В ИЛИ С        НЕ В      (НЕ А) И А      В ИЛИ (НЕ В)",
               .TabIndex = 0},
      line("Line6", 0, 120, 1800, 2760, 1800),
  };
  rows.insert(rows.end(), rest.begin(), rest.end());
  return table;
}
// clang-format on

}  // namespace truthtable
