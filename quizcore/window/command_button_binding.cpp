/*
 * Runs a command button's handlers through Delivery: a click and Enter both end in the clicked
 * signal, while KeyPress hands typed keys on directly.
 */
#include "command_button_binding.h"

#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

CommandButtonBinding::CommandButtonBinding(const CommandButtonRow& row, QWidget& container,
                                           const Delivery& deliver)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      button_(new QPushButton(ToQString(row.Caption), &container)),
      deliver_(deliver) {
  Place(*button_, row_);
  // In a QDialog autoDefault starts on, and a focused button would then take Enter from the
  // default one.
  button_->setAutoDefault(false);
  button_->setDefault(row_.Default);
  if (row_.OnClick) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [deliver, handler = row_.OnClick] { deliver(handler); });
  }
}

void CommandButtonBinding::ShowModel() {
  if (row_.Model) flags_.Show(*button_, *row_.Model);
}

void CommandButtonBinding::KeyPress(int keyAscii) {
  // The lambda borrows keyAscii from this call, so deliver_ must run it before returning.
  if (row_.OnKeyPress) deliver_([&] { row_.OnKeyPress(keyAscii); });
}

// The default button takes Enter only while it can be clicked.
bool CommandButtonBinding::Enter(bool focused) {
  // Only an unfocused button is tested; false tells the caller that Enter was not used.
  if (!focused && !(button_->isEnabled() && button_->isVisible())) return false;
  button_->click();
  return true;
}

}  // namespace quizcore::window
