#pragma once
// Strands the tests draw, and the uniform numbers that make the form draw them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

// A strand of the given length in no repeating order.
inline std::u32string MixedStrand(std::size_t length) {
  const std::u32string letters{kC, kG, kA, kT};
  std::u32string strand;
  unsigned state = 2024;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1103515245u + 12345u;
    strand.push_back(letters[(state >> 16) % 4]);
  }
  return strand;
}

// Its complement, letter by letter.
inline std::u32string ComplementOfStrand(const std::u32string& strand) {
  const std::u32string letters{kC, kG, kA, kT};
  const std::u32string pairs{kG, kC, kT, kA};
  std::u32string complement;
  for (char32_t letter : strand) complement.push_back(pairs[letters.find(letter)]);
  return complement;
}

// The uniform numbers from which the next draw gives exactly this strand: the
// drawn numbers 1 to 4 stand for Ц, Г, А and Т.
inline void SupplyStrand(quizcore::testing::SuppliedUniforms& uniforms,
                         const std::u32string& strand) {
  const std::u32string order{kC, kG, kA, kT};
  for (char32_t letter : strand) {
    const auto at = order.find(letter);
    ASSERT_NE(at, std::u32string::npos) << "not a strand letter: " << static_cast<int>(letter);
    uniforms.SupplyWhole(static_cast<int>(at) + 1, 3, 1);
  }
}

}  // namespace stranddrill
