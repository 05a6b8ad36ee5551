#pragma once
// The four nucleotide letters of a DNA strand and what each pairs with. All
// letters are capital Cyrillic: Ц U+0426, А U+0410, Т U+0422, Г U+0413 and the
// RNA letter У U+0423.
#include <array>

namespace dna_builder {

struct Nucleotide {
  char32_t letter;
  int key_code;  // Windows-1251 code of the key that types the letter
  char32_t complement;
  char32_t rna;  // the RNA letter built on this one
};

// Ordered like the nucleotide buttons: the entry at a button's index is the
// letter that button adds.
inline constexpr std::array<Nucleotide, 4> kNucleotides{{
    {U'Ц', 214, U'Г', U'Г'},
    {U'А', 192, U'Т', U'У'},
    {U'Т', 210, U'А', U'А'},
    {U'Г', 195, U'Ц', U'Ц'},
}};

// Nothing for a key that types no nucleotide.
inline const Nucleotide* NucleotideForKey(int key_code) {
  for (const Nucleotide& nucleotide : kNucleotides) {
    if (nucleotide.key_code == key_code) return &nucleotide;
  }
  return nullptr;
}

// Nothing for a character that is not a nucleotide letter.
inline const Nucleotide* NucleotideForLetter(char32_t letter) {
  for (const Nucleotide& nucleotide : kNucleotides) {
    if (nucleotide.letter == letter) return &nucleotide;
  }
  return nullptr;
}

}  // namespace dna_builder
