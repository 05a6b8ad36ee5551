#pragma once
// One nucleotide-count problem: which nucleotide is given, its count in a DNA
// molecule and the molecule's total count, drawn from the process-wide
// generator, with the sentence that poses it.
#include <string>

#include "given_nucleotide.h"

namespace basecount {

// Only sound problems are drawn: the total is even and more than twice the
// count, so each of the other two nucleotides has a whole count of at least 1.
struct Problem {
  int given = 1;        // 1 аденин, 2 тимин, 3 цитозин, 4 гуанин
  double count = 1;     // of the given nucleotide, 1 to 749
  double total = 1500;  // of all nucleotides, even, 1500 to 2000
};

// Draws the given nucleotide, then its count, then half the total: three
// uniform numbers, in that order.
Problem DrawProblem();

// The given nucleotide's partner pairs with it one to one, so it has the same
// count.
double PartnerCount(const Problem& problem);

// Each of the other two nucleotides pairs with the other: they share what the
// given nucleotide and its partner leave, equally.
double OtherCount(const Problem& problem);

const GivenNucleotide& GivenOf(const Problem& problem);

// The count's share of the total, in per cent.
double Percentage(const Problem& problem);

// "Количество аденина- 123 нуклеотидов, что состовляет  6.15% от ...": both
// numbers as SignedText, so two blanks stand before the percentage.
std::u32string ProblemSentence(const Problem& problem);

}  // namespace basecount
