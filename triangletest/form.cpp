/*
 * Grades a test of three problems. One click fetches the answer key and grades each ticked
 * problem: its boxes are compared with the key, a result is shown and its input is disabled. A
 * problem left unticked is passed over and can be graded by a later click.
 */
#include "form.h"

#include "values.h"

namespace triangletest {
namespace {

constexpr int kTicked = 1;
constexpr std::size_t kFirstOfProblem3 = 3;
// Must stay equal to kAnswerCount - kFirstOfProblem3, 15 - 3, or a full set of right answers would
// not come to 100 percent.
constexpr double kProblem3Boxes = 12;

}  // namespace

// The fixed captions of the problem 3 line live here because grading shows them.
Form1::Form1() {
  Label20.Caption = U"Задача №3 решена на";
  Label21.Caption = U"%";
  Label20.Visible = false;
  Label22.Visible = false;
  Label21.Visible = false;
}

void Form1::Command1_Click() {
  const Key key = AnswerKey();
  if (Check1.Value == kTicked) GradeProblem1(key);
  if (Check2.Value == kTicked) GradeProblem2(key);
  if (Check3.Value == kTicked) GradeProblem3(key);
}

void Form1::GradeProblem1(const Key& key) {
  const bool angleB = Right(key, 0);
  const bool tangentA = Right(key, 1);
  if (angleB && tangentA) {
    Label18.Caption = U"Задача №1 решена полностью";
  } else if (angleB || tangentA) {
    Label18.Caption = U"Задача №1 решена на половину";
  } else {
    Label18.Caption = U"Задача №1 не решена";
  }
  Frame1.Enabled = false;
}

void Form1::GradeProblem2(const Key& key) {
  Label19.Caption = Right(key, 2) ? U"Задача №2 решена" : U"Задача №2 не решена";
  Frame2.Enabled = false;
}

// The boxes are locked one by one; Frame3 stays enabled.
void Form1::GradeProblem3(const Key& key) {
  int count = 0;
  for (std::size_t i = kFirstOfProblem3; i < kAnswerCount; ++i) {
    if (Right(key, i)) ++count;
  }
  Label20.Visible = true;
  Label21.Visible = true;
  Label22.Visible = true;
  Label22.Caption = quizcore::PlainText(quizcore::Percentage(count, kProblem3Boxes));
  for (std::size_t i = kFirstOfProblem3; i < kAnswerCount; ++i) Text1[i].Enabled = false;
}

bool Form1::Right(const Key& key, std::size_t box) const {
  // Text1 and the key share one index, so a box and its entry must keep the same place.
  return Matches(Text1[box].Text, key[box]);
}

}  // namespace triangletest
