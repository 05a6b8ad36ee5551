#pragma once
// The time a step takes on the user-interface thread, judged against a limit
// in a way that a busy machine cannot fail: the step is too slow when it ran
// on the processor for longer than the limit, or when it took longer on the
// clock while nothing else was given the processor (then it waited itself).
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "form_window.h"

namespace quizcore::window::checks {

struct Took {
  std::chrono::nanoseconds Wall{};
  std::chrono::nanoseconds Cpu{};
  bool Preempted = false;  // the system gave the processor to another meanwhile
};

class Stopwatch {
 public:
  Stopwatch();
  Took Stop() const;

 private:
  std::chrono::steady_clock::time_point wall_;
  std::chrono::nanoseconds cpu_;
  long switches_;
};

bool OverLimit(const Took& took, std::chrono::milliseconds limit);

// What every handler a window runs may take in the optimised build.
inline constexpr std::chrono::milliseconds kHandlerLimit{100};

// Longer than this, a window of the optimised build is frozen.
inline constexpr std::chrono::milliseconds kFrozen{1000};

// An instrumented build checks memory and undefined behaviour, not speed: the
// sanitizers make this code about five times slower (the monkey's megabyte
// paste: 68 ms optimised, 354 ms instrumented on an idle machine, 1185 ms
// instrumented on a loaded one, where the processor time itself grows). Its
// limits are the optimised build's times this, so that only a frozen window or
// work that grows faster than its input fails there, while the optimised build
// holds the real limits and the benchmarks keep the figures.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBuildSlowdown = 10;
#else
inline constexpr int kBuildSlowdown = 1;
#endif

// What a handler may take in this build.
inline constexpr std::chrono::milliseconds kHandlerLimitForThisBuild =
    kHandlerLimit * kBuildSlowdown;

// Longer than this, a window of this build is frozen.
inline constexpr std::chrono::milliseconds kFrozenForThisBuild = kFrozen * kBuildSlowdown;

// What a whole event may take, the toolkit's own layout and painting
// included: the handlers' limit in an optimised build. Under the sanitizers
// the toolkit's code is not instrumented but allocates through their
// allocator, which makes its text layout several times slower; there only a
// frozen window fails.
std::chrono::milliseconds EventLimitForThisBuild();

// "12.34 ms (running 12.30 ms)"
std::string Describe(const Took& took);

// One run of a handler: the how-manyeth since the clock was restarted, from 1.
struct HandlerRun {
  int Number = 0;
  Took Time;
};

// "a handler took 12.34 ms (running 12.30 ms), run 2 of 3"
std::string Describe(const HandlerRun& run, int runs);

// Times every handler a window runs, the showing of the model after it
// included, by the processor time of each run, and judges each run by itself:
// a run preempted for long beside it does not hide one that ran too long.
// Made after the window and gone before it.
class HandlerClock {
 public:
  explicit HandlerClock(FormWindow& window,
                        std::chrono::milliseconds limit = kHandlerLimitForThisBuild);
  ~HandlerClock();
  HandlerClock(const HandlerClock&) = delete;
  HandlerClock& operator=(const HandlerClock&) = delete;

  // Since the clock was made or restarted.
  int Runs() const { return runs_; }
  // The run that took the most processor time.
  const HandlerRun& Slowest() const { return slowest_; }
  // The first run over the limit, if any.
  const std::optional<HandlerRun>& Overrun() const { return overrun_; }
  void Restart();

 private:
  FormWindow& window_;
  std::chrono::milliseconds limit_;
  int runs_ = 0;
  HandlerRun slowest_;
  std::optional<HandlerRun> overrun_;
};

// Runs one step of the pupil's or of the clock until it shows, and fails the
// test, naming the step, when any handler it ran overran the clock's limit or
// the whole step `stepLimit`. Returns what the whole step took.
Took ExpectInTime(HandlerClock& handlers, const std::string& step, const std::function<void()>& act,
                  std::chrono::milliseconds stepLimit = EventLimitForThisBuild());

// Handlers for the tests of the clocks themselves.
// Runs on the processor for `time`, however busy the machine is: time spent
// waiting for the processor is the system's, not the handler's.
void BusyFor(std::chrono::milliseconds time);
// Takes `time` on the clock, almost none of it on the processor, and is
// preempted once on the way, as a quick step on a loaded machine is.
void PreemptedFor(std::chrono::milliseconds time);

}  // namespace quizcore::window::checks
