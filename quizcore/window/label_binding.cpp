/*
 * Shows a label row as a caption widget and keeps it in step with the row's model, if it has one.
 * The constructor styles the widget from the row, Link ties it to the text box it scrolls with,
 * and ShowModel copies the model's caption and flags. NewMessage reads the caption from the model
 * but the visibility from the widget, so it needs ShowModel to have run first.
 */
#include "label_binding.h"

#include <QGroupBox>
#include <QLineEdit>

#include "accessible_tree.h"
#include "following_label.h"
#include "qt_text.h"
#include "row_problems.h"
#include "row_styling.h"

namespace quizcore::window {

LabelBinding::LabelBinding(const LabelRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      row_(row),
      label_(new CaptionLabel(row.Overflow, &container)) {
  Place(*label_, row_);
  label_->SetStoredFont(row_.TextFont.value_or(DefaultFont()));
  // Labels paint their background, so a label drawn over another hides what
  // lies beneath it.
  label_->setAutoFillBackground(true);
  SetColor(*label_, QPalette::WindowText, row_.ForeColor);
  label_->SetCaption(row_.Caption);
  // Labels lie under the other controls.
  label_->lower();
}

void LabelBinding::Check(const LabelRow& row, RowProblems& problems) {
  if (row.Model && !row.Caption.empty())
    problems.Report("has a fixed caption and a model: the model owns a caption that changes");
  if (!row.ScrollsWith.empty() && !problems.Lists<TextBoxRow>(row.ScrollsWith))
    problems.Report("follows \"" + row.ScrollsWith + "\", which is no text box of the table");
}

void LabelBinding::Link(const ControlLookup& all) {
  if (row_.ScrollsWith.empty()) return;
  const Binding* box = all.Find(row_.ScrollsWith);
  // A name that is not found, or a widget that is no QLineEdit, gives null here, and the label
  // then follows nothing.
  if (auto* edit = box ? qobject_cast<QLineEdit*>(box->Widget()) : nullptr)
    FollowVisiblePart(*label_, *edit);
}

void LabelBinding::ShowModel() {
  if (!row_.Model) return;
  label_->SetCaption(row_.Model->Caption);
  flags_.Show(*label_, *row_.Model);
}

const std::u32string& LabelBinding::Caption() const {
  return row_.Model ? row_.Model->Caption : row_.Caption;
}

MessagePart LabelBinding::Part() const {
  const QWidget& window = *label_->window();
  const auto* frame = qobject_cast<const QGroupBox*>(label_->parentWidget());
  // Mapped to the window, so that labels in different frames can be ordered against each other by
  // MessageText.
  return {.Caption = ToQString(Caption()),
          .Frame = frame ? WithoutMnemonic(frame->title()) : QString(),
          .At = QRect(label_->mapTo(&window, QPoint(0, 0)), label_->size())};
}

std::optional<MessagePart> LabelBinding::NewMessage() {
  if (!row_.Message) return std::nullopt;
  std::optional<std::u32string> shown;
  // isVisibleTo ignores whether the window itself is on screen; only hiding the label or a parent
  // below the window counts.
  if (label_->isVisibleTo(label_->window()) && !Caption().empty()) shown = Caption();
  if (shown == heard_) return std::nullopt;
  // Kept even when empty: a label seen hidden by one call and shown again with the same caption is
  // a new message.
  heard_ = std::move(shown);
  if (!heard_) return std::nullopt;
  return Part();
}

}  // namespace quizcore::window
