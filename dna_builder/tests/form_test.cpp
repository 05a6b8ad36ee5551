/*
 * Checks the strand builder's model without a window by calling its click and key handlers
 * directly. Strands grow in Label1 through ClickStrand or key by key, Command2_Click derives
 * Label2 to Label8 from them, and the tests compare captions and the state of Command3. Each test,
 * and each case of a table, makes its own Form1, so no strand carries over. Keys are given as
 * Windows-1251 codes, while captions hold Unicode letters.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "mixed_strand.h"

namespace dna_builder {
namespace {

using quizcore::test_support::MixedStrand;

// Written as code points so that a Latin look-alike anywhere fails the tests.
constexpr char32_t kC = U'\u0426';  // Ц
constexpr char32_t kA = U'\u0410';  // А
constexpr char32_t kT = U'\u0422';  // Т
constexpr char32_t kG = U'\u0413';  // Г
constexpr char32_t kU = U'\u0423';  // У
// In the order of the Command1 array, so that a letter's position here is the index of the button
// that adds it; ClickStrand depends on that.
const std::u32string kButtonLetters{kC, kA, kT, kG};

// form.cpp keeps its own constant for this code, so the two must stay equal.
constexpr int kBackspace = 8;

// Builds a strand with the nucleotide buttons.
void ClickStrand(Form1& form, const std::u32string& strand) {
  for (char32_t letter : strand) {
    // Т is found at 2, so button 2 is clicked. A letter with no button gives npos, which becomes
    // -1 as an int, and Command1_Click ignores it: strands passed here must use the four letters
    // only.
    form.Command1_Click(static_cast<int>(kButtonLetters.find(letter)));
  }
}

// The complement of a complement is the letter itself, so RNA built on the complement repeats the
// strand except for Т, which becomes А and then У.
std::u32string WithTAsU(std::u32string strand) {
  for (char32_t& letter : strand) {
    if (letter == kT) letter = kU;
  }
  return strand;
}

// The captions that Command2_Click writes. Label1 is left out because it goes on changing with
// each edit.
struct Derived {
  std::u32string label2, label3, label4, label5, label6, label7, label8;
  bool operator==(const Derived&) const = default;
};

Derived DerivedOf(const Form1& form) {
  return {form.Label2.Caption, form.Label3.Caption, form.Label4.Caption, form.Label5.Caption,
          form.Label6.Caption, form.Label7.Caption, form.Label8.Caption};
}

TEST(StrandBuilderStart, AllCaptionsEmptyAndOnlyCancelDisabled) {
  Form1 form;
  for (const quizcore::Label* label : {&form.Label1, &form.Label2, &form.Label3, &form.Label4,
                                       &form.Label5, &form.Label6, &form.Label7, &form.Label8}) {
    EXPECT_TRUE(label->Caption.empty());
    EXPECT_TRUE(label->Visible);
  }
  for (const quizcore::CommandButton& button : form.Command1) EXPECT_TRUE(button.Enabled);
  EXPECT_TRUE(form.Command2.Enabled);
  EXPECT_FALSE(form.Command3.Enabled);
}

TEST(StrandBuilderButtons, EachButtonAddsItsCyrillicLetter) {
  Form1 form;
  for (int index = 0; index < 4; ++index) form.Command1_Click(index);
  EXPECT_EQ(form.Label1.Caption, kButtonLetters);
  EXPECT_TRUE(form.Command3.Enabled);
}

TEST(StrandBuilderButtons, IndexOutsideTheArrayAddsNothing) {
  for (const std::u32string start : {U"", U"Г"}) {
    // -1 and 4 lie just outside the valid 0 to 3. The handler sets Command3 from the caption even
    // when it ignores the index, so an empty strand keeps it disabled.
    for (int index : {-1, 4, 100, INT_MIN, INT_MAX}) {
      Form1 form;
      ClickStrand(form, start);
      form.Command1_Click(index);
      EXPECT_EQ(form.Label1.Caption, start) << index;
      EXPECT_EQ(form.Command3.Enabled, !start.empty()) << index;
    }
  }
}

struct KeyCase {
  std::u32string start;
  int key_ascii;
  std::u32string expected;
  bool cancel_enabled;
};

TEST(StrandBuilderKeys, CapitalNucleotideKeysAddLettersOthersNothing) {
  const std::vector<KeyCase> cases = {
      {U"", 214, {kC}, true},
      {U"", 195, {kG}, true},
      {U"", 192, {kA}, true},
      {U"", 210, {kT}, true},
      // lowercase а г т ц
      {U"", 224, U"", false},
      {U"", 227, U"", false},
      {U"", 242, U"", false},
      {U"", 246, U"", false},
      // Latin look-alikes, other Cyrillic capitals, digits, control keys
      {U"", 'A', U"", false},
      {U"", 'T', U"", false},
      {U"", 'c', U"", false},
      {U"", '0', U"", false},
      {U"", '9', U"", false},
      {U"", ' ', U"", false},
      {U"", 13, U"", false},
      {U"", 0, U"", false},
      {U"", 211, U"", false},  // У
      {U"", 193, U"", false},  // Б
      {U"", kBackspace, U"", false},
      {U"Г", kBackspace, U"", false},
      {U"ГА", kBackspace, U"Г", true},
      // any key on a non-empty strand leaves "Отмена" enabled
      {U"Г", 214, {kG, kC}, true},
      {U"Г", 192, {kG, kA}, true},
      {U"Г", 246, U"Г", true},
      {U"Г", 'A', U"Г", true},
      {U"Г", '5', U"Г", true},
      {U"Г", 13, U"Г", true},
  };
  for (const KeyCase& c : cases) {
    // The handler ignores which button has the focus, so each key must give the same result for
    // all four.
    for (int index = 0; index < 4; ++index) {
      Form1 form;
      ClickStrand(form, c.start);
      form.Command1_KeyPress(index, c.key_ascii);
      EXPECT_EQ(form.Label1.Caption, c.expected) << "key " << c.key_ascii << " button " << index;
      EXPECT_EQ(form.Command3.Enabled, c.cancel_enabled)
          << "key " << c.key_ascii << " button " << index;
    }
  }
}

TEST(StrandBuilderCancel, RemovesLastLetterAndDisablesItselfOnEmptyStrand) {
  Form1 form;
  ClickStrand(form, U"ЦАТ");
  const std::vector<std::u32string> after_each = {U"ЦА", U"Ц", U""};
  for (const std::u32string& expected : after_each) {
    form.Command3_Click();
    EXPECT_EQ(form.Label1.Caption, expected);
    EXPECT_EQ(form.Command3.Enabled, !expected.empty());
  }
  // One call more than there are letters: the handler must test for an empty strand first, because
  // pop_back on an empty string is undefined.
  form.Command3_Click();
  EXPECT_TRUE(form.Label1.Caption.empty());
  EXPECT_FALSE(form.Command3.Enabled);
}

struct StartCase {
  std::u32string strand, complement, rna, complement_rna;
};

TEST(StrandBuilderStart, DerivesComplementAndBothRnaStrands) {
  // For ЦАТГ the complement is ГТАЦ. The RNA of the strand pairs the same way with У for Т, ГУАЦ,
  // and the RNA of the complement is ЦАУГ.
  const std::vector<StartCase> cases = {
      {{kC, kA, kT, kG}, {kG, kT, kA, kC}, {kG, kU, kA, kC}, {kC, kA, kU, kG}},
      {U"ААА", U"ТТТ", U"УУУ", U"ААА"},
      {U"ТТ", U"АА", U"АА", U"УУ"},
      {U"ГЦ", U"ЦГ", U"ЦГ", U"ГЦ"},
      {U"", U"", U"", U""},
  };
  for (const StartCase& c : cases) {
    Form1 form;
    ClickStrand(form, c.strand);
    form.Command2_Click();
    EXPECT_EQ(form.Label1.Caption, c.strand);
    EXPECT_EQ(form.Label2.Caption, c.strand);
    EXPECT_EQ(form.Label3.Caption, c.complement);
    EXPECT_EQ(form.Label4.Caption, c.rna);
    EXPECT_EQ(form.Label5.Caption, c.complement);
    EXPECT_EQ(form.Label6.Caption, c.complement_rna);
  }
}

TEST(StrandBuilderStart, RnaOnComplementIsStrandWithTReplacedByU) {
  Form1 form;
  const std::u32string strand = MixedStrand(500);
  ClickStrand(form, strand);
  form.Command2_Click();
  EXPECT_EQ(form.Label2.Caption, strand);
  EXPECT_EQ(form.Label6.Caption, WithTAsU(strand));
  EXPECT_EQ(form.Label5.Caption, form.Label3.Caption);
}

struct MeasureCase {
  std::size_t letters;
  std::u32string length_line, mass_line;
};

TEST(StrandBuilderStart, MeasurementLines) {
  // The blank after "=" comes from SignedText. 3.4 has no exact binary form, yet 9 letters must
  // read 30.6 and 5 letters 17, with no stray digits.
  const std::vector<MeasureCase> cases = {
      {0, U"D= 0 Анкстрем", U"M= 0 А. Е. У."},       {1, U"D= 3.4 Анкстрем", U"M= 300 А. Е. У."},
      {4, U"D= 13.6 Анкстрем", U"M= 1200 А. Е. У."}, {5, U"D= 17 Анкстрем", U"M= 1500 А. Е. У."},
      {9, U"D= 30.6 Анкстрем", U"M= 2700 А. Е. У."},
  };
  for (const MeasureCase& c : cases) {
    Form1 form;
    ClickStrand(form, MixedStrand(c.letters));
    form.Command2_Click();
    EXPECT_EQ(form.Label7.Caption, c.length_line) << c.letters;
    EXPECT_EQ(form.Label8.Caption, c.mass_line) << c.letters;
  }
}

TEST(StrandBuilderStart, ClosingTextsAreCyrillic) {
  Form1 form;
  form.Command2_Click();
  EXPECT_EQ(form.Label7.Caption, U"D= 0 \u0410\u043d\u043a\u0441\u0442\u0440\u0435\u043c");
  EXPECT_EQ(form.Label8.Caption, U"M= 0 \u0410. \u0415. \u0423.");
}

TEST(StrandBuilderStart, LaterEditsChangeOnlyTheStrand) {
  Form1 form;
  ClickStrand(form, U"ЦАТГ");
  form.Command2_Click();
  const Derived shown = DerivedOf(form);

  // Button 1 adds А; key 210 adds Т and the backspace takes it off; two cancels then remove А and
  // Г, leaving ЦАТ. Only Command2_Click writes the derived captions, so they still belong to ЦАТГ.
  form.Command1_Click(1);
  EXPECT_EQ(form.Label1.Caption, U"ЦАТГА");
  EXPECT_EQ(DerivedOf(form), shown);
  form.Command1_KeyPress(0, 210);
  form.Command1_KeyPress(0, kBackspace);
  form.Command3_Click();
  form.Command3_Click();
  EXPECT_EQ(form.Label1.Caption, U"ЦАТ");
  EXPECT_EQ(DerivedOf(form), shown);
}

TEST(StrandBuilderStart, SecondPressRebuildsRatherThanAppends) {
  Form1 form;
  ClickStrand(form, U"ЦАТГ");
  form.Command2_Click();
  const Derived first = DerivedOf(form);
  // WriteTranslated clears each caption before filling it; without that the second press would
  // double the strands.
  form.Command2_Click();
  EXPECT_EQ(DerivedOf(form), first);

  // ЦАТГ loses Г, so the complement is ГТА, its RNA ЦАУ and the length 3 * 3.4 = 10.2.
  form.Command3_Click();
  form.Command2_Click();
  EXPECT_EQ(form.Label3.Caption, U"ГТА");
  EXPECT_EQ(form.Label6.Caption, U"ЦАУ");
  EXPECT_EQ(form.Label7.Caption, U"D= 10.2 Анкстрем");
}

TEST(StrandBuilderLongStrand, HundredThousandKeyPressesThenStartAndBackspaces) {
  constexpr std::size_t kLetters = 100000;
  // 100000 divides by 4, so the strand both starts and ends with ЦАТГ. Its last four letters
  // therefore give ГТАЦ as complement and ГУАЦ as RNA in the checks below.
  const int keys[] = {214, 192, 210, 195};  // Ц А Т Г
  Form1 form;
  for (std::size_t i = 0; i < kLetters; ++i) form.Command1_KeyPress(0, keys[i % 4]);
  ASSERT_EQ(form.Label1.Caption.size(), kLetters);

  form.Command2_Click();
  for (const quizcore::Label* label :
       {&form.Label2, &form.Label3, &form.Label4, &form.Label5, &form.Label6}) {
    EXPECT_EQ(label->Caption.size(), kLetters);
  }
  EXPECT_EQ(form.Label2.Caption.substr(0, 4), kButtonLetters);
  EXPECT_EQ(form.Label3.Caption.substr(kLetters - 4), (std::u32string{kG, kT, kA, kC}));
  EXPECT_EQ(form.Label4.Caption.substr(kLetters - 4), (std::u32string{kG, kU, kA, kC}));
  EXPECT_EQ(form.Label6.Caption.substr(0, 4), (std::u32string{kC, kA, kU, kG}));
  EXPECT_EQ(form.Label6.Caption, WithTAsU(form.Label2.Caption));
  // 100000 * 3.4 and 100000 * 300, written out in full without an exponent.
  EXPECT_EQ(form.Label7.Caption, U"D= 340000 Анкстрем");
  EXPECT_EQ(form.Label8.Caption, U"M= 30000000 А. Е. У.");

  // As many backspaces as letters: the last one empties the strand and disables Command3.
  for (std::size_t i = 0; i < kLetters; ++i) form.Command1_KeyPress(0, kBackspace);
  EXPECT_TRUE(form.Label1.Caption.empty());
  EXPECT_FALSE(form.Command3.Enabled);
}

}  // namespace
}  // namespace dna_builder
