// The strand builder driven by any run of clicks, keys, "Отмена" and "Пуск":
// the strand holds only what the buttons and keys add, and every "Пуск"
// derives strands of its length in the allowed letters only, whose complement
// is the strand again, and the length and mass lines in SignedText.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "form.h"
#include "fuzz_support.h"

namespace {

using quizfuzz::kA;
using quizfuzz::kC;
using quizfuzz::kG;
using quizfuzz::kT;

// Written as code points so that no Latin look-alike slips in.
constexpr char32_t kU = U'\u0423';  // У
constexpr std::u32string_view kButtonLetters = U"\u0426\u0410\u0422\u0413";
constexpr int kBackspace = 8;

// The letter a key adds, or 0.
char32_t LetterOfKey(int key) {
  switch (key) {
    case 214:
      return kC;
    case 192:
      return kA;
    case 210:
      return kT;
    case 195:
      return kG;
    default:
      return 0;
  }
}

std::u32string Complemented(const std::u32string& strand) {
  std::u32string out;
  for (char32_t letter : strand) out.push_back(quizfuzz::PartnerOf(letter));
  return out;
}

std::u32string WithTAsU(std::u32string strand) {
  for (char32_t& letter : strand) {
    if (letter == kT) letter = kU;
  }
  return strand;
}

bool OnlyLetters(const std::u32string& text, std::u32string_view letters) {
  return text.find_first_not_of(letters.data(), 0, letters.size()) == std::u32string::npos;
}

struct Derived {
  std::u32string label2, label3, label4, label5, label6, label7, label8;
  bool operator==(const Derived&) const = default;
};

Derived DerivedOf(const dna_builder::Form1& form) {
  return {form.Label2.Caption, form.Label3.Caption, form.Label4.Caption, form.Label5.Caption,
          form.Label6.Caption, form.Label7.Caption, form.Label8.Caption};
}

// "<prefix><SignedText of number><suffix>".
void CheckLine(const std::u32string& line, std::u32string_view prefix, double number,
               std::u32string_view suffix) {
  FUZZ_REQUIRE(line.size() >= prefix.size() + suffix.size() && line.starts_with(prefix) &&
                   line.ends_with(suffix),
               quizfuzz::Show(line));
  const std::u32string middle =
      line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
  quizfuzz::CheckWrittenNumber(middle, number, quizfuzz::SignedForm());
}

// The strand typed into a fresh form with the buttons; "Пуск" there must give
// its complement back as the complement's complement.
std::u32string ComplementThroughTheForm(const std::u32string& strand) {
  dna_builder::Form1 form;
  for (char32_t letter : strand) {
    form.Command1_Click(static_cast<int>(kButtonLetters.find(letter)));
  }
  form.Command2_Click();
  return form.Label3.Caption;
}

void CheckDerived(const dna_builder::Form1& form, const std::u32string& strand) {
  const std::u32string complement = Complemented(strand);
  const auto detail = [&] { return "strand " + quizfuzz::Show(strand); };
  FUZZ_REQUIRE(form.Label2.Caption == strand, detail());
  FUZZ_REQUIRE(form.Label3.Caption.size() == strand.size(), detail());
  FUZZ_REQUIRE(OnlyLetters(form.Label3.Caption, kButtonLetters), detail());
  FUZZ_REQUIRE(form.Label3.Caption == complement, detail());
  FUZZ_REQUIRE(form.Label5.Caption == form.Label3.Caption, detail());
  const std::u32string rna_letters{kC, kA, kU, kG};
  for (const auto* rna : {&form.Label4.Caption, &form.Label6.Caption}) {
    FUZZ_REQUIRE(rna->size() == strand.size() && OnlyLetters(*rna, rna_letters), detail());
  }
  FUZZ_REQUIRE(form.Label4.Caption == WithTAsU(complement), detail());
  FUZZ_REQUIRE(form.Label6.Caption == WithTAsU(strand), detail());
  FUZZ_REQUIRE(ComplementThroughTheForm(form.Label3.Caption) == strand, detail());

  const double letters = static_cast<double>(strand.size());
  CheckLine(form.Label7.Caption, U"D=", letters * 3.4, U" Анкстрем");
  CheckLine(form.Label8.Caption, U"M=", letters * 300, U" А. Е. У.");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quizfuzz::Input input(data, size);
  dna_builder::Form1 form;
  std::u32string strand;  // what the strand must be, kept here independently
  Derived last_start = DerivedOf(form);

  const auto press_key = [&](int key) {
    form.Command1_KeyPress(0, key);
    if (const char32_t letter = LetterOfKey(key)) strand.push_back(letter);
    if (key == kBackspace && !strand.empty()) strand.pop_back();
  };
  while (!input.Empty()) {
    const std::uint8_t action = input.Byte();
    switch (action >> 5) {
      case 0:
      case 1:
        form.Command1_Click(action & 3);
        strand.push_back(kButtonLetters[action & 3]);
        break;
      case 2: {
        const int index = input.Int();
        form.Command1_Click(index);
        if (index >= 0 && index < 4) strand.push_back(kButtonLetters[index]);
        break;
      }
      case 3: {
        const int keys[] = {214, 192, 210, 195, kBackspace};
        press_key(keys[action % 5]);
        break;
      }
      case 4:
        press_key(input.Byte());
        break;
      case 5:
        press_key(input.Int());
        break;
      case 6:
        // The window only delivers it while "Отмена" is enabled; a stray call
        // must not harm either.
        form.Command3_Click();
        if (!strand.empty()) strand.pop_back();
        break;
      default:
        FUZZ_REQUIRE(DerivedOf(form) == last_start, "the derived labels changed before Пуск");
        form.Command2_Click();
        FUZZ_REQUIRE(form.Label1.Caption == strand, quizfuzz::Show(form.Label1.Caption));
        CheckDerived(form, strand);
        last_start = DerivedOf(form);
        break;
    }
    FUZZ_REQUIRE(form.Label1.Caption.size() == strand.size(), quizfuzz::Show(form.Label1.Caption));
    FUZZ_REQUIRE(form.Command3.Enabled == !strand.empty(), quizfuzz::Show(form.Label1.Caption));
  }
  FUZZ_REQUIRE(form.Label1.Caption == strand, quizfuzz::Show(form.Label1.Caption));
  FUZZ_REQUIRE(DerivedOf(form) == last_start, "the derived labels changed after Пуск");
  return 0;
}
