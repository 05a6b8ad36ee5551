#pragma once
// One second off a minutes-and-seconds clock kept in two label captions.
#include <string>

namespace quizcore {

enum class CountdownResult {
  Running,            // the clock goes on
  RunOut,             // it ran out at this tick; both texts now read "0"
  UnreadableMinutes,  // the minutes text is not a number and stays as it was; the seconds
                      // were already stepped
};

// Steps both texts in place, as one tick of the clock.
CountdownResult CountdownTick(std::u32string& minutes, std::u32string& seconds);

}  // namespace quizcore
