#include "form.h"

#include <string>

#include "nucleotides.h"
#include "values.h"

namespace dna_builder {
namespace {

constexpr int kBackspace = 8;
constexpr double kAngstromsPerNucleotide = 3.4;
constexpr double kMassUnitsPerNucleotide = 300;

// Replaces the caption with one letter of the table per letter of the strand,
// in place and in one pass so that long strands stay cheap.
void WriteTranslated(const std::u32string& strand, char32_t Nucleotide::*column,
                     std::u32string& caption) {
  caption.clear();
  caption.reserve(strand.size());
  for (char32_t letter : strand) {
    if (const Nucleotide* nucleotide = NucleotideForLetter(letter)) {
      caption.push_back(nucleotide->*column);
    }
  }
}

}  // namespace

Form1::Form1() { Command3.Enabled = false; }

void Form1::Command1_Click(int Index) {
  if (Index >= 0 && Index < static_cast<int>(kNucleotides.size())) {
    Label1.Caption.push_back(kNucleotides[Index].letter);
  }
  Command3.Enabled = !Label1.Caption.empty();
}

// Any of the four buttons may have the focus; which one does not matter.
void Form1::Command1_KeyPress(int /*Index*/, int KeyAscii) {
  if (const Nucleotide* typed = NucleotideForKey(KeyAscii)) {
    Label1.Caption.push_back(typed->letter);
  }
  if (!Label1.Caption.empty() && KeyAscii == kBackspace) RemoveLastLetter();
  if (!Label1.Caption.empty()) Command3.Enabled = true;
}

void Form1::Command2_Click() {
  const std::u32string& strand = Label1.Caption;
  const double letters = static_cast<double>(quizcore::TextLength(strand));

  WriteTranslated(strand, &Nucleotide::complement, Label3.Caption);
  Label2.Caption = strand;
  Label5.Caption = Label3.Caption;
  WriteTranslated(strand, &Nucleotide::rna, Label4.Caption);
  WriteTranslated(Label3.Caption, &Nucleotide::rna, Label6.Caption);
  Label7.Caption = U"D=" + quizcore::SignedText(letters * kAngstromsPerNucleotide) + U" Анкстрем";
  Label8.Caption = U"M=" + quizcore::SignedText(letters * kMassUnitsPerNucleotide) + U" А. Е. У.";
}

// "Отмена" is disabled on an empty strand, so an empty one is only a stray call.
void Form1::Command3_Click() {
  if (!Label1.Caption.empty()) RemoveLastLetter();
}

// Shortening in place keeps a long run of backspaces linear.
void Form1::RemoveLastLetter() {
  Label1.Caption.pop_back();
  if (Label1.Caption.empty()) Command3.Enabled = false;
}

}  // namespace dna_builder
