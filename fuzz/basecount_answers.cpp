// The nucleotide-count problems drawn from uniform numbers the input supplies,
// answered with any three texts: each problem's sentence, questions and hidden
// expected answers follow from its draws, and "Ввести" says "Верно" exactly
// when the three answers are the expected digits. The expected counts come
// from base pairing: the partner has the given count, and the other two
// nucleotides share the rest of the total equally.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "form.h"
#include "fuzz_support.h"
#include "random.h"

namespace {

constexpr int kRows = 3;

// The openings and questions for аденин, тимин, цитозин, гуанин: row 1 asks
// for the partner, rows 2 and 3 for the other pair; аденин has no "=".
struct Wording {
  std::u32string_view opening, row1, row2, row3;
};
constexpr std::array<Wording, 4> kWordings = {{
    {U"Количество аденина-", U"Количество тимина=", U"Количество цитозина=",
     U"Количество гуанина="},
    {U"Количество тимина-", U"Количество аденина", U"Количество цитозина=", U"Количество гуанина="},
    {U"Количество цитозина-", U"Количество гуанина=", U"Количество тимина=", U"Количество аденина"},
    {U"Количество гуанина-", U"Количество цитозина=", U"Количество тимина=", U"Количество аденина"},
}};
constexpr std::u32string_view kMiddle = U" нуклеотидов, что состовляет ";
constexpr std::u32string_view kEnding =
    U"% от всех нуклеотидов ДНК. Найдите количество других нуклеотидов.";

// The whole number a uniform number draws over low to low + span, end values
// at half the chance of the others.
int Drawn(float uniform, int span, int low) {
  return static_cast<int>(std::floor(static_cast<double>(uniform) * span + low + 0.5));
}

std::u32string Digits(int number) {
  const std::string ascii = std::to_string(number);
  return std::u32string(ascii.begin(), ascii.end());
}

struct Shown {
  std::u32string label2, label4, label5, label6, label10, text1, text2, text3, text4, text5;
  bool timer, visible4, visible5;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const basecount::Form1& f) {
  return {f.Label2.Caption, f.Label4.Caption, f.Label5.Caption, f.Label6.Caption, f.Label10.Caption,
          f.Text1.Text,     f.Text2.Text,     f.Text3.Text,     f.Text4.Text,     f.Text5.Text,
          f.Timer1.Enabled, f.Text4.Visible,  f.Text5.Visible};
}

// The uniform numbers the generator gives while a target run lives.
class Uniforms {
 public:
  Uniforms() {
    quizcore::SetUniformSource([this] {
      if (supplied_.empty()) quizfuzz::Fail("a tick draws three numbers", "a fourth was drawn");
      const float uniform = supplied_.front();
      supplied_.pop_front();
      return uniform;
    });
  }
  ~Uniforms() { quizcore::SetUniformSource({}); }
  Uniforms(const Uniforms&) = delete;
  Uniforms& operator=(const Uniforms&) = delete;

  void Supply(float uniform) { supplied_.push_back(uniform); }
  bool AllDrawn() const { return supplied_.empty(); }

 private:
  std::deque<float> supplied_;
};

// Any uniform the generator can give: 24 bits of the input over 2^24.
float UniformFrom(quizfuzz::Input& input) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 3; ++i) bits = bits << 8 | input.Byte();
  return static_cast<float>(bits) * 0x1p-24f;
}

struct Problem {
  std::array<float, 3> uniforms;
  unsigned typed_on_expected;  // bit i: row i is the expected text followed by its typed text
  std::array<std::u32string, kRows> texts;
};

