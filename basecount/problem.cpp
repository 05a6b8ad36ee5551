/*
 * Draws a problem's three numbers and derives from them the expected answers, the percentage and
 * the sentence, whose opening is looked up by the given nucleotide.
 */
#include "problem.h"

#include <algorithm>

#include "random.h"
#include "values.h"

namespace basecount {

Problem DrawProblem() {
  Problem problem;
  problem.given = static_cast<int>(quizcore::DrawWhole(3, 1));
  problem.count = quizcore::DrawWhole(748, 1);
  // Doubling a half of 750 to 1000 makes the total even. Even the largest count with the smallest
  // total leaves (1500 - 2 * 749) / 2 = 1 for each other nucleotide.
  problem.total = 2 * quizcore::DrawWhole(250, 750);
  return problem;
}

double PartnerCount(const Problem& problem) { return problem.count; }

double OtherCount(const Problem& problem) { return (problem.total - 2 * problem.count) / 2; }

// The draw never leaves 1 to 4; the clamp only keeps a stray value from
// reading outside the table.
const GivenNucleotide& GivenOf(const Problem& problem) {
  const int last = static_cast<int>(kGivenNucleotides.size());
  // The given number starts at 1, the table index at 0.
  return kGivenNucleotides[std::clamp(problem.given, 1, last) - 1];
}

double Percentage(const Problem& problem) {
  return quizcore::Percentage(problem.count, problem.total);
}

std::u32string ProblemSentence(const Problem& problem) {
  return std::u32string(GivenOf(problem).opening) + quizcore::SignedText(problem.count) +
         U" нуклеотидов, что состовляет " + quizcore::SignedText(Percentage(problem)) +
         U"% от всех нуклеотидов ДНК. Найдите количество других нуклеотидов.";
}

}  // namespace basecount
