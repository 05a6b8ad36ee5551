// The clock of a window's handlers: every run is judged by itself, so that a
// run preempted for long does not hide one beside it that ran too long on the
// processor, nor the slowest on the processor one that waited itself.
#include "handler_time.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "form_window.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

using checks::HandlerClock;
using checks::kHandlerLimitForThisBuild;
using checks::Stopwatch;
using checks::Took;
using std::chrono::milliseconds;

constexpr milliseconds kLimit = kHandlerLimitForThisBuild;

// A window of two clocks whose handlers a test gives; a step ticks both, the
// first and then the second. Their intervals are longer than any test, so
// that they tick only when a step ticks them.
class TwoHandlers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(checks::ShowActive(window_)); }

  void TickBoth() {
    window_.Tick("Timer1");
    window_.Tick("Timer2");
  }

  quizcore::Timer first_{.Interval = 3600000, .Enabled = true};
  quizcore::Timer second_{.Interval = 3600000, .Enabled = true};
  std::function<void()> onFirst_ = [] {};
  std::function<void()> onSecond_ = [] {};
  FormWindow window_{
      Table{.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 1000},
            .Controls = {
                TimerRow{.Name = "Timer1", .Model = &first_, .OnTimer = [this] { onFirst_(); }},
                TimerRow{.Name = "Timer2", .Model = &second_, .OnTimer = [this] { onSecond_(); }},
            }}};
};

TEST_F(TwoHandlers, JudgeEachRunByItself) {
  // Set when the handler that waits itself was preempted after all, which
  // excuses it: the step is then tried again.
  bool waitPreempted = false;
  const auto waits = [&waitPreempted] {
    const Stopwatch stopwatch;
    std::this_thread::sleep_for(kLimit * 3 / 2);
    waitPreempted = stopwatch.Stop().Preempted;
  };
  struct Case {
    const char* pair;
    std::function<void()> first;
    std::function<void()> second;
    int overrun;  // the run over the limit, 0 for none
    int slowest;  // the run longest on the processor
  };
  const std::vector<Case> cases = {
      {"preempted long, then busy too long", [] { checks::PreemptedFor(kLimit * 3 / 2); },
       [] { checks::BusyFor(kLimit * 6 / 5); }, 2, 2},
      {"waits itself too long, then busy in time", waits, [] { checks::BusyFor(kLimit / 2); }, 1,
       2},
      {"preempted long, then busy in time", [] { checks::PreemptedFor(kLimit * 3 / 2); },
       [] { checks::BusyFor(kLimit / 2); }, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    onFirst_ = c.first;
    onSecond_ = c.second;
    HandlerClock handlers(window_);
    for (int attempt = 0; attempt < 3; ++attempt) {
      waitPreempted = false;
      handlers.Restart();
      TickBoth();
      if (!waitPreempted) break;
    }
    ASSERT_FALSE(waitPreempted) << "preempted in every attempt";
    EXPECT_EQ(handlers.Runs(), 2);
    EXPECT_EQ(handlers.Overrun() ? handlers.Overrun()->Number : 0, c.overrun);
    EXPECT_EQ(handlers.Slowest().Number, c.slowest);
  }
}

// The failure names the step and the run, with the run's own times.
TEST_F(TwoHandlers, FailAStepNamingTheRunOverTheLimit) {
  onFirst_ = [] { checks::PreemptedFor(kLimit * 3 / 2); };
  onSecond_ = [] { checks::BusyFor(kLimit * 6 / 5); };
  HandlerClock handlers(window_);
  ::testing::TestPartResultArray failures;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The whole step may fail too: it ran longer than the handlers' limit.
    checks::ExpectInTime(handlers, "two ticks", [this] { TickBoth(); });
  }
  ASSERT_TRUE(handlers.Overrun());
  const std::string named = "two ticks: " + checks::Describe(*handlers.Overrun(), 2);
  EXPECT_NE(named.find(", run 2 of 2"), std::string::npos) << named;
  int found = 0;
  for (int i = 0; i < failures.size(); ++i) {
    const std::string message = failures.GetTestPartResult(i).message();
    if (message.find(named) != std::string::npos) ++found;
  }
  EXPECT_EQ(found, 1) << named;
  EXPECT_GE(handlers.Overrun()->Time.Cpu, kLimit * 6 / 5);
}

}  // namespace
}  // namespace quizcore::window
