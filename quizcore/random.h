#pragma once
// The one process-wide generator of uniform numbers and the suite's draw of a
// whole number in a range.
#include <functional>

namespace quizcore {

// Reseeds from the time of day (seconds since midnight, with the fraction).
void Reseed();

// The next uniform number, strictly in [0, 1).
float NextUniform();

// WholePart(r * span + low + 0.5) for r = NextUniform(): low and low + span
// come half as often as the values between them.
double DrawWhole(double span, double low);

// Tests supply the uniform numbers NextUniform gives while the source is set;
// an empty source restores the generator.
void SetUniformSource(std::function<float()> source);

}  // namespace quizcore
