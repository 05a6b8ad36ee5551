#pragma once
// Keyboard focus in TabIndex order over the controls that can take it now.
#include <QWidget>
#include <vector>

namespace quizcore::window {

// Visible, enabled, and for an option the chosen one of its group when its
// group has one chosen.
bool CanTakeFocus(const QWidget* widget);

// The next (or previous) control after `current` in `order` that can take the
// focus, wrapping round; null when none can.
QWidget* NextInOrder(const std::vector<QWidget*>& order, const QWidget* current, bool forward);

}  // namespace quizcore::window
