#include "option_button_binding.h"

#include <algorithm>

#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

OptionButtonBinding::OptionButtonBinding(const OptionButtonRow& row, QWidget& container,
                                         const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      option_(new WholeBoxButton<QRadioButton>(ToQString(row.Caption), &container)) {
  Place(*option_, row_);
  QObject::connect(option_, &QRadioButton::toggled, option_,
                   [model = row_.Model](bool on) { model->Value = on; });
}

void OptionButtonBinding::Show() {
  const quizcore::OptionButton* model = row_.Model;
  if (!model) return;
  if (option_->isChecked() != model->Value) {
    // An exclusive option cannot be unchecked directly; checking its
    // neighbour does that, so only a lone "off" needs the detour.
    option_->setAutoExclusive(model->Value);
    option_->setChecked(model->Value);
    option_->setAutoExclusive(true);
  }
  flags_.Show(*option_, *model);
}

bool OptionButtonBinding::CanTakeFocus() const {
  return Binding::CanTakeFocus() && !IsUnchosenOfChosenGroup();
}

bool OptionButtonBinding::IsUnchosenOfChosenGroup() const {
  if (option_->isChecked()) return false;
  const auto siblings =
      option_->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  return std::any_of(siblings.begin(), siblings.end(),
                     [](const QRadioButton* sibling) { return sibling->isChecked(); });
}

void OptionButtonBinding::CheckShown(ShownCheck& check) const {
  check.Text("Caption", option_->text(), ToQString(row_.Caption));
  check.Flag("Value", option_->isChecked(), row_.Model->Value);
  CheckFlags(check, *option_, *row_.Model);
}

ReaderFacts OptionButtonBinding::Reader() const {
  return {.Kind = "option button",
          .Role = QAccessible::RadioButton,
          .Caption = option_->text(),
          .CaptionMarksKey = true};
}

void OptionButtonBinding::Offer(WidgetMeasures& measures) const {
  measures.Button(*option_, QStyle::SE_RadioButtonContents, "its caption beside the indicator");
}

}  // namespace quizcore::window
