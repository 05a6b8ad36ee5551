#include "form.h"

#include "countdown.h"
#include "values.h"

namespace formulatest {

Form1::Form1() {
  Label7.Caption = U"5";
  Label3.Caption = U"0";
  Label8 = {U"Ваш результат :", false};
  Label9 = {U"%", false};
  Label10.Visible = false;
  Timer1.Interval = 1000;
  Timer1.Enabled = true;  // the five minutes start with the window
}

void Form1::Command1_Click() {
  // Stopping the clock first means no run-out can grade a second time.
  Timer1.Enabled = false;
  Grade();
}

void Form1::Timer1_Timer() {
  if (quizcore::CountdownTick(Label7.Caption, Label3.Caption) ==
      quizcore::CountdownResult::Running) {
    return;
  }
  // An unreadable clock would never run out, so it ends the test like a run-out.
  Timer1.Enabled = false;
  Grade();
}

void Form1::Grade() {
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    Text1[i].Enabled = false;
    Label11[i].Caption = U"-";
  }
  Command1.Enabled = false;

  const auto key = AnswerKey();
  int count = 0;
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    if (Text1[i].Text == key[i]) {
      ++count;
      Label11[i].Caption = U"+";
    }
  }

  Label10.Caption = quizcore::PlainText(quizcore::Percentage(count, kQuestionCount));

  Label8.Visible = true;
  Label9.Visible = true;
  Label10.Visible = true;
}

}  // namespace formulatest
