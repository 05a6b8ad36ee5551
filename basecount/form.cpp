#include "form.h"

#include <string>

#include "problem.h"
#include "random.h"
#include "values.h"

namespace basecount {

// The design caption stands in all three questions until the first problem.
Form1::Form1() {
  Label4.Caption = U"Label4";
  Label5.Caption = U"Label4";
  Label6.Caption = U"Label4";
  Text4.Visible = false;
  Text5.Visible = false;
  Timer1 = {1, true};
}

void Form1::Timer1_Timer() {
  quizcore::Reseed();
  const Problem problem = DrawProblem();
  const GivenNucleotide& given = GivenOf(problem);
  Label4.Caption = given.partnerQuestion;
  Label5.Caption = given.secondQuestion;
  Label6.Caption = given.thirdQuestion;
  Label2.Caption = ProblemSentence(problem);
  Text1.Text.clear();
  Text2.Text.clear();
  Text3.Text.clear();
  Timer1.Enabled = false;
  Text4.Text = quizcore::PlainText(PartnerCount(problem));
  Text5.Text = quizcore::PlainText(OtherCount(problem));
  Label10.Caption.clear();
}

// Exact text equality: a blank, a leading zero or a sign makes an answer wrong.
void Form1::Command1_Click() {
  const bool right =
      Text1.Text == Text4.Text && Text2.Text == Text5.Text && Text3.Text == Text5.Text;
  Label10.Caption = right ? U"Верно" : U"Неверно";
}

// The next tick draws the next problem.
void Form1::Command2_Click() { Timer1.Enabled = true; }

}  // namespace basecount
