#pragma once
// What the fifteen answer boxes expect, and when a typed answer counts as right.
#include <array>
#include <cstddef>
#include <string>
#include <variant>

namespace triangletest {

inline constexpr std::size_t kAnswerCount = 15;

// A whole number, matched by its PlainText, or a text matched as it stands.
using KeyEntry = std::variant<double, std::u32string>;

// Indexed like Text1: B and tg A of problem 1, CB of problem 2, then the twelve
// boxes of problem 3 (30 and 60 degrees) from cos A to tg B.
std::array<KeyEntry, kAnswerCount> AnswerKey();

// Exact text equality, never a conversion of the typed text. A decimal text
// entry ("1.5") is also matched by the same text with a decimal comma ("1,5"),
// the form in which the window writes its own givens.
bool Matches(const std::u32string& typed, const KeyEntry& entry);

}  // namespace triangletest
