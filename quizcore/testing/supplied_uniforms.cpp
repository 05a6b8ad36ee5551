#include "supplied_uniforms.h"

#include <gtest/gtest.h>

#include "random.h"

namespace quizcore::test_support {

SuppliedUniforms::SuppliedUniforms() {
  quizcore::SetUniformSource([this] { return Next(); });
}

SuppliedUniforms::~SuppliedUniforms() { quizcore::SetUniformSource({}); }

void SuppliedUniforms::Supply(float uniform) { supplied_.push_back(uniform); }

// r = (value - low) / span draws value, but the top value would need r = 1:
// its share of r ends just below 1, so a point inside that share is taken.
void SuppliedUniforms::SupplyWhole(int value, int span, int low) {
  const double steps = value == low + span ? span - 0.25 : value - low;
  Supply(static_cast<float>(steps / span));
}

void SuppliedUniforms::ExpectAllDrawn() const {
  EXPECT_TRUE(supplied_.empty()) << supplied_.size() << " supplied numbers were not drawn";
}

float SuppliedUniforms::Next() {
  ++drawn_;
  if (supplied_.empty()) {
    ADD_FAILURE() << "more numbers were drawn than were supplied";
    return 0;
  }
  const float uniform = supplied_.front();
  supplied_.pop_front();
  return uniform;
}

}  // namespace quizcore::test_support
