#pragma once
// An option button: the pupil's choice is the model's Value, one true in each
// container; Tab stops only on the chosen option of a group that has one.
#include <QRadioButton>
#include <vector>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class OptionButtonBinding final : public Binding {
 public:
  OptionButtonBinding(const OptionButtonRow& row, QWidget& container, const Delivery& deliver);

  // Bound to its model.
  static void Check(const OptionButtonRow& row, RowProblems& problems);

  QWidget* Widget() const override { return option_; }
  QRadioButton& Option() const { return *option_; }
  const OptionButtonRow& TableRow() const { return row_; }
  const quizcore::OptionButton& Model() const { return model_; }

  // Finds the other options of its container, its group.
  void Link(const ControlLookup& all) override;
  void ShowModel() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }
  bool CanTakeFocus() const override;

 private:
  bool IsUnchosenOfChosenGroup() const;

  OptionButtonRow row_;
  quizcore::OptionButton& model_;
  QRadioButton* option_;
  std::vector<const QRadioButton*> group_;  // the options of its container, itself too
  FlagsShown flags_;
};

template <>
struct BindingFor<OptionButtonRow> {
  using Type = OptionButtonBinding;
};

}  // namespace quizcore::window
