#pragma once
// A picture for tests of image rows: one colour over its natural size, drawn
// for whatever ratio it is asked for, which it remembers.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "table.h"

namespace quizcore::window::checks {

// `width` by `height` logical pixels of `argb`; `askedFor`, when given, gets
// the ratio of each call.
inline std::function<DrawnPicture(double)> SolidPicture(
    int width, int height, std::uint32_t argb,
    std::shared_ptr<std::vector<double>> askedFor = nullptr) {
  return [=](double ratio) {
    if (askedFor) askedFor->push_back(ratio);
    DrawnPicture drawn{.Width = static_cast<int>(std::lround(width * ratio)),
                       .Height = static_cast<int>(std::lround(height * ratio))};
    drawn.Pixels.assign(static_cast<std::size_t>(drawn.Width) * drawn.Height, argb);
    return drawn;
  };
}

}  // namespace quizcore::window::checks
