#pragma once
// The four nucleotide letters of a drawn strand and what each pairs with. All
// letters are capital Cyrillic: Ц U+0426, Г U+0413, А U+0410, Т U+0422.
#include <array>
#include <cstddef>
#include <optional>

namespace stranddrill {

struct Nucleotide {
  char32_t letter;
  char32_t complement;
};

// Ordered like the drawn numbers 1 to 4: DrawWhole(3, 1) gives the outer two,
// Ц and Т, half as often as Г and А.
inline constexpr std::array<Nucleotide, 4> kDrawnNucleotides{{
    {U'Ц', U'Г'},
    {U'Г', U'Ц'},
    {U'А', U'Т'},
    {U'Т', U'А'},
}};

// The letter of a drawn whole number from 1 to 4.
inline char32_t LetterOfDraw(double drawn) {
  return kDrawnNucleotides[static_cast<std::size_t>(drawn) - 1].letter;
}

// Nothing for a character that is not a nucleotide letter.
inline std::optional<char32_t> ComplementOf(char32_t letter) {
  for (const Nucleotide& nucleotide : kDrawnNucleotides) {
    if (nucleotide.letter == letter) return nucleotide.complement;
  }
  return std::nullopt;
}

}  // namespace stranddrill
