#include "focus_order.h"

#include <QRadioButton>
#include <algorithm>

namespace quizcore::window {
namespace {

bool IsUnchosenOptionOfChosenGroup(const QWidget* widget) {
  const auto* option = qobject_cast<const QRadioButton*>(widget);
  if (!option || option->isChecked()) return false;
  const auto siblings =
      option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  return std::any_of(siblings.begin(), siblings.end(),
                     [](const QRadioButton* sibling) { return sibling->isChecked(); });
}

}  // namespace

bool CanTakeFocus(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
         !IsUnchosenOptionOfChosenGroup(widget);
}

QWidget* NextInOrder(const std::vector<QWidget*>& order, const QWidget* current, bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return nullptr;
  const auto found = std::find(order.begin(), order.end(), current);
  std::ptrdiff_t at = found == order.end() ? (forward ? -1 : count) : found - order.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = ((forward ? at + 1 : at - 1) % count + count) % count;
    if (CanTakeFocus(order[at])) return order[at];
  }
  return nullptr;
}

}  // namespace quizcore::window
