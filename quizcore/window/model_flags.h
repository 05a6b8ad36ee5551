#pragma once
// The model's Enabled and Visible, for every kind that has them: shown on the
// widget, and checked against it.
#include <QWidget>
#include <optional>

#include "binding.h"

namespace quizcore::window {

// Shows Enabled and Visible only when they changed, so an unchanged control
// costs nothing.
class FlagsShown {
 public:
  template <typename Model>
  void Show(QWidget& widget, const Model& model) {
    if constexpr (requires { model.Enabled; }) {
      if (enabled_ != model.Enabled) widget.setEnabled(*(enabled_ = model.Enabled));
    }
    if constexpr (requires { model.Visible; }) {
      if (visible_ != model.Visible) widget.setVisible(*(visible_ = model.Visible));
    }
  }

 private:
  std::optional<bool> enabled_;
  std::optional<bool> visible_;
};

// The control's own Enabled and Visible, whatever its container's are.
template <typename Model>
void CheckFlags(ShownCheck& check, const QWidget& widget, const Model& model) {
  if constexpr (requires { model.Enabled; }) {
    check.Flag("Enabled", !widget.testAttribute(Qt::WA_ForceDisabled), model.Enabled);
  }
  if constexpr (requires { model.Visible; }) {
    check.Flag("Visible", !widget.isHidden(), model.Visible);
  }
}

}  // namespace quizcore::window
