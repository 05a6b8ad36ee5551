#include "countdown.h"

#include <optional>

#include "values.h"

namespace quizcore {

namespace {

// The seconds text is only ever written by the clock itself, so it always
// reads; should it not, it counts as 0, as at the start of a minute, and the
// clock goes on instead of stopping on a text the pupil never typed.
double ReadSeconds(const std::u32string& seconds) { return TextToNumber(seconds).value_or(0); }

}  // namespace

CountdownResult CountdownTick(std::u32string& minutes, std::u32string& seconds) {
  seconds = PlainText(ReadSeconds(seconds) - 1);
  if (ReadSeconds(seconds) < 0) {
    seconds = U"59";
    const std::optional<double> before = TextToNumber(minutes);
    if (!before) return CountdownResult::UnreadableMinutes;
    minutes = PlainText(*before - 1);
  }
  const std::optional<double> left = TextToNumber(minutes);
  if (!left) return CountdownResult::UnreadableMinutes;
  if (*left < 0) {
    minutes = U"0";
    seconds = U"0";
    return CountdownResult::RunOut;
  }
  return CountdownResult::Running;
}

}  // namespace quizcore
