#include "handler_time.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdio>
#include <ctime>

namespace quizcore::window::testing {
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

Took Stopwatch::Stop() const {
  return {.Wall = std::chrono::steady_clock::now() - wall_,
          .Cpu = ThreadCpu() - cpu_,
          .Preempted = InvoluntarySwitches() != switches_};
}

bool OverLimit(const Took& took, std::chrono::milliseconds limit) {
  return took.Cpu > limit || (took.Wall > limit && !took.Preempted);
}

std::chrono::milliseconds EventLimitForThisBuild() {
  return kBuildSlowdown == 1 ? kHandlerLimit : kFrozenForThisBuild;
}

std::string Describe(const Took& took) {
  return Milliseconds(took.Wall) + " (running " + Milliseconds(took.Cpu) + ")";
}

HandlerClock::HandlerClock(FormWindow& window) : window_(window) {
  window_.WrapDeliveries([this](const std::function<void()>& deliver) {
    const Stopwatch stopwatch;
    deliver();
    const Took took = stopwatch.Stop();
    if (took.Cpu > slowest_.Cpu) slowest_ = took;
  });
}

HandlerClock::~HandlerClock() { window_.WrapDeliveries({}); }

void ExpectInTime(HandlerClock& handlers, const std::string& step,
                  const std::function<void()>& act) {
  handlers.Restart();
  const Stopwatch stopwatch;
  act();
  QApplication::processEvents();
  const Took took = stopwatch.Stop();
  EXPECT_FALSE(OverLimit(took, EventLimitForThisBuild())) << step << ": " << Describe(took);
  EXPECT_FALSE(OverLimit(handlers.Slowest(), kHandlerLimitForThisBuild))
      << step << ": a handler took " << Describe(handlers.Slowest());
}

}  // namespace quizcore::window::testing
