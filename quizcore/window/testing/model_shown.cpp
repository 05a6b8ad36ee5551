#include "model_shown.h"

#include "kind_visit.h"
#include "qt_text.h"

namespace quizcore::window::checks {
namespace {

// The control's own Enabled and Visible, whatever its container's are.
template <typename Model>
void CheckFlags(ShownCheck& check, const QWidget& widget, const Model& model) {
  if constexpr (requires { model.Enabled; }) {
    check.Flag("Enabled", !widget.testAttribute(Qt::WA_ForceDisabled), model.Enabled);
  }
  if constexpr (requires { model.Visible; }) {
    check.Flag("Visible", !widget.isHidden(), model.Visible);
  }
}

template <typename Model>
void CheckFlagsOf(ShownCheck& check, const QWidget& widget, const Model* model) {
  if (model) CheckFlags(check, widget, *model);
}

// A one-line label of the ShowEnd kind shows the newest end of its caption,
// after an ellipsis when the whole does not fit.
bool ShowsEndOf(const QString& shown, const QString& caption) {
  const QChar ellipsis(0x2026);
  if (!shown.startsWith(ellipsis)) return shown == caption;
  return caption.endsWith(QStringView(shown).mid(1));
}

void CheckLabel(const LabelBinding& binding, ShownCheck& check) {
  const CaptionLabel& label = binding.Label();
  const LabelRow& row = binding.TableRow();
  const QString caption = ToQString(binding.Caption());
  check.Text("Caption", ToQString(label.Caption()), caption);
  if (!row.ScrollsWith.empty()) {
    // A label that follows a box shows one part of its caption, or nothing
    // while the box shows what lies beyond it.
    if (!caption.contains(label.text())) check.Text("Caption (drawn part)", label.text(), caption);
  } else if (row.Overflow == OverflowPolicy::WrapAndCondense) {
    check.Lines("Caption (drawn lines)", label, caption);
  } else if (!ShowsEndOf(label.text(), caption)) {
    check.Text("Caption (drawn end)", label.text(), caption);
  }
  CheckFlagsOf(check, label, row.Model);
}

void CheckTimer(const TimerBinding& binding, ShownCheck& check) {
  const QTimer& timer = binding.Timer();
  const quizcore::Timer& model = binding.Model();
  check.Flag("Enabled", timer.isActive(), model.Enabled);
  if (timer.isActive() && model.Enabled) {
    check.Number("Interval", timer.interval(), TimerBinding::QtInterval(model));
  }
}

}  // namespace

void CheckShown(const Bindings::Kind& control, ShownCheck& check) {
  VisitKind(
      control, [&](const LabelBinding* label) { CheckLabel(*label, check); },
      [&](const TextBoxBinding* box) {
        check.Text("Text", box->Edit().text(), ToQString(box->Model().Text));
        CheckFlags(check, box->Edit(), box->Model());
      },
      [&](const CommandButtonBinding* button) {
        check.Text("Caption", button->Button().text(), ToQString(button->TableRow().Caption));
        CheckFlagsOf(check, button->Button(), button->TableRow().Model);
      },
      [&](const CheckBoxBinding* box) {
        check.Text("Caption", box->Box().text(), ToQString(box->TableRow().Caption));
        check.Number("Value", box->Box().isChecked() ? 1 : 0, box->Model().Value);
        CheckFlags(check, box->Box(), box->Model());
      },
      [&](const OptionButtonBinding* option) {
        check.Text("Caption", option->Option().text(), ToQString(option->TableRow().Caption));
        check.Flag("Value", option->Option().isChecked(), option->Model().Value);
        CheckFlags(check, option->Option(), option->Model());
      },
      [&](const FrameBinding* frame) {
        check.Text("Caption", frame->GroupBox().title(), ToQString(frame->TableRow().Caption));
        CheckFlagsOf(check, frame->GroupBox(), frame->TableRow().Model);
      },
      // A line and a picture show nothing a model or handler changes.
      [](const LineBinding*) {}, [](const ImageBinding*) {},
      [&](const TimerBinding* timer) { CheckTimer(*timer, check); });
}

}  // namespace quizcore::window::checks
