#pragma once
// The five-minute formula test: seven answer boxes, a clock kept in two
// captions, and one grading at "Ввод" or when the clock runs out.
#include <array>

#include "answer_key.h"
#include "controls.h"

namespace formulatest {

class Form1 {
 public:
  Form1();

  std::array<quizcore::TextBox, kQuestionCount> Text1;  // the pupil's answers
  std::array<quizcore::Label, kQuestionCount> Label11;  // "+" or "-" beside each answer
  quizcore::Label Label7;                               // clock minutes
  quizcore::Label Label3;                               // clock seconds
  quizcore::Label Label8;            // "Ваш результат :", shown at grading
  quizcore::Label Label9;            // "%", shown at grading
  quizcore::Label Label10;           // the percentage
  quizcore::CommandButton Command1;  // "Ввод"
  quizcore::Timer Timer1;            // the clock's tick

  void Command1_Click();
  void Timer1_Timer();

 private:
  void Grade();
};

}  // namespace formulatest
