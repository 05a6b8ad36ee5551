#pragma once
// An option button: the pupil's choice is the model's Value, one true in each
// container; Tab stops only on the chosen option of a group that has one.
#include <QRadioButton>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class OptionButtonBinding final : public Binding {
 public:
  OptionButtonBinding(const OptionButtonRow& row, QWidget& container, const Delivery& deliver);

  QWidget* Widget() const override { return option_; }
  void Show() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }
  bool CanTakeFocus() const override;
  QString Shown() const override { return option_->text(); }
  void CheckShown(ShownCheck& check) const override;
  ReaderFacts Reader() const override;
  void Offer(WidgetMeasures& measures) const override;

 private:
  bool IsUnchosenOfChosenGroup() const;

  OptionButtonRow row_;
  QRadioButton* option_;
  FlagsShown flags_;
};

template <>
struct BindingFor<OptionButtonRow> {
  using Type = OptionButtonBinding;
};

}  // namespace quizcore::window
