#pragma once
// A straight line: drawing only, under the other controls and out of a screen
// reader's way.
#include "binding.h"
#include "line_widget.h"

namespace quizcore::window {

class LineBinding final : public Binding {
 public:
  LineBinding(const LineRow& row, QWidget& container, const Delivery& deliver);

  QWidget* Widget() const override { return line_; }
  void CheckShown(ShownCheck&) const override {}
  ReaderFacts Reader() const override;

 private:
  LineWidget* line_;
};

template <>
struct BindingFor<LineRow> {
  using Type = LineBinding;
};

}  // namespace quizcore::window
