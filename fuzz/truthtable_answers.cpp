// The truth-table test graded on any 48 cell texts, some retyped before the
// press, by "Проверка" once or twice: a cell counts exactly when it holds the
// truth value of its column's formula in its row, the percentage reads back
// as that count of 48, every cell is locked, and a second press changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "form.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kRows = 8;
constexpr std::size_t kFormulas = 6;
constexpr std::size_t kCells = kRows * kFormulas;
static_assert(kCells == truthtable::kCellCount);

// The key worked out here from the formulas themselves, not taken from the program.
std::array<std::u32string, kCells> ExpectedKey() {
  std::array<std::u32string, kCells> key;
  for (std::size_t r = 0; r < kRows; ++r) {
    // Rows run И И И, Л И И, И Л И, ... : A alternates, B in pairs, C in fours.
    const bool a = r % 2 == 0;
    const bool b = (r / 2) % 2 == 0;
    const bool c = r < 4;
    // The fifth and sixth, ¬A∧A and B∨¬B, hold on no row and on every row; written as
    // calls, since clang warns of a value met with its own negation.
    const std::logical_and<> both;
    const std::logical_or<> either;
    const std::array<bool, kFormulas> values = {
        (!a && b) || c, !a && !b && !c, a || b || c, !b, both(!a, a), either(b, !b),
    };
    for (std::size_t f = 0; f < kFormulas; ++f) {
      key[kRows * f + r] = values[f] ? U"\u0418" : U"\u041B";  // Cyrillic И, Л
    }
  }
  return key;
}

struct Shown {
  std::array<std::u32string, kCells> texts;
  std::array<bool, kCells> enabled;
  std::u32string label8, label10, label9;
  bool visible8, visible10, visible9, button;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const truthtable::Form1& form) {
  Shown shown;
  for (std::size_t i = 0; i < kCells; ++i) {
    shown.texts[i] = form.Text1[i].Text;
    shown.enabled[i] = form.Text1[i].Enabled;
  }
  shown.label8 = form.Label8.Caption;
  shown.label10 = form.Label10.Caption;
  shown.label9 = form.Label9.Caption;
  shown.visible8 = form.Label8.Visible;
  shown.visible10 = form.Label10.Visible;
  shown.visible9 = form.Label9.Visible;
  shown.button = form.Command1.Enabled;
  return shown;
}

}  // namespace

// Input: the separator byte; a flag byte (bit 0: press twice); the number of
// retyped cells (0 to 7) and their indices, a byte each; then the 48 cell
// texts and the retyped texts, one a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  const bool press_twice = input.Byte() & 1;
  std::vector<std::size_t> retyped(input.Byte() & 7);
  for (std::size_t& cell : retyped) cell = input.Byte() % kCells;
  const std::vector<std::u32string> texts = input.Texts(kCells + retyped.size());

  truthtable::Form1 form;
  FUZZ_REQUIRE(!form.Label8.Visible && !form.Label10.Visible && !form.Label9.Visible,
               "the result line shows before grading");
  std::array<std::u32string, kCells> typed;
  for (std::size_t i = 0; i < kCells; ++i) {
    typed[i] = texts[i];
    form.Text1[i].Text = typed[i];
  }
  for (std::size_t k = 0; k < retyped.size(); ++k) {
    typed[retyped[k]] = texts[kCells + k];
    form.Text1[retyped[k]].Text = typed[retyped[k]];
  }
  form.Command1_Click();

  const auto key = ExpectedKey();
  int right = 0;
  for (std::size_t i = 0; i < kCells; ++i) {
    FUZZ_REQUIRE(form.Text1[i].Text == typed[i], "grading changed cell " + std::to_string(i));
    FUZZ_REQUIRE(!form.Text1[i].Enabled, "cell " + std::to_string(i) + " left enabled");
    if (typed[i] == key[i]) ++right;
  }
  // Only the count of right cells is shown, so a cell graded against the
  // wrong entry shows as a different percentage.
  quizfuzz::CheckPercentage(form.Label10.Caption, right, static_cast<int>(kCells));
  FUZZ_REQUIRE(form.Label8.Caption == U"Ваш результат :" && form.Label9.Caption == U"%",
               quizfuzz::Show(form.Label8.Caption) + " " + quizfuzz::Show(form.Label9.Caption));
  FUZZ_REQUIRE(form.Label8.Visible && form.Label10.Visible && form.Label9.Visible,
               "the result line is hidden after grading");
  FUZZ_REQUIRE(form.Command1.Enabled, "the button was disabled");

  if (press_twice) {
    const Shown graded = ShownBy(form);
    form.Command1_Click();
    FUZZ_REQUIRE(ShownBy(form) == graded, "pressing again changed what the window shows");
  }
  return 0;
}
