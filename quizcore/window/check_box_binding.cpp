/*
 * Keeps a check box and its model in step: a toggle writes Value, and ShowModel copies Value and
 * the flags back.
 */
#include "check_box_binding.h"

#include "qt_text.h"
#include "row_problems.h"
#include "row_styling.h"

namespace quizcore::window {

CheckBoxBinding::CheckBoxBinding(const CheckBoxRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      model_(*row.Model),
      box_(new WholeBoxButton<QCheckBox>(ToQString(row.Caption), &container)) {
  Place(*box_, row_);
  QObject::connect(box_, &QCheckBox::toggled, box_,
                   [&model = model_](bool on) { model.Value = on ? 1 : 0; });
}

void CheckBoxBinding::Check(const CheckBoxRow& row, RowProblems& problems) {
  problems.RequireModel(row);
}

void CheckBoxBinding::ShowModel() {
  // Any Value but 1 shows unticked. Unticking fires toggled, so a 2 that arrives while the box is
  // ticked becomes 0.
  if (box_->isChecked() != (model_.Value == 1)) box_->setChecked(model_.Value == 1);
  flags_.Show(*box_, model_);
}

}  // namespace quizcore::window
