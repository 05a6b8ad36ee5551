#pragma once
// A label: its caption in lines broken at blanks, condensed to fit its box,
// or one line of a strand;
// a caption that a handler changes, or a label it shows and hides, lives in
// the model.
#include <optional>
#include <string>

#include "binding.h"
#include "caption_label.h"
#include "message_text.h"
#include "model_flags.h"

namespace quizcore::window {

class LabelBinding final : public Binding {
 public:
  LabelBinding(const LabelRow& row, QWidget& container, const Delivery& deliver);

  // A caption has one owner, and the box a label follows is in the table.
  static void Check(const LabelRow& row, RowProblems& problems);

  QWidget* Widget() const override { return label_; }
  CaptionLabel& Label() const { return *label_; }
  const LabelRow& TableRow() const { return row_; }

  void Link(const ControlLookup& all) override;
  void ShowModel() override;

  // The caption the label owns: its model's, else its row's.
  const std::u32string& Caption() const;

  // Its caption and where it stands in the window, with the title of the
  // frame it stands in.
  MessagePart Part() const;

  // For a message row, its caption when that has appeared or changed since
  // the last call, empty captions and hidden labels being no message; for
  // other rows never.
  std::optional<MessagePart> NewMessage();

 private:
  LabelRow row_;
  CaptionLabel* label_;
  FlagsShown flags_;
  std::optional<std::u32string> heard_;  // the message on show at the last call
};

template <>
struct BindingFor<LabelRow> {
  using Type = LabelBinding;
};

}  // namespace quizcore::window
