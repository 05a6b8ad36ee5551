// The example on show and its hidden expected text, as "Начать" and "Ввести"
// draw it.
#include <string>
#include <vector>

#include "drill_fixture.h"

namespace arithdrill {
namespace {

// One example and the texts it must give, with the expected answer once for each handler that can
// draw it.
struct ExampleCase {
  int a, b, code;
  std::u32string example;
  std::u32string expectedFromStart;   // "Начать" puts "0" in front below 1, any code
  std::u32string expectedFromSubmit;  // "Ввести" does so for quotients only
};

// SignedText puts a blank where a minus would stand and writes no zero before the point, so 0.5 is
// " .5" and the zero lands ahead of the blank: "0 .5". The zero difference is the one row where
// the two columns differ: "0 0" from the start, " 0" from a submit.
const std::vector<ExampleCase> kExamples = {
    {3, 7, 1, U" 3 X 7=", U" 21", U" 21"},
    {1, 1, 1, U" 1 X 1=", U" 1", U" 1"},
    {9, 9, 1, U" 9 X 9=", U" 81", U" 81"},
    {8, 2, 2, U" 8 / 2=", U" 4", U" 4"},
    {1, 2, 2, U" 1 / 2=", U"0 .5", U"0 .5"},
    {2, 3, 2, U" 2 / 3=", U"0 .666666666666667", U"0 .666666666666667"},
    {1, 3, 2, U" 1 / 3=", U"0 .333333333333333", U"0 .333333333333333"},
    {4, 3, 2, U" 4 / 3=", U" 1.33333333333333", U" 1.33333333333333"},
    {2, 9, 3, U" 2 -- 9=", U"-7", U"-7"},
    {4, 4, 3, U" 4 -- 4=", U"0 0", U" 0"},
    {9, 1, 3, U" 9 -- 1=", U" 8", U" 8"},
    {5, 5, 4, U" 5 + 5=", U" 10", U" 10"},
};

TEST_F(DrillTest, EachCodeShowsItsExampleAndExpectedText) {
  for (const ExampleCase& c : kExamples) {
    SCOPED_TRACE(testing::Message() << c.a << " op" << c.code << " " << c.b);
    Form1 form;
    SupplyExample(c.a, c.b, c.code);
    form.Command1_Click();
    EXPECT_EQ(form.Label1.Caption, c.example);
    EXPECT_EQ(form.Text3.Text, c.expectedFromStart);

    // The same numbers are supplied again, so any difference in the expected text comes from the
    // handler alone.
    SupplyExample(c.a, c.b, c.code);
    form.Command2_Click();
    EXPECT_EQ(form.Label1.Caption, c.example);
    EXPECT_EQ(form.Text3.Text, c.expectedFromSubmit);
  }
}

TEST_F(DrillTest, MultiplicationTableDrawsTwoNumbersPerExample) {
  struct Step {
    int a, b;
    std::u32string example, expected;
  };
  const std::vector<Step> steps = {
      {1, 9, U" 1 X 9=", U" 9"}, {9, 9, U" 9 X 9=", U" 81"}, {4, 2, U" 4 X 2=", U" 8"}};
  // The options are plain data here, so both are set by hand; the form passes only Option1 to the
  // draw.
  form_.Option1.Value = true;
  form_.Option2.Value = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "example " << i + 1);
    SupplyExample(steps[i].a, steps[i].b);
    if (i == 0) {
      form_.Command1_Click();
    } else {
      form_.Command2_Click();
    }
    // The running total shows that neither handler draws an operation: 2, 4, then 6 numbers.
    EXPECT_EQ(Drawn(), 2 * static_cast<int>(i + 1));
    EXPECT_EQ(form_.Label1.Caption, steps[i].example);
    EXPECT_EQ(form_.Text3.Text, steps[i].expected);
  }
}

}  // namespace
}  // namespace arithdrill
