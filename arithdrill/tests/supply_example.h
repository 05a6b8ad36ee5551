#pragma once
// The uniform numbers that make the drill draw a given example.
#include "supplied_uniforms.h"

namespace arithdrill {

inline void SupplyOperands(quizcore::test_support::SuppliedUniforms& uniforms, int a, int b) {
  uniforms.SupplyWhole(a, 8, 1);
  uniforms.SupplyWhole(b, 8, 1);
}

// The operation code is drawn only in the mixed mode.
inline void SupplyExample(quizcore::test_support::SuppliedUniforms& uniforms, int a, int b,
                          int code) {
  SupplyOperands(uniforms, a, b);
  uniforms.SupplyWhole(code, 3, 1);
}

}  // namespace arithdrill
