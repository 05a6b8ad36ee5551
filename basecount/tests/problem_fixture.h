#pragma once
// A Form1 whose problems come from uniform numbers the test supplies, so that
// each problem is known in advance and every draw is accounted for.
#include <gtest/gtest.h>

#include <string>

#include "form.h"
#include "supplied_problem.h"
#include "supplied_uniforms.h"
#include "values.h"

namespace basecount {

enum Given { kAdenine = 1, kThymine = 2, kCytosine = 3, kGuanine = 4 };

class ProblemTest : public quizcore::test_support::SuppliedDrawTest<> {
 protected:
  // Whole numbers carry no separator, so the comma must not show anywhere.
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  // Runs the tick that draws this problem.
  void ShowProblem(Form1& form, int given, int count, int total) {
    SupplyProblem(uniforms_, given, count, total);
    form.Timer1_Timer();
  }

  void Answer(Form1& form, std::u32string row1, std::u32string row2, std::u32string row3) {
    form.Text1.Text = std::move(row1);
    form.Text2.Text = std::move(row2);
    form.Text3.Text = std::move(row3);
  }
};

// Everything a handler may write, to tell what a handler changed.
struct Shown {
  std::u32string label2, label4, label5, label6, label10, text1, text2, text3, text4, text5;
  bool timer;
  bool operator==(const Shown&) const = default;
};

inline Shown ShownOn(const Form1& f) {
  return {f.Label2.Caption,  f.Label4.Caption, f.Label5.Caption, f.Label6.Caption,
          f.Label10.Caption, f.Text1.Text,     f.Text2.Text,     f.Text3.Text,
          f.Text4.Text,      f.Text5.Text,     f.Timer1.Enabled};
}

}  // namespace basecount
