#pragma once
// The nucleotide-count window's model: the problem on show, the pupil's three
// answers and, in two hidden boxes, the answers expected of them.
#include "controls.h"

namespace basecount {

class Form1 {
 public:
  Form1();

  quizcore::Label Label2;            // the problem sentence
  quizcore::Label Label4;            // question of row 1: the given nucleotide's partner
  quizcore::Label Label5;            // question of row 2
  quizcore::Label Label6;            // question of row 3
  quizcore::Label Label10;           // the verdict of the last "Ввести"
  quizcore::TextBox Text1;           // answer of row 1
  quizcore::TextBox Text2;           // answer of row 2
  quizcore::TextBox Text3;           // answer of row 3
  quizcore::TextBox Text4;           // hidden: expected answer of row 1
  quizcore::TextBox Text5;           // hidden: expected answer of rows 2 and 3 alike
  quizcore::CommandButton Command1;  // "Ввести"
  quizcore::CommandButton Command2;  // "Заного"
  quizcore::Timer Timer1;            // enabled while a new problem is due

  void Timer1_Timer();
  void Command1_Click();
  void Command2_Click();
};

}  // namespace basecount
