#pragma once
// The arithmetic drill: its controls as plain data and its three handlers.
// All of the drill's state lives in these controls, the hidden text boxes
// included (expected answer, solved and answered counts).
#include <array>

#include "controls.h"
#include "example.h"

namespace arithdrill {

class Form1 {
 public:
  Form1();

  quizcore::OptionButton Option1;         // multiplication table only
  quizcore::OptionButton Option2;         // the four operations mixed
  quizcore::Frame Frame1;                 // disabled while a drill runs: the mode is locked
  quizcore::TextBox Text1;                // the pupil's answer
  quizcore::TextBox Text2;                // the drill's length in minutes, as typed
  quizcore::TextBox Text3;                // hidden: the expected answer of the example on show
  quizcore::TextBox Text4;                // hidden: the solved count
  quizcore::TextBox Text5;                // hidden: the answered count
  quizcore::CommandButton Command1;       // "Начать"
  quizcore::CommandButton Command2;       // "Ввести"
  quizcore::Label Label1;                 // the example on show
  quizcore::Label Label4;                 // the clock's seconds
  quizcore::Label Label5;                 // the clock's word "Время :"
  std::array<quizcore::Label, 2> Label6;  // the clock's words "сек" (0) and "мин" (1)
  quizcore::Label Label7;                 // the clock's minutes
  quizcore::Label Label8;                 // the closing sentence, or why a start was refused
  quizcore::Timer Timer1;                 // the clock's one-second tick

  void Command1_Click();
  void Command2_Click();
  void Timer1_Timer();

 private:
  void SetRunning(bool running);
  // Draws the next example and shows it: its expected text into Text3, its
  // text into Label1.
  Example ShowNextExample();
  void CloseDrill();
};

}  // namespace arithdrill
