#include "form.h"

#include <cmath>
#include <string>

#include "countdown.h"
#include "random.h"
#include "values.h"

namespace arithdrill {

namespace {

// A minutes text the clock could not count down is refused at the start
// instead of ending the drill at its first tick or never.
const std::u32string kMinutesRefusal = U"Введите число минут, например 5.";

// From 1E+15 on, PlainText writes minutes with fifteen significant digits,
// so that one minute less reads the same and the clock stands still: such a
// drill would never end, and a running drill has no button that stops it.
constexpr double kMinutesTheClockCounts = 1e15;

bool IsReadableMinutes(const std::u32string& text) {
  const auto minutes = quizcore::TextToNumber(text);
  return minutes && std::isfinite(*minutes) && *minutes < kMinutesTheClockCounts;
}

// The counts are written by PlainText and always read back; a count that was
// never written counts as 0.
double Count(const quizcore::TextBox& box) { return quizcore::TextToNumber(box.Text).value_or(0); }

void PutZeroInFront(quizcore::TextBox& box) { box.Text = U"0" + box.Text; }

}  // namespace

Form1::Form1() {
  Option2.Value = true;
  Text1.Enabled = false;
  Text2.Text = U"5";
  Text3.Visible = false;
  Text4.Text = U"0";
  Text4.Visible = false;
  Text5.Text = U"0";
  Text5.Visible = false;
  Command2.Enabled = false;
  Label4 = {U"0", false};
  Label5 = {U"Время :", false};
  Label6[0] = {U"сек", false};
  Label6[1] = {U"мин", false};
  Label7 = {U"5", false};
  Timer1 = {1000, false};
}

void Form1::Command1_Click() {
  if (!IsReadableMinutes(Text2.Text)) {
    Label8.Caption = kMinutesRefusal;
    Text2.SetFocus();
    return;
  }
  if (Label8.Caption == kMinutesRefusal) {
    Label8.Caption.clear();
  }
  SetRunning(true);
  Label4.Visible = true;
  Label5.Visible = true;
  Label7.Visible = true;
  Label6[0].Visible = true;
  Label6[1].Visible = true;
  Label7.Caption = Text2.Text;
  quizcore::Reseed();
  ShowNextExample();
  if (std::abs(quizcore::LeadingNumber(Text3.Text)) < 1) {
    PutZeroInFront(Text3);
  }
}

void Form1::Command2_Click() {
  Text5.Text = quizcore::PlainText(Count(Text5) + 1);
  if (quizcore::LeadingNumber(Text1.Text) == quizcore::LeadingNumber(Text3.Text)) {
    Text4.Text = quizcore::PlainText(Count(Text4) + 1);
  }
  const Example example = ShowNextExample();
  if (example.operation == Operation::Divide && std::abs(ExpectedValue(example)) < 1) {
    PutZeroInFront(Text3);
  }
  Text1.Text.clear();
}

void Form1::Timer1_Timer() {
  switch (quizcore::CountdownTick(Label7.Caption, Label4.Caption)) {
    case quizcore::CountdownResult::Running:
      return;
    case quizcore::CountdownResult::UnreadableMinutes:
      // Minutes next to the lowest number pass the start, but a minute less is
      // written rounded past it and reads no more: the drill then ends with the
      // clock at zero rather than ticking on forever.
      Label7.Caption = U"0";
      Label4.Caption = U"0";
      [[fallthrough]];
    case quizcore::CountdownResult::RunOut:
      CloseDrill();
      return;
  }
}

void Form1::SetRunning(bool running) {
  Frame1.Enabled = !running;
  Text2.Enabled = !running;
  Command2.Enabled = running;
  Command1.Enabled = !running;
  Text1.Enabled = running;
  Timer1.Enabled = running;
}

Example Form1::ShowNextExample() {
  const Example example = DrawExample(Option1.Value);
  Text3.Text = quizcore::SignedText(ExpectedValue(example));
  Label1.Caption = ExampleText(example);
  return example;
}

void Form1::CloseDrill() {
  SetRunning(false);
  Label8.Caption = U"Вы решили " + Text4.Text + U" примера из " + Text5.Text + U" , за время " +
                   Text2.Text + U" минут";
}

}  // namespace arithdrill
