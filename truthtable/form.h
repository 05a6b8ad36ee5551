#pragma once
// The truth-table test: 48 answer cells and one grading at "Проверка" that
// shows the share of right cells as a percentage and locks the cells.
#include <array>

#include "answer_key.h"
#include "controls.h"

namespace truthtable {

class Form1 {
 public:
  Form1();

  std::array<quizcore::TextBox, kCellCount> Text1;  // the cells, down each formula's column
  quizcore::Label Label8;            // "Ваш результат :", shown at grading
  quizcore::Label Label10;           // the percentage
  quizcore::Label Label9;            // "%", shown at grading
  quizcore::CommandButton Command1;  // "Проверка", usable again after grading

  void Command1_Click();
};

}  // namespace truthtable
