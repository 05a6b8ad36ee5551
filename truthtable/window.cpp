/*
 * Describes the truth-table test's window as data: a Table holding the window's properties and one
 * row per control or grid line. WindowTable builds it around a Form1, whose fields the cells, the
 * button and the result labels point to, so the form must outlive the table. The row order sets
 * creation and drawing order, while TabIndex separately sets the focus order. Cell positions and
 * accessible names are computed from the small tables at the top; the lines, row captions and
 * header are written out as literals and have to be kept in step with them by hand.
 */
#include "window.h"  // made by the build from cmake/program_window.h.in

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace truthtable {

using namespace quizcore::window;

namespace {

// Only the title, Label1, sets TextFont; every other row leaves it at its default.
const Font kTitleFont{.Name = "MS Sans Serif", .Points = 18};

// Where a formula's cells stand, and how a screen reader names the formula.
struct Column {
  int Left;
  // Must fit between the grid lines on either side. НЕ B is narrower for this reason: its lines
  // stand at 6120 and 6840, so from 6240 a width of 495 ends at 6735, while 615 would reach 6855
  // and cross the line.
  int Width;
  std::u32string Formula;
};

// The order is part of the cell numbering: entry n serves Text1(8n) to Text1(8n + 7). It also has
// to follow the formulas in Label2's caption from left to right.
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
// Equals the spacing of the lines across the table. Each row starts 120 below its upper line, so
// row 0 runs from 1920 to 2205, between the lines at 1800 and 2280.
constexpr int kRowPitch = 480;

// Gives 1920 for row 0 and 5280 for row 7, the same tops that the Label3 captions carry as
// literals.
int RowTop(std::size_t row) { return kFirstRowTop + kRowPitch * static_cast<int>(row); }

}  // namespace

// Rows in the order the window creates them. No single label asks for a cell,
// so each is named by its formula and its row. Lines listed before a label
// are drawn over it, which keeps the grid whole across the row captions and
// the header.
// clang-format off
Table WindowTable(Form1& f) {
  // Text1(i) is the cell of formula i / 8 in row i % 8, so Text1(9), for one,
  // stands at .At = {.Left = 3240, .Top = 2400, .Width = 615, .Height = 285}.
  auto cell = [&f](int index) {
    const auto i = static_cast<std::size_t>(index);
    // Cells are numbered down the columns. Index 21 gives formula 21 / 8 = 2 and row 21 % 8 = 5,
    // so it stands at Left 5040, Top 4320 and is named "A ИЛИ B ИЛИ C, строка 6: A=Л, B=И, C=Л".
    const Column& column = kColumns[i / kRowCount];
    const std::size_t row = i % kRowCount;
    // TabIndex rises with the index, from 10 to 57, so Tab runs down each column even though the
    // cells are created in reverse. The row number in the name is built as a single character from
    // '1', which works for at most nine rows. Model points straight into the form's Text1 array.
    return TextBoxRow{.Name = "Text1", .Index = index,
                      .At = {.Left = column.Left, .Top = RowTop(row), .Width = column.Width, .Height = 285},
                      .TabIndex = 10 + index, .Model = &f.Text1[i],
                      .AccessibleName = column.Formula + U", строка " +
                                        std::u32string(1, U'1' + static_cast<char32_t>(row)) + U": " +
                                        kRowValues[row]};
  };
  // The button takes TabIndex 58, right after the last cell. Its handler holds the form by
  // reference, like the Model pointers.
  Table table{
      .Window = {.Caption = U"Test1", .ClientWidth = 10110, .ClientHeight = 6420,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 5760, .Width = 1935, .Height = 615},
                           .Caption = U"Проверка", .TabIndex = 58, .Model = &f.Command1,
                           .OnClick = [&f] { f.Command1_Click(); }},
      }};
  auto& rows = table.Controls;
  // Runs from Text1(47) down to Text1(0), the creation order the window is expected to keep. The
  // counter is signed because an unsigned one would wrap at zero and the loop would never end.
  for (int index = static_cast<int>(kCellCount) - 1; index >= 0; --index) rows.push_back(cell(index));
  // The result labels have no caption here and take their text from the form through Model; the
  // other labels have fixed captions and no Model. All the lines that cross the row captions or
  // the header come before those labels. Line6(0) can follow Label2 because it touches no label:
  // the header ends at 1695 and the line lies at 1800, over part of Line8(2).
  const std::vector<Row> rest = {
      LabelRow{.Name = "Label8", .At = {.Left = 2640, .Top = 5880, .Width = 1335, .Height = 255},
               .TabIndex = 61, .Model = &f.Label8, .Message = true},
      LabelRow{.Name = "Label9", .At = {.Left = 4800, .Top = 5880, .Width = 255, .Height = 255},
               .TabIndex = 60, .Model = &f.Label9, .Message = true},
      LabelRow{.Name = "Label10", .At = {.Left = 4200, .Top = 5880, .Width = 495, .Height = 255},
               .TabIndex = 59, .Model = &f.Label10, .Message = true},
      LineRow{.Name = "Line9", .Index = 5, .X1 = 9240, .Y1 = 1320, .X2 = 9240, .Y2 = 5640},
      LineRow{.Name = "Line9", .Index = 4, .X1 = 7920, .Y1 = 1320, .X2 = 7920, .Y2 = 5640},
      LineRow{.Name = "Line9", .Index = 3, .X1 = 6840, .Y1 = 1320, .X2 = 6840, .Y2 = 5640},
      LineRow{.Name = "Line9", .Index = 2, .X1 = 6120, .Y1 = 1320, .X2 = 6120, .Y2 = 5640},
      LineRow{.Name = "Line9", .Index = 1, .X1 = 4560, .Y1 = 1320, .X2 = 4560, .Y2 = 5640},
      LineRow{.Name = "Line6", .Index = 4, .X1 = 120, .Y1 = 4200, .X2 = 9240, .Y2 = 4200},
      LineRow{.Name = "Line6", .Index = 3, .X1 = 120, .Y1 = 4680, .X2 = 9240, .Y2 = 4680},
      LineRow{.Name = "Line7", .Index = 1, .X1 = 120, .Y1 = 5160, .X2 = 9240, .Y2 = 5160},
      LineRow{.Name = "Line8", .Index = 1, .X1 = 120, .Y1 = 5640, .X2 = 9240, .Y2 = 5640},
      LineRow{.Name = "Line6", .Index = 1, .X1 = 120, .Y1 = 2280, .X2 = 9240, .Y2 = 2280},
      LineRow{.Name = "Line6", .Index = 2, .X1 = 120, .Y1 = 2760, .X2 = 9240, .Y2 = 2760},
      LineRow{.Name = "Line7", .Index = 0, .X1 = 120, .Y1 = 3240, .X2 = 9240, .Y2 = 3240},
      LineRow{.Name = "Line8", .Index = 0, .X1 = 120, .Y1 = 3720, .X2 = 9240, .Y2 = 3720},
      LineRow{.Name = "Line9", .Index = 0, .X1 = 2520, .Y1 = 1320, .X2 = 2520, .Y2 = 5640},
      LineRow{.Name = "Line8", .Index = 2, .X1 = 120, .Y1 = 1800, .X2 = 9240, .Y2 = 1800},
      LineRow{.Name = "Line2", .X1 = 120, .Y1 = 1320, .X2 = 120, .Y2 = 5640},
      LineRow{.Name = "Line3", .X1 = 360, .Y1 = 1320, .X2 = 360, .Y2 = 5640},
      LineRow{.Name = "Line4", .X1 = 600, .Y1 = 1440, .X2 = 600, .Y2 = 5640},
      LineRow{.Name = "Line5", .X1 = 840, .Y1 = 1320, .X2 = 840, .Y2 = 5640},
      LabelRow{.Name = "Label3", .Index = 0, .At = {.Left = 120, .Top = 1920, .Width = 735, .Height = 255},
               .Caption = U"  И  И   И ", .TabIndex = 9},
      LabelRow{.Name = "Label3", .Index = 1, .At = {.Left = 120, .Top = 2400, .Width = 735, .Height = 255},
               .Caption = U"  Л  И   И", .TabIndex = 8},
      LabelRow{.Name = "Label3", .Index = 2, .At = {.Left = 120, .Top = 2880, .Width = 735, .Height = 255},
               .Caption = U"  И  Л   И", .TabIndex = 7},
      LabelRow{.Name = "Label3", .Index = 3, .At = {.Left = 120, .Top = 3360, .Width = 735, .Height = 255},
               .Caption = U"  Л  Л   И", .TabIndex = 6},
      LabelRow{.Name = "Label3", .Index = 4, .At = {.Left = 120, .Top = 3840, .Width = 735, .Height = 255},
               .Caption = U"  И  И   Л", .TabIndex = 5},
      LabelRow{.Name = "Label3", .Index = 5, .At = {.Left = 120, .Top = 4320, .Width = 735, .Height = 255},
               .Caption = U"  Л  И   Л", .TabIndex = 4},
      LabelRow{.Name = "Label3", .Index = 6, .At = {.Left = 120, .Top = 4800, .Width = 735, .Height = 255},
               .Caption = U"  И  Л   Л", .TabIndex = 3},
      LabelRow{.Name = "Label3", .Index = 7, .At = {.Left = 120, .Top = 5280, .Width = 735, .Height = 255},
               .Caption = U"  Л  Л   Л", .TabIndex = 2},
      LabelRow{.Name = "Label1", .At = {.Left = 3360, .Top = 360, .Width = 3135, .Height = 615},
               .Caption = U"Логический тест.", .TabIndex = 1, .TextFont = kTitleFont},
      LineRow{.Name = "Line1", .X1 = 120, .Y1 = 1320, .X2 = 9240, .Y2 = 1320},
      // The first three heads and the A of the first formula are Latin capitals,
      // every other letter Cyrillic.
      LabelRow{.Name = "Label2", .At = {.Left = 120, .Top = 1440, .Width = 9015, .Height = 255},
               .Caption = U"  A   B   C   ((НЕ A)  И В) ИЛИ С     (НЕ А) И (НЕ В) И (НЕ С)      А ИЛИ  В ИЛИ С        НЕ В      (НЕ А) И А      В ИЛИ (НЕ В)",
               .TabIndex = 0},
      LineRow{.Name = "Line6", .Index = 0, .X1 = 120, .Y1 = 1800, .X2 = 2760, .Y2 = 1800},
  };
  // Appended after the button and the cells, so the list order above carries over unchanged into
  // the creation order.
  rows.insert(rows.end(), rest.begin(), rest.end());
  return table;
}
// clang-format on

}  // namespace truthtable