// A tick shows the problem the three uniforms draw, with empty answers and verdict.
void CheckProblem(const basecount::Form1& form, const std::array<float, 3>& uniforms) {
  const int given = Drawn(uniforms[0], 3, 1);
  const int count = Drawn(uniforms[1], 748, 1);
  const int total = 2 * Drawn(uniforms[2], 250, 750);  // drawn as its half: always even
  const double percentage = static_cast<double>(count) / total * 100;
  // А pairs with Т and Ц with Г, one to one: the partner has the given count
  // and the other pair's two nucleotides halve what the given pair leaves.
  const int partner = count;
  const int left_to_other_pair = total - count - partner;
  const int other = left_to_other_pair / 2;
  const auto detail = [&] {
    return "given " + std::to_string(given) + ", count " + std::to_string(count) + ", total " +
           std::to_string(total) + ": " + quizfuzz::Show(form.Label2.Caption);
  };
  FUZZ_REQUIRE(
      given >= 1 && given <= 4 && count >= 1 && count <= 749 && total >= 1500 && total <= 2000,
      detail());
  const Wording& wording = kWordings[given - 1];
  FUZZ_REQUIRE(form.Label4.Caption == wording.row1 && form.Label5.Caption == wording.row2 &&
                   form.Label6.Caption == wording.row3,
               detail() + "; " + quizfuzz::Show(form.Label4.Caption));

  const std::u32string& sentence = form.Label2.Caption;
  FUZZ_REQUIRE(sentence.starts_with(wording.opening) && sentence.ends_with(kEnding), detail());
  const std::size_t middle = sentence.find(kMiddle, wording.opening.size());
  FUZZ_REQUIRE(
      middle != std::u32string::npos && middle + kMiddle.size() + kEnding.size() <= sentence.size(),
      detail());
  const std::u32string count_text =
      sentence.substr(wording.opening.size(), middle - wording.opening.size());
  const std::size_t from = middle + kMiddle.size();
  const std::u32string percentage_text =
      sentence.substr(from, sentence.size() - kEnding.size() - from);
  quizfuzz::CheckWrittenNumber(count_text, count, quizfuzz::SignedForm());
  quizfuzz::CheckWrittenNumber(percentage_text, percentage, quizfuzz::SignedForm());
  FUZZ_REQUIRE(quizcore::LeadingNumber(count_text) == count, detail());
  FUZZ_REQUIRE(quizfuzz::SameToFifteenDigits(quizcore::LeadingNumber(percentage_text), percentage),
               detail());

  FUZZ_REQUIRE(form.Text4.Text == Digits(partner) && form.Text5.Text == Digits(other),
               detail() + "; expects " + quizfuzz::Show(form.Text4.Text) + " and " +
                   quizfuzz::Show(form.Text5.Text));
  // Whole numbers: PlainText writes them with digits alone in either locale.
  FUZZ_REQUIRE(form.Text4.Text == quizcore::PlainText(partner) &&
                   form.Text5.Text == quizcore::PlainText(other),
               detail());
  FUZZ_REQUIRE(!form.Text4.Visible && !form.Text5.Visible, "an expected answer shows");
  FUZZ_REQUIRE(form.Text1.Text.empty() && form.Text2.Text.empty() && form.Text3.Text.empty() &&
                   form.Label10.Caption.empty(),
               "a new problem kept an answer or the verdict");
  FUZZ_REQUIRE(!form.Timer1.Enabled, "the timer still runs after the problem is drawn");
}

void Answer(basecount::Form1& form, const Problem& problem, bool press_twice) {
  std::array<std::u32string, kRows> typed = problem.texts;
  const std::array<std::u32string, kRows> expected = {form.Text4.Text, form.Text5.Text,
                                                      form.Text5.Text};
  for (int row = 0; row < kRows; ++row) {
    if (problem.typed_on_expected >> row & 1) typed[row] = expected[row] + typed[row];
  }
  form.Text1.Text = typed[0];
  form.Text2.Text = typed[1];
  form.Text3.Text = typed[2];
  const Shown before = ShownBy(form);
  const bool right = typed == expected;
  for (int press = 0; press < (press_twice ? 2 : 1); ++press) {
    form.Command1_Click();
    FUZZ_REQUIRE(form.Label10.Caption == (right ? U"Верно" : U"Неверно"),
                 quizfuzz::Show(typed[0]) + " " + quizfuzz::Show(typed[1]) + " " +
                     quizfuzz::Show(typed[2]) + " against " + quizfuzz::Show(expected[0]) + " " +
                     quizfuzz::Show(expected[1]) + ", verdict " +
                     quizfuzz::Show(form.Label10.Caption));
    Shown after = ShownBy(form);
    after.label10 = before.label10;
    FUZZ_REQUIRE(after == before, "Ввести changed more than the verdict");
  }
}

}  // namespace

// Input: the separator byte; a flag byte (bit 0: a second problem, bit 1:
// "Ввести" pressed twice); for each of two problems three uniform numbers of
// three bytes each and a byte whose bits 0 to 2 put the expected text before
// a row's typed text; then the six answers, one a line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  const std::uint8_t flags = input.Byte();
  const bool second_problem = flags & 1;
  const bool press_twice = flags & 2;
  std::array<Problem, 2> problems;
  for (Problem& problem : problems) {
    for (float& uniform : problem.uniforms) uniform = UniformFrom(input);
    problem.typed_on_expected = input.Byte();
  }
  const std::vector<std::u32string> texts = input.Texts(2 * kRows);
  for (std::size_t i = 0; i < texts.size(); ++i) problems[i / kRows].texts[i % kRows] = texts[i];

  Uniforms uniforms;
  basecount::Form1 form;
  FUZZ_REQUIRE(form.Timer1.Enabled && form.Label2.Caption.empty() &&
                   form.Label4.Caption == U"Label4" && form.Label5.Caption == U"Label4" &&
                   form.Label6.Caption == U"Label4",
               "the window does not open waiting for its first problem");

  for (int p = 0; p < (second_problem ? 2 : 1); ++p) {
    if (p > 0) {
      const Shown before = ShownBy(form);
      form.Command2_Click();
      FUZZ_REQUIRE(form.Timer1.Enabled, "Заного did not start the timer");
      form.Command2_Click();
      Shown after = ShownBy(form);
      after.timer = before.timer;
      FUZZ_REQUIRE(after == before, "Заного changed the window before the tick");
    }
    for (float uniform : problems[p].uniforms) uniforms.Supply(uniform);
    form.Timer1_Timer();
    FUZZ_REQUIRE(uniforms.AllDrawn(), "a tick drew fewer than three numbers");
    CheckProblem(form, problems[p].uniforms);
    Answer(form, problems[p], press_twice);
  }
  return 0;
}
