#pragma once
// A Form1 with uniform numbers supplied by the test and the decimal separator
// fixed, so that examples and clock texts are known in advance.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form.h"
#include "supplied_uniforms.h"
#include "supply_example.h"
#include "values.h"

namespace arithdrill {

class DrillTest : public quizcore::test_support::SuppliedDrawTest<> {
 protected:
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  // The uniform numbers that make the form draw exactly this example; the
  // operation code is supplied only where the mixed mode draws one.
  void SupplyExample(int a, int b) { SupplyOperands(uniforms_, a, b); }
  void SupplyExample(int a, int b, int code) { arithdrill::SupplyExample(uniforms_, a, b, code); }

  // Starts a mixed-mode drill of the given minutes on an example " 3 X 7=".
  void StartDrill(Form1& form, const std::u32string& minutes) {
    form.Text2.Text = minutes;
    SupplyExample(3, 7, 1);
    form.Command1_Click();
  }

  static void Tick(Form1& form, int ticks) {
    for (int i = 0; i < ticks; ++i) form.Timer1_Timer();
  }

  Form1 form_;
};

// The flags that tell an idle window from one running a drill.
struct RunFlags {
  bool frame, minutes, start, submit, answer, timer;
  bool operator==(const RunFlags&) const = default;
};

inline RunFlags Flags(const Form1& form) {
  return {form.Frame1.Enabled,   form.Text2.Enabled, form.Command1.Enabled,
          form.Command2.Enabled, form.Text1.Enabled, form.Timer1.Enabled};
}

inline void PrintTo(const RunFlags& f, std::ostream* os) {
  *os << "{frame " << f.frame << ", minutes " << f.minutes << ", start " << f.start << ", submit "
      << f.submit << ", answer " << f.answer << ", timer " << f.timer << "}";
}

inline constexpr RunFlags kIdle{true, true, true, false, false, false};
inline constexpr RunFlags kRunning{false, false, false, true, true, true};

}  // namespace arithdrill
