#pragma once
// A monkey for any window built from a control table: random keys, clicks,
// pastes and clock ticks from a seeded generator, each followed by the checks
// every window must pass at every moment, the fit of its captions included.
// A fault is reported with the seed and the events that led to it, so that the
// run can be replayed.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "form_window.h"
#include "handler_time.h"
#include "program_window.h"

namespace quizcore::window::checks {

struct MonkeyOptions {
  std::uint32_t Seed = 1;
  int Events = 20000;
  int EventsPerWindow = 2000;  // then the program is started afresh
  std::chrono::milliseconds HandlerLimit = kHandlerLimitForThisBuild;  // each handler run
  // A whole event, the toolkit's layout and painting included, is timed and
  // reported, but only a frozen window fails: laying out a box full of mixed
  // scripts takes the toolkit half the limit by itself, so that a loaded
  // machine pushes some events over it, while the handlers take a tenth.
  std::chrono::milliseconds EventLimit = kFrozenForThisBuild;
  std::size_t LongestPaste = std::size_t{1} << 20;  // characters
  std::size_t Remembered = 25;                      // events shown with a fault
};

struct Slowest {
  Took Time;
  std::string Event;
};

struct MonkeyReport {
  int Sent = 0;
  int Windows = 0;
  long long Handlers = 0;  // deliveries of a handler
  long long Ticks = 0;     // of timers advanced by the monkey
  long long RunOuts = 0;   // ticks after which their own timer stood still
  Slowest SlowestHandler;  // by processor time
  Slowest SlowestEvent;
  std::string Fault;  // empty when every check passed
  std::uint32_t Seed = 0;
  std::deque<std::string> LastEvents;
};

// One program's window as the pupil starts it, built and not yet shown. The
// monkey makes a fresh one now and then.
using MonkeyWindowFactory = std::function<std::unique_ptr<HeldWindow>()>;

MonkeyReport RunMonkey(const MonkeyWindowFactory& open, const MonkeyOptions& options);

// The events of one run for this build: fewer where the sanitizers slow every
// step, so that a run stays within about a minute.
int MonkeyEventsForThisBuild();

// The report as a failure message or a summary line.
std::string Describe(const MonkeyReport& report, const std::string& program);

// The seed and number of events, overridden by QUIZ_MONKEY_SEED and
// QUIZ_MONKEY_EVENTS where set (to replay or to explore other seeds).
MonkeyOptions MonkeyOptionsFromEnvironment(std::uint32_t defaultSeed);

// The factory of a program's windows: `WindowTable(Form1&)` is found in its
// namespace.
template <typename Form1>
MonkeyWindowFactory WindowsOf() {
  return [] {
    auto program = std::make_unique<ProgramWindow<Form1>>();
    program->Build();
    return program;
  };
}

}  // namespace quizcore::window::checks
