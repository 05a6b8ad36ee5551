#include "check_box_binding.h"

#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {

CheckBoxBinding::CheckBoxBinding(const CheckBoxRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      box_(new WholeBoxButton<QCheckBox>(ToQString(row.Caption), &container)) {
  Place(*box_, row_);
  QObject::connect(box_, &QCheckBox::toggled, box_,
                   [model = row_.Model](bool on) { model->Value = on ? 1 : 0; });
}

void CheckBoxBinding::Show() {
  const quizcore::CheckBox* model = row_.Model;
  if (!model) return;
  if (box_->isChecked() != (model->Value == 1)) box_->setChecked(model->Value == 1);
  flags_.Show(*box_, *model);
}

void CheckBoxBinding::CheckShown(ShownCheck& check) const {
  check.Text("Caption", box_->text(), ToQString(row_.Caption));
  check.Number("Value", box_->isChecked() ? 1 : 0, row_.Model->Value);
  CheckFlags(check, *box_, *row_.Model);
}

ReaderFacts CheckBoxBinding::Reader() const {
  return {.Kind = "check box",
          .Role = QAccessible::CheckBox,
          .Caption = box_->text(),
          .CaptionMarksKey = true};
}

void CheckBoxBinding::Offer(WidgetMeasures& measures) const {
  measures.Button(*box_, QStyle::SE_CheckBoxContents, "its caption beside the indicator");
}

}  // namespace quizcore::window
