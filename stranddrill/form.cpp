#include "form.h"

#include <cstddef>
#include <optional>
#include <string>

#include "letters.h"
#include "random.h"
#include "values.h"

namespace stranddrill {
namespace {

// A length the draw cannot use is refused, and the pupil is told what to type.
std::u32string LengthRefusal() {
  return U"Введите размер цепи от 1 до " + quizcore::PlainText(kLongestStrand) + U".";
}

// Nothing for a length that is not a number, is 0 or below, or is above the
// longest strand; a fraction is drawn as its whole part.
std::optional<double> DrawableLength(const std::u32string& text) {
  const std::optional<double> length = quizcore::TextToNumber(text);
  if (!length || *length <= 0 || *length > kLongestStrand) return std::nullopt;
  return quizcore::WholePart(*length);
}

// The character at a position counted from 0, nothing beyond the end: two
// positions beyond the ends of both texts compare equal.
std::optional<char32_t> At(const std::u32string& text, std::size_t position) {
  if (position < text.size()) return text[position];
  return std::nullopt;
}

std::u32string ComplementaryStrand(const std::u32string& strand) {
  std::u32string complement;
  complement.reserve(strand.size());
  for (char32_t letter : strand) {
    if (const auto paired = ComplementOf(letter)) complement.push_back(*paired);
  }
  return complement;
}

std::u32string ResultLine(double percent, double mark) {
  return U"Верно" + quizcore::SignedText(percent) + U"%. Ваша отценка:" +
         quizcore::SignedText(mark);
}

}  // namespace

Form1::Form1() {
  Text2.Text = U"30";
  Timer1 = {1, true};
}

// A draw leaves the focus where it is: in the answer box when the window
// opens, on a clicked "Заново" after that.
void Form1::Timer1_Timer() {
  // One tick per press of "Заново", whether the draw is refused or not.
  Timer1.Enabled = false;
  const std::optional<double> length = DrawableLength(Text2.Text);
  if (!length) {
    Label4.Caption = LengthRefusal();
    Text2.SetFocus();
    return;
  }
  Label2.Caption.clear();
  Label4.Caption.clear();
  Text1.Text.clear();
  quizcore::Reseed();
  DrawStrand(*length);
}

// The strand on the window is scored, whatever length Text2 holds by now.
void Form1::Command1_Click() {
  const std::u32string& source = Label2.Caption;
  const std::size_t positions = quizcore::TextLength(source);
  if (positions == 0) {  // the empty strand a length below 1 draws
    Label4.Caption = ResultLine(0, 0);
    return;
  }
  const std::u32string expected = ComplementaryStrand(source);
  const std::u32string& typed = Text1.Text;

  double right = 0;
  for (std::size_t i = 0; i < positions; ++i) {
    if (At(typed, i) == At(expected, i)) ++right;
  }
  const double share = right / static_cast<double>(positions);
  Label4.Caption = ResultLine(share * 100, quizcore::WholePart(share * 5));
}

void Form1::Command2_Click() { Timer1.Enabled = true; }

void Form1::DrawStrand(double letters) {
  std::u32string& strand = Label2.Caption;
  strand.reserve(static_cast<std::size_t>(letters));
  for (double i = 1; i <= letters; ++i) strand.push_back(LetterOfDraw(quizcore::DrawWhole(3, 1)));
}

}  // namespace stranddrill
