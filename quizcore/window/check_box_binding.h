#pragma once
// A check box: the pupil's tick is the model's Value (1 ticked, 0 not).
#include <QCheckBox>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class CheckBoxBinding final : public Binding {
 public:
  CheckBoxBinding(const CheckBoxRow& row, QWidget& container, const Delivery& deliver);

  QWidget* Widget() const override { return box_; }
  void Show() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }
  QString Shown() const override { return box_->text(); }
  void CheckShown(ShownCheck& check) const override;
  ReaderFacts Reader() const override;
  void Offer(WidgetMeasures& measures) const override;

 private:
  CheckBoxRow row_;
  QCheckBox* box_;
  FlagsShown flags_;
};

template <>
struct BindingFor<CheckBoxRow> {
  using Type = CheckBoxBinding;
};

}  // namespace quizcore::window
