/*
 * Hides the result labels at construction; a click then compares the cells with a fresh key and
 * turns the number of matches into a percentage.
 */
#include "form.h"

#include "values.h"

namespace truthtable {

Form1::Form1() {
  Label8.Caption = U"Ваш результат :";
  Label9.Caption = U"%";
  Label8.Visible = false;
  Label10.Visible = false;
  Label9.Visible = false;
}

void Form1::Command1_Click() {
  const auto key = AnswerKey();
  int count = 0;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    // An empty cell equals neither letter, so it counts as wrong.
    if (Text1[i].Text == key[i]) ++count;
  }

  Label8.Visible = true;
  Label9.Visible = true;
  Label10.Visible = true;
  Label10.Caption = quizcore::PlainText(quizcore::Percentage(count, kCellCount));

  for (auto& cell : Text1) cell.Enabled = false;
}

}  // namespace truthtable
