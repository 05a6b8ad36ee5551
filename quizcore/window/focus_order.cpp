/*
 * Walks the tab order from the current control, at most once round, until one can take the focus.
 */
#include "focus_order.h"

#include <algorithm>

namespace quizcore::window {

Binding* NextInOrder(const std::vector<Binding*>& order, const QWidget* current, bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return nullptr;
  const auto found = std::find_if(order.begin(), order.end(), [current](const Binding* control) {
    return control->Widget() == current;
  });
  std::ptrdiff_t at = found == order.end() ? (forward ? -1 : count) : found - order.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // Adding count keeps the index from going negative: back from 0 of 3 gives -1, then 2.
    at = ((forward ? at + 1 : at - 1) % count + count) % count;
    if (order[at]->CanTakeFocus()) return order[at];
  }
  return nullptr;
}

}  // namespace quizcore::window
