#pragma once
// The truth values the test expects, one per cell, indexed like the cells:
// cell 8 × column + row.
#include <array>
#include <cstddef>
#include <string>

namespace truthtable {

inline constexpr std::size_t kRowCount = 8;
inline constexpr std::size_t kFormulaCount = 6;
inline constexpr std::size_t kCellCount = kRowCount * kFormulaCount;

// A fresh key at every call: "И" (true) or "Л" (false), Cyrillic capitals.
std::array<std::u32string, kCellCount> AnswerKey();

}  // namespace truthtable
