#pragma once
// A Form1 whose strands are drawn from uniform numbers the test supplies, with
// the decimal separator fixed, so that every strand is known in advance.
#include <gtest/gtest.h>

#include <string>

#include "form.h"
#include "supplied_uniforms.h"
#include "values.h"

namespace stranddrill {

// Written as code points so that a Latin look-alike anywhere fails the tests.
inline constexpr char32_t kC = U'\u0426';  // Ц
inline constexpr char32_t kG = U'\u0413';  // Г
inline constexpr char32_t kA = U'\u0410';  // А
inline constexpr char32_t kT = U'\u0422';  // Т

// Thirty letters, no two neighbours alike, half of the complement Г and Ц.
inline const std::u32string kStrand = U"ТЦГАГЦАЦАТЦАГЦГЦТАТАЦТЦГТГТЦАТ";
inline const std::u32string kComplement = U"АГЦТЦГТГТАГТЦГЦГАТАТГАГЦАЦАГТА";

class DrillTest : public ::testing::Test {
 protected:
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }
  void TearDown() override { uniforms_.ExpectAllDrawn(); }

  // The uniform numbers from which the next draw gives exactly this strand.
  void SupplyStrand(const std::u32string& strand) {
    for (char32_t letter : strand) uniforms_.SupplyWhole(DrawnNumberOf(letter), 3, 1);
  }

  // The first tick of a new window, drawing this strand of the 30 that Text2 holds.
  void DrawFirstStrand(Form1& form, const std::u32string& strand) {
    SupplyStrand(strand);
    form.Timer1_Timer();
    form.Text1.FocusRequested = false;
  }

  int Drawn() const { return uniforms_.Drawn(); }

  quizcore::testing::SuppliedUniforms uniforms_;

 private:
  static int DrawnNumberOf(char32_t letter) {
    const std::u32string order{kC, kG, kA, kT};
    const auto at = order.find(letter);
    EXPECT_NE(at, std::u32string::npos) << "not a strand letter: " << static_cast<int>(letter);
    return static_cast<int>(at) + 1;
  }
};

}  // namespace stranddrill
