// The complementary-strand drill on any length text, strands drawn from
// uniform numbers the input supplies, and any typed answer: a drawable length
// draws its whole part in the four letters the uniforms stand for, a refused
// one changes nothing but the message and the focus; "Проверка" scores the
// strand on the window, whatever Text2 holds by then, and its percentage and
// mark read back as the right positions counted here.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form.h"
#include "fuzz_support.h"
#include "random.h"

namespace {

using quizfuzz::kA;
using quizfuzz::kC;
using quizfuzz::kG;
using quizfuzz::kT;

// Written as code points so that no Latin look-alike slips in.

constexpr double kLongest = 10000;
constexpr std::u32string_view kRefusal = U"Введите размер цепи от 1 до 10000.";
constexpr std::u32string_view kRight = U"Верно";
constexpr std::u32string_view kBetween = U"%. Ваша отценка:";

// The letter a uniform number draws: the draw rounds 3r + 1 to the nearest
// whole number, halves going up, so the thresholds lie at sixths; 6r is exact
// for a float r.
char32_t LetterOf(float uniform) {
  const double sixths = 6.0 * static_cast<double>(uniform);
  if (sixths < 1) return kC;
  if (sixths < 3) return kG;
  if (sixths < 5) return kA;
  return kT;
}

// A drawn letter's partner; the strand holds nothing else.
char32_t Complement(char32_t letter) {
  const char32_t partner = quizfuzz::PartnerOf(letter);
  if (partner == 0)
    quizfuzz::Fail("a strand holds only Ц, Г, А and Т", quizfuzz::Show(std::u32string(1, letter)));
  return partner;
}

// The uniform numbers a draw takes: the input's pool over and over (0 for an
// empty pool), counted so that a draw is seen to take one a letter.
class Uniforms {
 public:
  explicit Uniforms(std::vector<float> pool) : pool_(std::move(pool)) {
    quizcore::SetUniformSource([this] { return At(drawn_++); });
  }
  ~Uniforms() { quizcore::SetUniformSource({}); }
  Uniforms(const Uniforms&) = delete;
  Uniforms& operator=(const Uniforms&) = delete;

  float At(std::size_t index) const { return pool_.empty() ? 0.0f : pool_[index % pool_.size()]; }
  std::size_t Drawn() const { return drawn_; }

 private:
  std::vector<float> pool_;
  std::size_t drawn_ = 0;
};

// Any uniform the generator can give: 24 bits of the input over 2^24.
float UniformFrom(quizfuzz::Input& input) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 3; ++i) bits = bits << 8 | input.Byte();
  return static_cast<float>(bits) * 0x1p-24f;
}

