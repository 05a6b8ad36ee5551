#pragma once
// A Form1 whose strands are drawn from uniform numbers the test supplies, with
// the decimal separator fixed, so that every strand is known in advance.
#include <gtest/gtest.h>

#include <string>

#include "form.h"
#include "strands.h"
#include "supplied_uniforms.h"
#include "values.h"

namespace stranddrill {

class DrillTest : public quizcore::test_support::SuppliedDrawTest<> {
 protected:
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  void SupplyStrand(const std::u32string& strand) { stranddrill::SupplyStrand(uniforms_, strand); }

  // The first tick of a new window, drawing this strand of the 30 that Text2 holds.
  void DrawFirstStrand(Form1& form, const std::u32string& strand) {
    SupplyStrand(strand);
    form.Timer1_Timer();
    form.Text1.FocusRequested = false;
  }
};

}  // namespace stranddrill
