#pragma once
// What every binding does with its row before any model is bound: the
// widget's name, its box and font, a system colour.
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

#include "fonts.h"
#include "table.h"
#include "twips.h"

namespace quizcore::window {

// The name a control's widget bears: "Text1(3)".
QString ObjectName(const std::string& name, int index);

template <typename R>
void Place(QWidget& widget, const R& row) {
  widget.setObjectName(ObjectName(row.Name, row.Index));
  widget.setGeometry(PixelRect(row.At.Left, row.At.Top, row.At.Width, row.At.Height));
  // Set on every control, not inherited, so that each shows its own row's
  // font whatever its container's.
  if constexpr (requires { row.TextFont; })
    widget.setFont(ToQFont(row.TextFont.value_or(DefaultFont())));
}

void SetColor(QWidget& widget, QPalette::ColorRole role, SystemColor color);

// A click anywhere in the control's box ticks or chooses it, not only on its
// indicator and text.
template <typename Button>
class WholeBoxButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

}  // namespace quizcore::window