struct Shown {
  std::u32string text2, label2, text1, label4;
  bool timer, focus1, focus2;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(const stranddrill::Form1& f) {
  return {f.Text2.Text,     f.Label2.Caption,       f.Text1.Text,          f.Label4.Caption,
          f.Timer1.Enabled, f.Text1.FocusRequested, f.Text2.FocusRequested};
}

// The window layer moves the focus after each handler and clears the request.
void FocusMoved(stranddrill::Form1& form) {
  form.Text1.FocusRequested = false;
  form.Text2.FocusRequested = false;
}

// The letters a length text draws, or nothing when the draw must refuse it.
std::optional<std::size_t> LettersFor(const std::u32string& length_text) {
  const std::optional<double> length = quizcore::TextToNumber(length_text);
  if (!length || std::isnan(*length) || *length <= 0 || *length > kLongest) return std::nullopt;
  return static_cast<std::size_t>(std::floor(*length));
}

// A tick with the length text the window holds.
void Tick(stranddrill::Form1& form, Uniforms& uniforms) {
  FocusMoved(form);
  const Shown before = ShownBy(form);
  const std::size_t drawn_before = uniforms.Drawn();
  const std::optional<std::size_t> letters = LettersFor(form.Text2.Text);
  form.Timer1_Timer();
  const std::size_t drawn = uniforms.Drawn() - drawn_before;
  const auto detail = [&] {
    return "length " + quizfuzz::Show(form.Text2.Text) + ", " + std::to_string(drawn) +
           " drawn, strand of " + std::to_string(form.Label2.Caption.size()) + ", Label4 " +
           quizfuzz::Show(form.Label4.Caption);
  };
  FUZZ_REQUIRE(!form.Timer1.Enabled, "the timer still runs after its tick");
  FUZZ_REQUIRE(form.Text2.Text == before.text2, "the tick changed the length text");

  if (!letters) {
    Shown expected = before;
    expected.label4 = kRefusal;
    expected.timer = false;
    expected.focus2 = true;
    FUZZ_REQUIRE(ShownBy(form) == expected && drawn == 0,
                 "a refused length changes only the message and the focus: " + detail());
    return;
  }
  FUZZ_REQUIRE(drawn == *letters && form.Label2.Caption.size() == *letters,
               "the strand has the whole part of the length in letters: " + detail());
  const std::size_t first = drawn_before;
  for (std::size_t i = 0; i < *letters; ++i) {
    const char32_t letter = form.Label2.Caption[i];
    FUZZ_REQUIRE(letter == LetterOf(uniforms.At(first + i)),
                 "letter " + std::to_string(i) + " is the one its uniform draws: " + detail() +
                     ", uniform " + quizfuzz::Show(uniforms.At(first + i)) + " gave " +
                     quizfuzz::Show(std::u32string(1, letter)));
  }
  FUZZ_REQUIRE(form.Text1.Text.empty() && form.Label4.Caption.empty(),
               "a new strand kept the answer or the result: " + detail());
  FUZZ_REQUIRE(!form.Text1.FocusRequested && !form.Text2.FocusRequested,
               "a new strand leaves the focus where it is: " + detail());
}

// How an answer is typed: its text alone, after the first `cut` letters of
// the complement, written over the complement from `cut` on, or after the
// first `cut` letters of the strand itself.
struct Answer {
  std::uint8_t mode;
  std::size_t cut;
  std::u32string text;
};

std::u32string Typed(const Answer& answer, const std::u32string& strand) {
  std::u32string complement;
  for (char32_t letter : strand) complement.push_back(Complement(letter));
  const std::size_t cut = std::min(answer.cut, strand.size());
  switch (answer.mode & 3) {
    case 1:
      return complement.substr(0, cut) + answer.text;
    case 2:
      return complement.substr(0, cut) + answer.text +
             complement.substr(std::min(complement.size(), cut + answer.text.size()));
    case 3:
      return strand.substr(0, cut) + answer.text;
    default:
      return answer.text;
  }
}

// "Проверка": only the result line changes, and it reads back as the right
// positions of the strand on the window over its letters.
void Check(stranddrill::Form1& form) {
  FocusMoved(form);
  const Shown before = ShownBy(form);
  form.Command1_Click();
  const std::u32string& line = form.Label4.Caption;
  Shown after = ShownBy(form);
  after.label4 = before.label4;
  FUZZ_REQUIRE(after == before, "Проверка changed more than the result line");

  const std::u32string& strand = form.Label2.Caption;
  const std::u32string& typed = form.Text1.Text;
  std::size_t right = 0;
  for (std::size_t i = 0; i < strand.size() && i < typed.size(); ++i) {
    if (typed[i] == Complement(strand[i])) ++right;
  }
  const auto detail = [&] {
    return std::to_string(right) + " right of " + std::to_string(strand.size()) + ", length " +
           quizfuzz::Show(form.Text2.Text) + ": " + quizfuzz::Show(line);
  };

  FUZZ_REQUIRE(line.starts_with(kRight), detail());
  const std::size_t between = line.find(kBetween, kRight.size());
  FUZZ_REQUIRE(between != std::u32string::npos, detail());
  const std::u32string percentage_text = line.substr(kRight.size(), between - kRight.size());
  const std::u32string mark_text = line.substr(between + kBetween.size());

  // An empty strand has nothing to divide by and scores 0.
  const double percentage =
      strand.empty() ? 0.0 : static_cast<double>(right) / static_cast<double>(strand.size()) * 100;
  const double mark = strand.empty() ? 0.0 : static_cast<double>(5 * right / strand.size());
  quizfuzz::CheckWrittenNumber(percentage_text, percentage, quizfuzz::SignedForm());
  quizfuzz::CheckWrittenNumber(mark_text, mark, quizfuzz::SignedForm());
  const double read_percentage = quizcore::LeadingNumber(percentage_text);
  const double read_mark = quizcore::LeadingNumber(mark_text);
  FUZZ_REQUIRE(std::isfinite(read_percentage) && read_percentage >= 0 && read_percentage <= 100,
               detail());
  FUZZ_REQUIRE(quizfuzz::SameToFifteenDigits(read_percentage, percentage), detail());
  FUZZ_REQUIRE(read_mark == mark && mark >= 0 && mark <= 5, detail());
  FUZZ_REQUIRE((mark == 5) == (right == strand.size() && !strand.empty()), detail());
}

}  // namespace

// Input: the separator byte; a flag byte (bit 0: Text2 retyped after the
// first draw, bit 1: "Проверка" pressed twice, bit 2: "Заново" and a second
// tick and check); a byte counting the uniform pool and its uniforms, three
// bytes each, drawn over and over; for each of two answers a mode byte and
// two bytes of cut (see Answer); then four texts, one a line: the length, the
// first answer, the retyped length and the second answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  const quizcore::test_support::DecimalSeparatorScope scope(input.Separator());
  const std::uint8_t flags = input.Byte();
  std::vector<float> pool(input.Byte());
  for (float& uniform : pool) uniform = UniformFrom(input);
  Answer answers[2];
  for (Answer& answer : answers) {
    answer.mode = input.Byte();
    answer.cut = static_cast<std::size_t>(input.Byte()) << 8 | input.Byte();
  }
  const std::vector<std::u32string> texts = input.Texts(4);
  answers[0].text = texts[1];
  answers[1].text = texts[3];

  Uniforms uniforms(std::move(pool));
  stranddrill::Form1 form;
  FUZZ_REQUIRE(form.Timer1.Enabled && form.Text2.Text == U"30" && form.Label2.Caption.empty(),
               "the window does not open waiting for a strand of 30");
  form.Text2.Text = texts[0];

  const int rounds = (flags & 4) ? 2 : 1;
  for (int round = 0; round < rounds; ++round) {
    if (round > 0) {
      FocusMoved(form);
      const Shown before = ShownBy(form);
      form.Command2_Click();
      Shown after = ShownBy(form);
      FUZZ_REQUIRE(after.timer, "Заново did not start the timer");
      after.timer = before.timer;
      FUZZ_REQUIRE(after == before, "Заново changed the window before the tick");
    }
    Tick(form, uniforms);
    form.Text1.Text = Typed(answers[round], form.Label2.Caption);
    if (round == 0 && (flags & 1)) form.Text2.Text = texts[2];
    Check(form);
    if (flags & 2) {
      const std::u32string first = form.Label4.Caption;
      Check(form);
      FUZZ_REQUIRE(form.Label4.Caption == first, "a second Проверка showed another line");
    }
  }
  return 0;
}
