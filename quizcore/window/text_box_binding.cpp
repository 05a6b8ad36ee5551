#include "text_box_binding.h"

#include <QSignalBlocker>
#include <algorithm>

#include "accessible_relations.h"
#include "label_binding.h"
#include "message_text.h"
#include "qt_text.h"
#include "row_problems.h"
#include "row_styling.h"
#include "whole_characters.h"

namespace quizcore::window {

TextBoxBinding::TextBoxBinding(const TextBoxRow& row, QWidget& container, const Delivery& deliver)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      model_(*row.Model),
      edit_(new QLineEdit(&container)),
      deliver_(deliver) {
  Place(*edit_, row_);
  edit_->setMaxLength(static_cast<int>(quizcore::TextBox::MaxLength));
  edit_->setValidator(new WholeCharacters(edit_));
  SetColor(*edit_, QPalette::Base, row_.BackColor);
  if (!row_.AccessibleName.empty()) edit_->setAccessibleName(ToQString(row_.AccessibleName));
  // The window's own writes are blocked from coming back as typing.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                   [&model = model_, text = text_](const QString& typed) {
                     model.Text = ToText(typed);
                     *text = model.Text;
                   });
}

void TextBoxBinding::Check(const TextBoxRow& row, RowProblems& problems) {
  problems.RequireModel(row);
  if (!row.NamedBy.empty() && !problems.Lists<LabelRow>(row.NamedBy))
    problems.Report("is asked by \"" + row.NamedBy + "\", which is no label of the table");
  for (const std::string& label : row.DescribedBy) {
    if (!problems.Lists<LabelRow>(label))
      problems.Report("is described by \"" + label + "\", which is no label of the table");
  }
}

void TextBoxBinding::Link(const ControlLookup& all) {
  if (!row_.NamedBy.empty()) {
    namedBy_ = dynamic_cast<const LabelBinding*>(all.Find(row_.NamedBy));
    if (namedBy_) SetLabelledBy(*edit_, *namedBy_->Widget());
  }
  std::vector<QWidget*> describing;
  for (const std::string& name : row_.DescribedBy) {
    if (const auto* label = dynamic_cast<const LabelBinding*>(all.Find(name))) {
      describedBy_.push_back(label);
      describing.push_back(label->Widget());
    }
  }
  SetDescribedBy(*edit_, describing);
}

void TextBoxBinding::ShowModel() {
  if (*text_ != model_.Text) {
    *text_ = model_.Text;
    const QSignalBlocker typedOnly(edit_);
    edit_->setText(ToQString(model_.Text));
  }
  if (model_.FocusRequested) {
    model_.FocusRequested = false;
    edit_->setFocus(Qt::OtherFocusReason);
  }
  flags_.Show(*edit_, model_);
  NameByLabel();
  DescribeByLabels();
}

// A box is called by the caption of the label that asks for it, whatever that
// label shows now; while that caption is empty, by the box's own name.
void TextBoxBinding::NameByLabel() {
  if (!namedBy_ || named_ == namedBy_->Caption()) return;
  named_ = namedBy_->Caption();
  edit_->setAccessibleName(named_->empty() ? ToQString(row_.AccessibleName) : ToQString(*named_));
}

// The task as the labels that hold it read now, in the order a pupil reads
// them off the window.
void TextBoxBinding::DescribeByLabels() {
  if (describedBy_.empty()) return;
  std::vector<MessagePart> parts;
  for (const LabelBinding* label : describedBy_) {
    MessagePart part = label->Part();
    part.Frame.clear();  // the box's frame is read as it takes the focus
    parts.push_back(std::move(part));
  }
  const QString description = MessageText(std::move(parts));
  if (edit_->accessibleDescription() != description) edit_->setAccessibleDescription(description);
}

bool TextBoxBinding::ReadsWith(const LabelBinding& label) const {
  return namedBy_ == &label ||
         std::find(describedBy_.begin(), describedBy_.end(), &label) != describedBy_.end();
}

void TextBoxBinding::KeyPress(int keyAscii) {
  if (row_.OnKeyPress) deliver_([&] { row_.OnKeyPress(keyAscii); });
}

}  // namespace quizcore::window
