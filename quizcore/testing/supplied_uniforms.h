#pragma once
// Tests of drawn exercises supply the uniform numbers themselves, so that the
// exercises are known in advance and every draw is accounted for.
#include <gtest/gtest.h>

#include <deque>

namespace quizcore::test_support {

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

// The fixture of a test whose draws come from the numbers it supplies to
// uniforms_: by the end of each test, every one must have been drawn. It
// extends Base, a window test's fixture for one.
template <typename Base = ::testing::Test>
class SuppliedDrawTest : public Base {
 protected:
  void TearDown() override {
    uniforms_.ExpectAllDrawn();
    Base::TearDown();
  }

  int Drawn() const { return uniforms_.Drawn(); }

  SuppliedUniforms uniforms_;
};

}  // namespace quizcore::test_support
