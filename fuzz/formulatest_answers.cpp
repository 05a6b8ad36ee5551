// The formula test graded on any seven answers, by "Ввод" after some ticks or
// by the clock's run-out: each mark follows the comparison rule, the
// percentage reads back, the test is locked, and grading again changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "answer_key.h"
#include "form.h"
#include "fuzz_support.h"

namespace {

using formulatest::kQuestionCount;

// The clock starts at 5 minutes 0 seconds and runs out at the tick after 0:00.
constexpr int kTicksToRunOut = 5 * 60 + 1;

struct Shown {
  std::array<std::u32string, kQuestionCount> texts, marks;
  std::array<bool, kQuestionCount> enabled;
  std::u32string minutes, seconds, percentage;
  bool button, timer, result_visible;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const formulatest::Form1& form) {
  Shown shown;
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    shown.texts[i] = form.Text1[i].Text;
    shown.marks[i] = form.Label11[i].Caption;
    shown.enabled[i] = form.Text1[i].Enabled;
  }
  shown.minutes = form.Label7.Caption;
  shown.seconds = form.Label3.Caption;
  shown.percentage = form.Label10.Caption;
  shown.button = form.Command1.Enabled;
  shown.timer = form.Timer1.Enabled;
  shown.result_visible = form.Label8.Visible && form.Label9.Visible && form.Label10.Visible;
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  const bool run_out = input.Byte() & 1;
  const int ticks_before_enter = input.Byte();
  const std::vector<std::u32string> answers = input.Texts(kQuestionCount);

  formulatest::Form1 form;
  for (std::size_t i = 0; i < kQuestionCount; ++i) form.Text1[i].Text = answers[i];
  if (run_out) {
    for (int tick = 1; tick <= kTicksToRunOut; ++tick) {
      FUZZ_REQUIRE(form.Timer1.Enabled && form.Label11[0].Caption.empty(),
                   "graded at tick " + std::to_string(tick - 1));
      form.Timer1_Timer();
    }
    FUZZ_REQUIRE(form.Label7.Caption == U"0" && form.Label3.Caption == U"0",
                 quizfuzz::Show(form.Label7.Caption) + ":" + quizfuzz::Show(form.Label3.Caption));
  } else {
    for (int tick = 0; tick < ticks_before_enter; ++tick) form.Timer1_Timer();
    form.Command1_Click();
  }

  const auto key = formulatest::AnswerKey();
  int right = 0;
  for (std::size_t i = 0; i < kQuestionCount; ++i) {
    FUZZ_REQUIRE(form.Text1[i].Text == answers[i], "grading changed answer " + std::to_string(i));
    FUZZ_REQUIRE(!form.Text1[i].Enabled, "answer box " + std::to_string(i) + " left enabled");
    quizfuzz::CheckMark(answers[i], key[i], form.Label11[i].Caption, U"+", U"-");
    if (form.Label11[i].Caption == U"+") ++right;
  }
  quizfuzz::CheckPercentage(form.Label10.Caption, right, kQuestionCount);
  const Shown graded = ShownBy(form);
  FUZZ_REQUIRE(!graded.button && !graded.timer && graded.result_visible, "the test is not locked");

  // A stopped timer no longer ticks, but a second press grades once more.
  form.Command1_Click();
  FUZZ_REQUIRE(ShownBy(form) == graded, "grading again changed what the window shows");
  return 0;
}
