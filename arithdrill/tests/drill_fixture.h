#pragma once
// A Form1 with uniform numbers supplied by the test and the decimal separator
// fixed, so that examples and clock texts are known in advance.
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>

#include "form.h"
#include "random.h"
#include "values.h"

namespace arithdrill {

class DrillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quizcore::SetDecimalSeparator(U',');
    quizcore::SetUniformSource([this] { return NextSupplied(); });
  }
  void TearDown() override {
    quizcore::SetUniformSource({});
    EXPECT_TRUE(supplied_.empty()) << supplied_.size() << " supplied numbers were not drawn";
  }

  // The uniform numbers that make the form draw exactly this example; the
  // operation code is supplied only where the mixed mode draws one.
  void SupplyExample(int a, int b) {
    Supply(a, 8, 1);
    Supply(b, 8, 1);
  }
  void SupplyExample(int a, int b, int code) {
    SupplyExample(a, b);
    Supply(code, 3, 1);
  }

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
  int draws_ = 0;  // uniform numbers the form has drawn

 private:
  void Supply(int value, int span, int low) {
    // r = (value - low) / span draws value, except at the top of the range,
    // where r would be 1; the top value's interval of r ends just below 1.
    const double steps = value == low + span ? span - 0.25 : value - low;
    supplied_.push_back(static_cast<float>(steps / span));
  }

  float NextSupplied() {
    ++draws_;
    if (supplied_.empty()) {
      ADD_FAILURE() << "the form drew more numbers than were supplied";
      return 0;
    }
    const float r = supplied_.front();
    supplied_.pop_front();
    return r;
  }

  std::deque<float> supplied_;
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
