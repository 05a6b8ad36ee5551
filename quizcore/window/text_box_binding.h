#pragma once
// A text box: one line without a length limit of its own, whose text is the
// model's as the pupil types or pastes; a screen reader calls it by the
// caption of the label that asks for it while that caption is not empty, or
// else by a name of its own, and describes it by the labels that hold its
// task.
#include <QLineEdit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding.h"
#include "model_flags.h"

namespace quizcore::window {

class LabelBinding;

class TextBoxBinding final : public Binding {
 public:
  TextBoxBinding(const TextBoxRow& row, QWidget& container, const Delivery& deliver);

  // Bound to its model, and asked and described by labels of the table.
  static void Check(const TextBoxRow& row, RowProblems& problems);

  QWidget* Widget() const override { return edit_; }
  QLineEdit& Edit() const { return *edit_; }
  const quizcore::TextBox& Model() const { return model_; }

  void Link(const ControlLookup& all) override;
  void ShowModel() override;
  std::optional<int> TabStop() const override { return row_.TabIndex; }
  void KeyPress(int keyAscii) override;

  // Whether a screen reader reads `label` with the box: it names or
  // describes it.
  bool ReadsWith(const LabelBinding& label) const;

 private:
  void NameByLabel();
  void DescribeByLabels();

  TextBoxRow row_;
  quizcore::TextBox& model_;
  QLineEdit* edit_;
  Delivery deliver_;
  // The text last shown or typed, so that an unchanged box costs nothing to
  // show; shared with the typing that writes it.
  std::shared_ptr<std::optional<std::u32string>> text_ =
      std::make_shared<std::optional<std::u32string>>();
  FlagsShown flags_;
  const LabelBinding* namedBy_ = nullptr;
  std::optional<std::u32string> named_;  // the caption the box is called by
  std::vector<const LabelBinding*> describedBy_;
};

template <>
struct BindingFor<TextBoxRow> {
  using Type = TextBoxBinding;
};

}  // namespace quizcore::window
