#pragma once
// The model's Enabled and Visible, for every kind that has them, shown on the
// widget.
#include <QWidget>
#include <optional>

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

}  // namespace quizcore::window
