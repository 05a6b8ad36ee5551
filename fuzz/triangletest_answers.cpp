// The right-triangle test graded on any 15 answers by up to three presses of
// "Проверить", each with any ticks: only a problem ticked at some press is
// graded and locked, its message or percentage follows the answers, and a
// press that ticks nothing new changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "form.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kBoxes = 15;
constexpr std::size_t kFirstOfProblem3 = 3;
static_assert(kBoxes == triangletest::kAnswerCount);

// The texts each box accepts, written here apart from the program's key: the
// decimal answers with a point or a comma, every other one exactly as shown.
const std::array<std::vector<std::u32string>, kBoxes> kAccepted = {{
    {U"45"},
    {U"1"},
    {U"1.5", U"1,5"},
    {U"3"},
    {U"2"},
    {U"0.5", U"0,5"},
    {U"3"},
    {U"3"},
    {U"3"},
    {U"3"},
    {U"2"},
    {U"0.5", U"0,5"},
    {U"3"},
    {U"3"},
    {U"3"},
}};

bool Right(const std::u32string& typed, std::size_t box) {
  for (const std::u32string& accepted : kAccepted[box]) {
    if (typed == accepted) return true;
  }
  return false;
}

struct Shown {
  std::array<std::u32string, kBoxes> texts;
  std::array<bool, kBoxes> enabled, visible;
  std::array<int, 3> checks;
  std::array<bool, 3> frames;
  std::u32string label18, label19, label20, label22, label21;
  bool visible20, visible22, visible21, button;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const triangletest::Form1& form) {
  Shown shown;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    shown.texts[i] = form.Text1[i].Text;
    shown.enabled[i] = form.Text1[i].Enabled;
    shown.visible[i] = form.Text1[i].Visible;
  }
  shown.checks = {form.Check1.Value, form.Check2.Value, form.Check3.Value};
  shown.frames = {form.Frame1.Enabled, form.Frame2.Enabled, form.Frame3.Enabled};
  shown.label18 = form.Label18.Caption;
  shown.label19 = form.Label19.Caption;
  shown.label20 = form.Label20.Caption;
  shown.label22 = form.Label22.Caption;
  shown.label21 = form.Label21.Caption;
  shown.visible20 = form.Label20.Visible;
  shown.visible22 = form.Label22.Visible;
  shown.visible21 = form.Label21.Visible;
  shown.button = form.Command1.Enabled;
  return shown;
}

std::u32string Problem1Message(const std::array<std::u32string, kBoxes>& typed) {
  const int right = Right(typed[0], 0) + Right(typed[1], 1);
  return right == 2   ? U"Задача №1 решена полностью"
         : right == 1 ? U"Задача №1 решена на половину"
                      : U"Задача №1 не решена";
}

std::u32string Problem2Message(const std::array<std::u32string, kBoxes>& typed) {
  return Right(typed[2], 2) ? U"Задача №2 решена" : U"Задача №2 не решена";
}

// What the window must show once the problems in `graded` have been graded.
void CheckGraded(const triangletest::Form1& form, const std::array<std::u32string, kBoxes>& typed,
                 const std::array<bool, 3>& graded) {
  const auto detail = [&] {
    return "graded " + std::to_string(graded[0]) + std::to_string(graded[1]) +
           std::to_string(graded[2]) + ": " + quizfuzz::Show(form.Label18.Caption) + ", " +
           quizfuzz::Show(form.Label19.Caption) + ", " + quizfuzz::Show(form.Label22.Caption);
  };
  for (std::size_t i = 0; i < kBoxes; ++i) {
    FUZZ_REQUIRE(form.Text1[i].Text == typed[i], "grading changed answer " + std::to_string(i));
    FUZZ_REQUIRE(form.Text1[i].Visible, "answer " + std::to_string(i) + " hidden");
    // Problems 1 and 2 are locked by their frames, problem 3 box by box.
    const bool locked = i >= kFirstOfProblem3 && graded[2];
    FUZZ_REQUIRE(form.Text1[i].Enabled == !locked, "box " + std::to_string(i) + "; " + detail());
  }
  FUZZ_REQUIRE(form.Label18.Caption == (graded[0] ? Problem1Message(typed) : U""), detail());
  FUZZ_REQUIRE(form.Frame1.Enabled == !graded[0], detail());
  FUZZ_REQUIRE(form.Label19.Caption == (graded[1] ? Problem2Message(typed) : U""), detail());
  FUZZ_REQUIRE(form.Frame2.Enabled == !graded[1], detail());
  FUZZ_REQUIRE(form.Frame3.Enabled, detail());
  FUZZ_REQUIRE(form.Label20.Visible == graded[2] && form.Label22.Visible == graded[2] &&
                   form.Label21.Visible == graded[2],
               detail());
  FUZZ_REQUIRE(form.Label20.Caption == U"Задача №3 решена на" && form.Label21.Caption == U"%",
               detail());
  if (graded[2]) {
    int right = 0;
    for (std::size_t i = kFirstOfProblem3; i < kBoxes; ++i) right += Right(typed[i], i);
    quizfuzz::CheckPercentage(form.Label22.Caption, right, kBoxes - kFirstOfProblem3);
  } else {
    FUZZ_REQUIRE(form.Label22.Caption.empty(), detail());
  }
  FUZZ_REQUIRE(form.Command1.Enabled, detail());
}

}  // namespace

// Input: the separator byte; a byte for each of three presses, bits 0 to 2 the
// ticks of "Задача №1" to "Задача №3" at that press and bit 3 whether it comes
// at all; then the 15 answers, one a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  std::array<std::uint8_t, 3> presses;
  for (std::uint8_t& press : presses) press = input.Byte();
  const std::vector<std::u32string> texts = input.Texts(kBoxes);

  triangletest::Form1 form;
  std::array<std::u32string, kBoxes> typed;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    typed[i] = texts[i];
    form.Text1[i].Text = typed[i];
  }
  std::array<bool, 3> graded = {false, false, false};
  CheckGraded(form, typed, graded);

  for (std::uint8_t press : presses) {
    if (!(press & 8)) continue;
    const std::array<bool, 3> ticks = {(press & 1) != 0, (press & 2) != 0, (press & 4) != 0};
    form.Check1.Value = ticks[0];
    form.Check2.Value = ticks[1];
    form.Check3.Value = ticks[2];
    bool news = false;
    for (std::size_t p = 0; p < 3; ++p) {
      news = news || (ticks[p] && !graded[p]);
      graded[p] = graded[p] || ticks[p];
    }
    const Shown before = ShownBy(form);
    form.Command1_Click();
    // Grading an already graded problem again writes what it wrote before.
    FUZZ_REQUIRE(news || ShownBy(form) == before, "a press that ticks nothing new changed things");
    FUZZ_REQUIRE(form.Check1.Value == ticks[0] && form.Check2.Value == ticks[1] &&
                     form.Check3.Value == ticks[2],
                 "a press changed the ticks");
    CheckGraded(form, typed, graded);
  }
  return 0;
}
