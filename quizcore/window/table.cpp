/*
 * Reads what all row kinds share and formats names: index 3 gives "Text1(3)", -1 plain "Text1".
 */
#include "table.h"

namespace quizcore::window {

RowPlace PlaceOf(const Row& row) {
  return std::visit([](const auto& r) { return RowPlace{r.Name, r.Index, r.Container}; }, row);
}

std::string RowName(const std::string& name, int index) {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

}  // namespace quizcore::window
