#include "text_box_binding.h"

#include <QSignalBlocker>
#include <algorithm>
#include <stdexcept>

#include "accessible_relations.h"
#include "bindings.h"
#include "message_text.h"
#include "qt_text.h"
#include "row_styling.h"
#include "whole_characters.h"

namespace quizcore::window {

TextBoxBinding::TextBoxBinding(const TextBoxRow& row, QWidget& container, const Delivery& deliver)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      edit_(new QLineEdit(&container)),
      deliver_(deliver) {
  Place(*edit_, row_);
  edit_->setMaxLength(static_cast<int>(quizcore::TextBox::MaxLength));
  edit_->setValidator(new WholeCharacters(edit_));
  SetColor(*edit_, QPalette::Base, row_.BackColor);
  if (!row_.AccessibleName.empty()) edit_->setAccessibleName(ToQString(row_.AccessibleName));
  // The window's own writes are blocked from coming back as typing.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_,
                   [model = row_.Model, text = text_](const QString& typed) {
                     model->Text = ToText(typed);
                     *text = model->Text;
                   });
}

void TextBoxBinding::Link(const Bindings& all) {
  if (!row_.NamedBy.empty()) {
    namedBy_ = all.Find<LabelRow>(row_.NamedBy);
    if (!namedBy_) throw std::logic_error(Name() + " is asked by no label");
    SetLabelledBy(*edit_, *namedBy_->Widget());
  }
  std::vector<QWidget*> describing;
  for (const std::string& name : row_.DescribedBy) {
    const LabelBinding* label = all.Find<LabelRow>(name);
    if (!label) throw std::logic_error(Name() + " is described by no label " + name);
    describedBy_.push_back(label);
    describing.push_back(label->Widget());
  }
  SetDescribedBy(*edit_, describing);
}

void TextBoxBinding::Show() {
  if (quizcore::TextBox* model = row_.Model) {
    if (*text_ != model->Text) {
      *text_ = model->Text;
      const QSignalBlocker typedOnly(edit_);
      edit_->setText(ToQString(model->Text));
    }
    if (model->FocusRequested) {
      model->FocusRequested = false;
      edit_->setFocus(Qt::OtherFocusReason);
    }
    flags_.Show(*edit_, *model);
  }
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

void TextBoxBinding::CheckShown(ShownCheck& check) const {
  check.Text("Text", edit_->text(), ToQString(row_.Model->Text));
  CheckFlags(check, *edit_, *row_.Model);
}

ReaderFacts TextBoxBinding::Reader() const {
  return {.Kind = "text box", .Role = QAccessible::EditableText};
}

void TextBoxBinding::Offer(WidgetMeasures& measures) const { measures.TextBox(*edit_); }

}  // namespace quizcore::window
