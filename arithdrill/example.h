#pragma once
// One drill example: two operands from 1 to 9 and an operation, drawn from the
// process-wide generator, with the texts the window shows for it.
#include <string>

namespace arithdrill {

enum class Operation { Multiply = 1, Divide = 2, Subtract = 3, Add = 4 };

struct Example {
  double a = 0;
  double b = 0;
  Operation operation = Operation::Multiply;
};

// Draws a, then b, then (unless only the multiplication table is drilled) the
// operation: two or three uniform numbers, in that order.
Example DrawExample(bool multiplicationOnly);

double ExpectedValue(const Example& example);

// " 3 X 7=": the operands as SignedText around the operation's sign.
std::u32string ExampleText(const Example& example);

}  // namespace arithdrill
