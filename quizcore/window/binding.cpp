/*
 * Answers whether focus may move to a control; one without widget refuses.
 */
#include "binding.h"

namespace quizcore::window {

bool Binding::CanTakeFocus() const {
  const QWidget* widget = Widget();
  return widget && widget->isVisible() && widget->isEnabled() &&
         (widget->focusPolicy() & Qt::TabFocus);
}

}  // namespace quizcore::window
