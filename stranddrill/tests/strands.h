#pragma once
// Strands the tests draw, and the uniform numbers that make the form draw them.
#include <gtest/gtest.h>

#include <string>

#include "mixed_strand.h"
#include "supplied_uniforms.h"

namespace stranddrill {

// Written as code points so that a Latin look-alike anywhere fails the tests.
inline constexpr char32_t kC = U'\u0426';  // Ц
inline constexpr char32_t kG = U'\u0413';  // Г
inline constexpr char32_t kA = U'\u0410';  // А
inline constexpr char32_t kT = U'\u0422';  // Т

// Thirty letters, no two neighbours alike, half of the complement Г and Ц.
inline const std::u32string kStrand = U"ТЦГАГЦАЦАТЦАГЦГЦТАТАЦТЦГТГТЦАТ";
inline const std::u32string kComplement = U"АГЦТЦГТГТАГТЦГЦГАТАТГАГЦАЦАГТА";

using quizcore::test_support::MixedStrand;

// The complement of a strand, letter by letter.
inline std::u32string ComplementOfStrand(const std::u32string& strand) {
  const std::u32string letters{kC, kG, kA, kT};
  const std::u32string pairs{kG, kC, kT, kA};
  std::u32string complement;
  for (char32_t letter : strand) complement.push_back(pairs[letters.find(letter)]);
  return complement;
}

// The uniform numbers from which the next draw gives exactly this strand: the
// drawn numbers 1 to 4 stand for Ц, Г, А and Т.
inline void SupplyStrand(quizcore::test_support::SuppliedUniforms& uniforms,
                         const std::u32string& strand) {
  const std::u32string order{kC, kG, kA, kT};
  for (char32_t letter : strand) {
    const auto at = order.find(letter);
    ASSERT_NE(at, std::u32string::npos) << "not a strand letter: " << static_cast<int>(letter);
    uniforms.SupplyWhole(static_cast<int>(at) + 1, 3, 1);
  }
}

}  // namespace stranddrill
