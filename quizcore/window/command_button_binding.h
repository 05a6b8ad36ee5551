#pragma once
// A push button: a click or Enter on it calls its handler, and a key typed on
// it calls its key handler; the default button takes Enter wherever the
// focus is, unless another button has it.
#include <QPushButton>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class CommandButtonBinding final : public Binding {
 public:
  CommandButtonBinding(const CommandButtonRow& row, QWidget& container, const Delivery& deliver);

  // Every row of it is sound: its model and handlers are optional.
  static void Check(const CommandButtonRow& /*row*/, RowProblems& /*problems*/) {}

  QWidget* Widget() const override { return button_; }
  QPushButton& Button() const { return *button_; }
  const CommandButtonRow& TableRow() const { return row_; }

  void ShowModel() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }
  void KeyPress(int keyAscii) override;
  bool Enter(bool focused) override;
  bool IsDefault() const override { return row_.Default; }

 private:
  CommandButtonRow row_;
  QPushButton* button_;
  Delivery deliver_;
  FlagsShown flags_;
};

template <>
struct BindingFor<CommandButtonRow> {
  using Type = CommandButtonBinding;
};

}  // namespace quizcore::window
