#pragma once
// A check box: the pupil's tick is the model's Value (1 ticked, 0 not).
#include <QCheckBox>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class CheckBoxBinding final : public Binding {
 public:
  CheckBoxBinding(const CheckBoxRow& row, QWidget& container, const Delivery& deliver);

  // Bound to its model.
  static void Check(const CheckBoxRow& row, RowProblems& problems);

  QWidget* Widget() const override { return box_; }
  QCheckBox& Box() const { return *box_; }
  const CheckBoxRow& TableRow() const { return row_; }
  const quizcore::CheckBox& Model() const { return model_; }

  void ShowModel() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }

 private:
  CheckBoxRow row_;
  quizcore::CheckBox& model_;
  QCheckBox* box_;
  FlagsShown flags_;
};

template <>
struct BindingFor<CheckBoxRow> {
  using Type = CheckBoxBinding;
};

}  // namespace quizcore::window
