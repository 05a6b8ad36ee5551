/*
 * Times work on the calling thread by wall clock and by processor time, and decides from both
 * whether it took too long. A Stopwatch reads its start values when built, and each Stop compares
 * them with the present ones. HandlerClock wraps the window's deliveries to time and number them,
 * and ExpectInTime restarts it, runs a step and turns overruns into test failures. BusyFor and
 * PreemptedFor make the two kinds of delay that OverLimit tells apart.
 */
#include "handler_time.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <QApplication>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>

namespace quizcore::window::checks {
namespace {

using std::chrono::nanoseconds;

nanoseconds ThreadCpu() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

long InvoluntarySwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nivcsw;
}

std::string Milliseconds(nanoseconds time) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms",
                std::chrono::duration<double, std::milli>(time).count());
  return text;
}

}  // namespace

Stopwatch::Stopwatch()
    : wall_(std::chrono::steady_clock::now()),
      cpu_(ThreadCpu()),
      switches_(InvoluntarySwitches()) {}

// Must be called on the thread that built the stopwatch, as processor time and switches are
// counted per thread.
Took Stopwatch::Stop() const {
  return {.Wall = std::chrono::steady_clock::now() - wall_,
          .Cpu = ThreadCpu() - cpu_,
          .Preempted = InvoluntarySwitches() != switches_};
}

bool OverLimit(const Took& took, std::chrono::milliseconds limit) {
  // With a limit of 100 ms, 120 ms of processor time is over in any case; 150 ms of wall time with
  // 20 ms running is over only if the thread was not preempted.
  return took.Cpu > limit || (took.Wall > limit && !took.Preempted);
}

std::chrono::milliseconds EventLimitForThisBuild() {
  return kBuildSlowdown == 1 ? kHandlerLimit : kFrozenForThisBuild;
}

std::string Describe(const Took& took) {
  return Milliseconds(took.Wall) + " (running " + Milliseconds(took.Cpu) + ")";
}

std::string Describe(const HandlerRun& run, int runs) {
  return "a handler took " + Describe(run.Time) + ", run " + std::to_string(run.Number) + " of " +
         std::to_string(runs);
}

HandlerClock::HandlerClock(FormWindow& window, std::chrono::milliseconds limit)
    : window_(window), limit_(limit) {
  window_.WrapDeliveries([this](const std::function<void()>& deliver) {
    // Numbered as it starts, so that a handler run inside another comes after it.
    const int number = ++runs_;
    const Stopwatch stopwatch;
    deliver();
    const HandlerRun run{.Number = number, .Time = stopwatch.Stop()};
    // The slowest run is chosen by processor time, while the overrun below stays the first one
    // found.
    if (run.Time.Cpu > slowest_.Time.Cpu) slowest_ = run;
    if (!overrun_ && OverLimit(run.Time, limit_)) overrun_ = run;
  });
}

// The wrapper holds `this`, so it must be taken off before the clock is gone.
HandlerClock::~HandlerClock() { window_.WrapDeliveries({}); }

void HandlerClock::Restart() {
  runs_ = 0;
  slowest_ = {};
  overrun_.reset();
}

Took ExpectInTime(HandlerClock& handlers, const std::string& step, const std::function<void()>& act,
                  std::chrono::milliseconds stepLimit) {
  handlers.Restart();
  const Stopwatch stopwatch;
  act();
  // Events the step has posted are handled inside the measured time.
  QApplication::processEvents();
  const Took took = stopwatch.Stop();
  EXPECT_FALSE(OverLimit(took, stepLimit)) << step << ": " << Describe(took);
  if (const auto& overrun = handlers.Overrun()) {
    ADD_FAILURE() << step << ": " << Describe(*overrun, handlers.Runs());
  }
  return took;
}

void BusyFor(std::chrono::milliseconds time) {
  const Stopwatch stopwatch;
  while (stopwatch.Stop().Cpu < time) {
  }
}

void PreemptedFor(std::chrono::milliseconds time) {
  const Stopwatch stopwatch;
  // A rival on this thread's own processor: yielding to it is a preemption,
  // as the system counts them. The rival inherits the pinning.
  cpu_set_t allowed;
  pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  pthread_setaffinity_np(pthread_self(), sizeof one, &one);
  std::atomic<bool> done{false};
  std::thread rival([&done] {
    while (!done.load(std::memory_order_relaxed)) {
    }
  });
  while (!stopwatch.Stop().Preempted && stopwatch.Stop().Wall < time) sched_yield();
  // Must come before the join, or the rival would spin forever.
  done = true;
  rival.join();
  pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
  const Took took = stopwatch.Stop();
  if (!took.Preempted) ADD_FAILURE() << "PreemptedFor: never preempted in " << Describe(took);
  // Sleeping fills up the wall time without adding processor time.
  if (took.Wall < time) std::this_thread::sleep_for(time - took.Wall);
}

}  // namespace quizcore::window::checks
