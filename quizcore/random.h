#pragma once
// The one process-wide generator of uniform numbers and the suite's draw of a
// whole number in a range.
#include <cstdint>
#include <functional>

namespace quizcore {

// Reseeds from the time of day (seconds since midnight, with the fraction).
void Reseed();

// The next uniform number, strictly in [0, 1).
float NextUniform();

// The uniform number of one output of the generator: its top 24 bits times
// 2^-24, so that all bits set give the largest float below 1.
float UniformOfBits(std::uint32_t bits);

// WholePart(r * span + low + 0.5) for r = NextUniform(): low and low + span
// come half as often as the values between them.
double DrawWhole(double span, double low);

// Tests supply the uniform numbers NextUniform gives while the source is set;
// an empty source restores the generator.
void SetUniformSource(std::function<float()> source);

}  // namespace quizcore
