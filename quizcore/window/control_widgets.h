#pragma once
// One widget per control row: made and styled from the row, then bound to its
// model control. Show() puts the model's values on the widget where they
// changed; what the pupil types, ticks or chooses is written into the model
// at once.
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include "table.h"

namespace quizcore::window {

// How a widget's event reaches its handler: the handler runs, then the window
// shows the model once.
using Deliver = std::function<void(const std::function<void()>& handler)>;

struct BuiltControl {
  QObject* object = nullptr;  // the widget, or the timer
  QWidget* widget = nullptr;  // null for a timer
  std::function<void()> Show{};
  bool TakesFocus = false;
  int TabIndex = -1;
  bool DrawnUnder = false;  // labels, lines and pictures lie under the other controls
  bool Default = false;
  std::function<void(int keyAscii)> OnKeyPress{};
  std::function<void()> OnTimer{};
  std::string AskedBy{};  // the label whose caption names a text box
  std::string Follows{};  // the text box a label follows
};

QString ObjectName(const std::string& name, int index);

// `container` is the form or the control's frame.
BuiltControl BuildControl(const Row& row, QWidget* container, const Deliver& deliver);

}  // namespace quizcore::window
