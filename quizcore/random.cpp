/*
 * Draws come from one Mersenne Twister, or from a replaceable source that takes precedence while
 * set. Both live in function-local statics built on first use. Until Reseed runs, the generator
 * has its default seed and repeats the same sequence every run.
 */
#include "random.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <utility>

#include "values.h"

namespace quizcore {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

std::function<float()>& Source() {
  static std::function<float()> source;
  return source;
}

}  // namespace

void Reseed() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole_seconds = system_clock::to_time_t(now);
  const std::tm* local = std::localtime(&whole_seconds);
  // If localtime gives null this is 0, and the fraction alone varies the seed.
  const auto since_midnight = static_cast<std::uint32_t>(
      local ? local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec : 0);
  const auto fraction = static_cast<std::uint32_t>(
      duration_cast<nanoseconds>(now.time_since_epoch() % seconds(1)).count());
  std::seed_seq seed{since_midnight, fraction};
  Generator().seed(seed);
}

float NextUniform() {
  if (Source()) return Source()();
  return UniformOfBits(static_cast<std::uint32_t>(Generator()()));
}

// 24 bits fill a float's significand exactly, so the largest value is the
// largest float below 1; a float-valued distribution could round up to 1.
float UniformOfBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * 0x1p-24f; }

double DrawWhole(double span, double low) {
  const double r = NextUniform();
  // With span 3 and low 1, r below 1/6 gives 1, r = 0.5 gives 3, and the largest r gives 4.
  return WholePart(r * span + low + 0.5);
}

void SetUniformSource(std::function<float()> source) { Source() = std::move(source); }

}  // namespace quizcore
