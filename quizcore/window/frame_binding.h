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

  // Every row of it is sound: its model is optional.
  static void Check(const FrameRow& /*row*/, RowProblems& /*problems*/) {}

  QWidget* Widget() const override { return frame_; }
  QGroupBox& GroupBox() const { return *frame_; }
  const FrameRow& TableRow() const { return row_; }

  void ShowModel() override;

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
