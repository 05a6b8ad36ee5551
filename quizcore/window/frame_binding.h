#pragma once
// A frame: a captioned border around its controls; disabled, it blocks input
// to them while they keep their own Enabled.
#include <QGroupBox>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class FrameBinding final : public Binding {
 public:
  FrameBinding(const FrameRow& row, QWidget& container, const Delivery& deliver);

  QWidget* Widget() const override { return frame_; }
  void Show() override;
  QString Shown() const override { return frame_->title(); }
  void CheckShown(ShownCheck& check) const override;
  ReaderFacts Reader() const override;
  void Offer(WidgetMeasures& measures) const override;

 private:
  FrameRow row_;
  QGroupBox* frame_;
  FlagsShown flags_;
};

template <>
struct BindingFor<FrameRow> {
  using Type = FrameBinding;
};

}  // namespace quizcore::window
