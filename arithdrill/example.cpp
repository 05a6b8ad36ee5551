/*
 * Draws a drill example from the shared generator, works out its answer in floating point and
 * writes the text on show; the three functions are tied together by the Operation stored in the
 * Example.
 */
#include "example.h"

#include "random.h"
#include "values.h"

namespace arithdrill {

namespace {

std::u32string SignText(Operation operation) {
  switch (operation) {
    case Operation::Multiply:
      return U" X";  // a Latin capital X, not the Cyrillic Х nor ×
    case Operation::Divide:
      return U" /";
    case Operation::Subtract:
      return U" --";
    case Operation::Add:
      return U" +";
  }
  return {};
}

}  // namespace

Example DrawExample(bool multiplicationOnly) {
  Example example;
  // Separate statements fix the order of the draws, a before b.
  example.a = quizcore::DrawWhole(8, 1);
  example.b = quizcore::DrawWhole(8, 1);
  // The cast needs the enumerators to stay 1 to 4, the numbers DrawWhole(3, 1) gives.
  example.operation = multiplicationOnly
                          ? Operation::Multiply
                          : static_cast<Operation>(static_cast<int>(quizcore::DrawWhole(3, 1)));
  return example;
}

double ExpectedValue(const Example& example) {
  switch (example.operation) {
    case Operation::Multiply:
      return example.a * example.b;
    case Operation::Divide:
      // Both operands are doubles, so 1 / 2 gives 0.5, not 0.
      return example.a / example.b;
    case Operation::Subtract:
      return example.a - example.b;
    case Operation::Add:
      return example.a + example.b;
  }
  return 0;
}

std::u32string ExampleText(const Example& example) {
  return quizcore::SignedText(example.a) + SignText(example.operation) +
         quizcore::SignedText(example.b) + U"=";
}

}  // namespace arithdrill
