#include "label_binding.h"

#include <QGroupBox>
#include <stdexcept>

#include "accessible_tree.h"
#include "bindings.h"
#include "following_label.h"
#include "qt_text.h"
#include "row_styling.h"

namespace quizcore::window {
namespace {

// A one-line label of the ShowEnd kind shows the newest end of its caption,
// after an ellipsis when the whole does not fit.
bool ShowsEndOf(const QString& shown, const QString& caption) {
  const QChar ellipsis(0x2026);
  if (!shown.startsWith(ellipsis)) return shown == caption;
  return caption.endsWith(QStringView(shown).mid(1));
}

}  // namespace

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

void LabelBinding::Link(const Bindings& all) {
  if (row_.ScrollsWith.empty()) return;
  const TextBoxBinding* box = all.Find<TextBoxRow>(row_.ScrollsWith);
  if (!box) throw std::logic_error(Name() + " follows no text box");
  FollowVisiblePart(*label_, box->Edit());
}

void LabelBinding::Show() {
  if (!row_.Model) return;
  label_->SetCaption(row_.Model->Caption);
  flags_.Show(*label_, *row_.Model);
}

const std::u32string& LabelBinding::Caption() const {
  return row_.Model ? row_.Model->Caption : row_.Caption;
}

QString LabelBinding::Shown() const { return QString(label_->text()).remove(QChar::LineSeparator); }

MessagePart LabelBinding::Part() const {
  const QWidget& window = *label_->window();
  const auto* frame = qobject_cast<const QGroupBox*>(label_->parentWidget());
  return {.Caption = ToQString(Caption()),
          .Frame = frame ? WithoutMnemonic(frame->title()) : QString(),
          .At = QRect(label_->mapTo(&window, QPoint(0, 0)), label_->size())};
}

std::optional<MessagePart> LabelBinding::NewMessage() {
  if (!row_.Message) return std::nullopt;
  std::optional<std::u32string> shown;
  if (label_->isVisibleTo(label_->window()) && !Caption().empty()) shown = Caption();
  if (shown == heard_) return std::nullopt;
  heard_ = std::move(shown);
  if (!heard_) return std::nullopt;
  return Part();
}

std::vector<QString> LabelBinding::Texts() const {
  return {label_->text(), ToQString(label_->Caption())};
}

void LabelBinding::CheckShown(ShownCheck& check) const {
  const QString caption = ToQString(Caption());
  check.Text("Caption", ToQString(label_->Caption()), caption);
  if (!row_.ScrollsWith.empty()) {
    // A label that follows a box shows one part of its caption, or nothing
    // while the box shows what lies beyond it.
    if (!caption.contains(label_->text())) {
      check.Text("Caption (drawn part)", label_->text(), caption);
    }
  } else if (row_.Overflow == OverflowPolicy::ClipEnd) {
    check.Lines("Caption (drawn lines)", *label_, caption);
  } else if (!ShowsEndOf(label_->text(), caption)) {
    check.Text("Caption (drawn end)", label_->text(), caption);
  }
  if (row_.Model) CheckFlags(check, *label_, *row_.Model);
}

ReaderFacts LabelBinding::Reader() const {
  return {
      .Kind = "label", .Role = QAccessible::StaticText, .Caption = ToQString(label_->Caption())};
}

void LabelBinding::Offer(WidgetMeasures& measures) const { measures.Label(*label_); }

}  // namespace quizcore::window
