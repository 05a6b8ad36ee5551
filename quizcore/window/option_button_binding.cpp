/*
 * Ties a radio button to its model's Value in both directions: a toggle writes to the model, and
 * ShowModel writes the model back to the button. Link gathers the options that share a container,
 * and CanTakeFocus consults that group, so Link has to run before focus is decided.
 */
#include "option_button_binding.h"

#include <algorithm>

#include "qt_text.h"
#include "row_problems.h"
#include "row_styling.h"

namespace quizcore::window {

OptionButtonBinding::OptionButtonBinding(const OptionButtonRow& row, QWidget& container,
                                         const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      model_(*row.Model),
      option_(new WholeBoxButton<QRadioButton>(ToQString(row.Caption), &container)) {
  Place(*option_, row_);
  QObject::connect(option_, &QRadioButton::toggled, option_,
                   [&model = model_](bool on) { model.Value = on; });
}

void OptionButtonBinding::Check(const OptionButtonRow& row, RowProblems& problems) {
  problems.RequireModel(row);
}

void OptionButtonBinding::Link(const ControlLookup& all) {
  for (const Binding* control : all.All()) {
    const auto* option = dynamic_cast<const OptionButtonBinding*>(control);
    if (option && option->row_.Container == row_.Container) group_.push_back(option->option_);
  }
}

void OptionButtonBinding::ShowModel() {
  if (option_->isChecked() != model_.Value) {
    // An exclusive option cannot be unchecked directly; checking its
    // neighbour does that, so only a lone "off" needs the detour.
    option_->setAutoExclusive(model_.Value);
    // When Value is true the button is still exclusive, so Qt unchecks the chosen neighbour, whose
    // own toggled handler then sets its model's Value to false.
    option_->setChecked(model_.Value);
    option_->setAutoExclusive(true);
  }
  flags_.Show(*option_, model_);
}

bool OptionButtonBinding::CanTakeFocus() const {
  return Binding::CanTakeFocus() && !IsUnchosenOfChosenGroup();
}

bool OptionButtonBinding::IsUnchosenOfChosenGroup() const {
  // With no option chosen this returns false throughout the group, so Tab can still reach it.
  if (option_->isChecked()) return false;
  return std::any_of(group_.begin(), group_.end(),
                     [](const QRadioButton* option) { return option->isChecked(); });
}

}  // namespace quizcore::window
