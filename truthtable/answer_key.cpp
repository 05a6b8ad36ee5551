#include "answer_key.h"

namespace truthtable {
namespace {

// The cells whose formula is true in their row; every other cell is false.
constexpr std::array<std::size_t, 25> kTrueCells = {
    0,  1,  2,  3,  5,               // ((НЕ A) И B) ИЛИ C
    15,                              // (НЕ A) И (НЕ B) И (НЕ C)
    16, 17, 18, 19, 20, 21, 22,      // A ИЛИ B ИЛИ C
    26, 27, 30, 31,                  // НЕ B
    40, 41, 42, 43, 44, 45, 46, 47,  // B ИЛИ (НЕ B); (НЕ A) И A is never true
};

}  // namespace

std::array<std::u32string, kCellCount> AnswerKey() {
  const std::u32string isTrue = U"И";
  const std::u32string isFalse = U"Л";
  std::array<std::u32string, kCellCount> key;
  key.fill(isFalse);
  for (std::size_t cell : kTrueCells) key[cell] = isTrue;
  return key;
}

}  // namespace truthtable
