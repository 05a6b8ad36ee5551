#pragma once
// The uniform numbers that draw one known problem, for the model's tests and
// the window's alike.
#include <gtest/gtest.h>

#include "supplied_uniforms.h"

namespace basecount {

// The three numbers of one problem, in the order a tick draws them; the total
// is drawn as its half, so an odd total cannot be drawn at all.
inline void SupplyProblem(quizcore::test_support::SuppliedUniforms& uniforms, int given, int count,
                          int total) {
  if (total % 2 != 0) ADD_FAILURE() << "a total of " << total << " is never drawn";
  uniforms.SupplyWhole(given, 3, 1);
  uniforms.SupplyWhole(count, 748, 1);
  uniforms.SupplyWhole(total / 2, 250, 750);
}

}  // namespace basecount
