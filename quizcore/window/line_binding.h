#pragma once
// A straight line: drawing only, under the other controls and out of a screen
// reader's way.
#include "binding.h"
#include "line_widget.h"

namespace quizcore::window {

class LineBinding final : public Binding {
 public:
  LineBinding(const LineRow& row, QWidget& container, const Delivery& deliver);

  // Every row of it is sound.
  static void Check(const LineRow& /*row*/, RowProblems& /*problems*/) {}

  QWidget* Widget() const override { return line_; }
  LineWidget& Line() const { return *line_; }

 private:
  LineWidget* line_;
};

template <>
struct BindingFor<LineRow> {
  using Type = LineBinding;
};

}  // namespace quizcore::window
