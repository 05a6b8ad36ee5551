#pragma once
// One widget per control row, bound to its model control: Show() puts the
// model's values on the widget when they changed; what the pupil types, ticks
// or chooses is written into the model at once.
#include <QObject>
#include <QWidget>
#include <functional>

#include "table.h"

namespace quizcore::window {

struct BuiltControl {
  QObject* object = nullptr;  // the widget, or the timer
  QWidget* widget = nullptr;  // null for a timer
  std::function<void()> Show;
};

// How a widget's event reaches its handler: the handler runs, then the window
// shows the model once.
using Deliver = std::function<void(const std::function<void()>& handler)>;

// "Command1(0)" for member 0 of the array Command1, "Timer1" for a single control.
QString ObjectName(const std::string& name, int index);

// `container` is the form or the control's frame.
BuiltControl BuildControl(const Control& row, QWidget* container, const Deliver& deliver);

}  // namespace quizcore::window
