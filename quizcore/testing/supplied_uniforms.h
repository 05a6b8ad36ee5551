#pragma once
// Tests of drawn exercises supply the uniform numbers themselves, so that the
// exercises are known in advance and every draw is accounted for.
#include <deque>

namespace quizcore::testing {

// While it lives, NextUniform gives the supplied numbers in order; a draw
// beyond them fails the test. Not copyable: the generator calls back into it.
class SuppliedUniforms {
 public:
  SuppliedUniforms();
  ~SuppliedUniforms();
  SuppliedUniforms(const SuppliedUniforms&) = delete;
  SuppliedUniforms& operator=(const SuppliedUniforms&) = delete;

  void Supply(float uniform);
  // The uniform number for which DrawWhole(span, low) gives `value`.
  void SupplyWhole(int value, int span, int low);

  int Drawn() const { return drawn_; }
  // Fails the test when supplied numbers were left undrawn.
  void ExpectAllDrawn() const;

 private:
  float Next();

  std::deque<float> supplied_;
  int drawn_ = 0;
};

}  // namespace quizcore::testing
