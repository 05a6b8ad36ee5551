#pragma once
// What the given nucleotide of a problem decides: how the problem sentence
// opens and what the three answer rows ask. Row 1 asks for the partner of the
// given nucleotide, rows 2 and 3 for the other pair.
#include <array>
#include <string_view>

namespace basecount {

struct GivenNucleotide {
  std::u32string_view opening;  // ends with "-", the count follows
  std::u32string_view partnerQuestion;
  std::u32string_view secondQuestion;
  std::u32string_view thirdQuestion;
};

// Indexed by the drawn number minus 1: аденин, тимин, цитозин, гуанин. The
// question "Количество аденина" has no "=", every other question ends with one.
inline constexpr std::array<GivenNucleotide, 4> kGivenNucleotides{{
    {U"Количество аденина-", U"Количество тимина=", U"Количество цитозина=",
     U"Количество гуанина="},
    {U"Количество тимина-", U"Количество аденина", U"Количество цитозина=", U"Количество гуанина="},
    {U"Количество цитозина-", U"Количество гуанина=", U"Количество тимина=", U"Количество аденина"},
    {U"Количество гуанина-", U"Количество цитозина=", U"Количество тимина=", U"Количество аденина"},
}};

}  // namespace basecount
