#pragma once
// Keyboard focus in TabIndex order over the controls that can take it now.
#include <QWidget>
#include <vector>

#include "binding.h"

namespace quizcore::window {

// The next (or previous) control after the one whose widget is `current` in
// `order` that can take the focus, wrapping round; null when none can.
Binding* NextInOrder(const std::vector<Binding*>& order, const QWidget* current, bool forward);

}  // namespace quizcore::window
