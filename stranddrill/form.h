#pragma once
// The complementary-strand drill: a strand of the chosen length is drawn into
// Label2, the pupil types its complement into Text1, and "Проверка" scores it
// position by position.
#include "controls.h"

namespace stranddrill {

// Longer strands are refused: the answer box takes no more letters, and
// drawing, showing and checking one stay far quicker than the pupil notices.
inline constexpr double kLongestStrand = quizcore::TextBox::MaxLength;

class Form1 {
 public:
  Form1();

  quizcore::TextBox Text2;           // the strand length, as typed
  quizcore::Label Label2;            // the drawn strand
  quizcore::TextBox Text1;           // the pupil's complementary strand
  quizcore::Label Label4;            // the result line, or why a draw was refused
  quizcore::CommandButton Command1;  // "Проверка"
  quizcore::CommandButton Command2;  // "Заново"
  quizcore::Timer Timer1;            // its one tick draws a new strand

  void Timer1_Timer();
  void Command1_Click();
  void Command2_Click();

 private:
  void DrawStrand(double letters);
};

}  // namespace stranddrill
