#include "window_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <variant>

#include "audits.h"
#include "caption_label.h"
#include "qt_text.h"

namespace quizcore::window::testing {
namespace {

constexpr qsizetype kQuotedStart = 40;

// Collects the differences of one control under its name.
class Differences {
 public:
  Differences(std::vector<std::string>& out, std::string control)
      : out_(out), control_(std::move(control)) {}

  // Long texts are quoted from where they first differ.
  void Text(const char* property, const QString& shown, const QString& model) {
    if (shown == model) return;
    const auto [a, b] = std::mismatch(shown.begin(), shown.end(), model.begin(), model.end());
    const qsizetype at = a - shown.begin();
    if (at < kQuotedStart) return Add(property, Quoted(shown), Quoted(model));
    const qsizetype from = at - 8;
    Add(property, "from unit " + std::to_string(from) + " " + Quoted(shown.mid(from)),
        Quoted(model.mid(from)));
  }
  void Flag(const char* property, bool shown, bool model) {
    if (shown != model) Add(property, shown ? "true" : "false", model ? "true" : "false");
  }
  void Number(const char* property, long long shown, long long model) {
    if (shown != model) Add(property, std::to_string(shown), std::to_string(model));
  }

  // The control's own Enabled and Visible, whatever its container's are.
  template <typename Model>
  void Flags(const QWidget& widget, const Model& model) {
    if constexpr (requires { model.Enabled; }) {
      Flag("Enabled", !widget.testAttribute(Qt::WA_ForceDisabled), model.Enabled);
    }
    if constexpr (requires { model.Visible; }) Flag("Visible", !widget.isHidden(), model.Visible);
  }

  void Missing() { out_.push_back(control_ + ": no widget"); }

 private:
  void Add(const char* property, const std::string& shown, const std::string& model) {
    out_.push_back(control_ + "." + property + ": shows " + shown + ", model holds " + model);
  }

  std::vector<std::string>& out_;
  std::string control_;
};

// A one-line label of the ShowEnd kind shows the newest end of its caption,
// after an ellipsis when the whole does not fit.
bool ShowsEndOf(const QString& shown, const QString& caption) {
  const QChar ellipsis(0x2026);
  if (!shown.startsWith(ellipsis)) return shown == caption;
  return caption.endsWith(QStringView(shown).mid(1));
}

void Check(const FormWindow& window, const LabelRow& row, Differences& d) {
  const auto* label = dynamic_cast<const CaptionLabel*>(window.Widget(row.Name, row.Index));
  if (!label) return d.Missing();
  const std::u32string& caption = row.Model ? row.Model->Caption : row.Caption;
  d.Text("Caption", ToQString(label->Caption()), ToQString(caption));
  if (!row.Follows.empty()) {
    // A label that follows a box shows one part of its caption, or nothing
    // while the box shows what lies beyond it.
    if (!ToQString(caption).contains(label->text())) {
      d.Text("Caption (drawn part)", label->text(), ToQString(caption));
    }
  } else if (row.Shown == Overflow::ClipEnd) {
    if (const DrawnLines drawn = ReadDrawnLines(*label); !drawn.Problem.empty()) {
      d.Text("Caption (drawn lines)", label->text(), ToQString(caption));
    }
  } else if (!ShowsEndOf(label->text(), ToQString(caption))) {
    d.Text("Caption (drawn end)", label->text(), ToQString(caption));
  }
  if (row.Model) d.Flags(*label, *row.Model);
}

void Check(const FormWindow& window, const TextBoxRow& row, Differences& d) {
  const auto* edit = qobject_cast<const QLineEdit*>(window.Widget(row.Name, row.Index));
  if (!edit) return d.Missing();
  d.Text("Text", edit->text(), ToQString(row.Model->Text));
  d.Flags(*edit, *row.Model);
}

void Check(const FormWindow& window, const CommandButtonRow& row, Differences& d) {
  const auto* button = qobject_cast<const QAbstractButton*>(window.Widget(row.Name, row.Index));
  if (!button) return d.Missing();
  d.Text("Caption", button->text(), ToQString(row.Caption));
  if (row.Model) d.Flags(*button, *row.Model);
}

void Check(const FormWindow& window, const CheckBoxRow& row, Differences& d) {
  const auto* box = qobject_cast<const QAbstractButton*>(window.Widget(row.Name, row.Index));
  if (!box) return d.Missing();
  d.Text("Caption", box->text(), ToQString(row.Caption));
  d.Number("Value", box->isChecked() ? 1 : 0, row.Model->Value);
  d.Flags(*box, *row.Model);
}

void Check(const FormWindow& window, const OptionButtonRow& row, Differences& d) {
  const auto* option = qobject_cast<const QAbstractButton*>(window.Widget(row.Name, row.Index));
  if (!option) return d.Missing();
  d.Text("Caption", option->text(), ToQString(row.Caption));
  d.Flag("Value", option->isChecked(), row.Model->Value);
  d.Flags(*option, *row.Model);
}

void Check(const FormWindow& window, const FrameRow& row, Differences& d) {
  const auto* frame = qobject_cast<const QGroupBox*>(window.Widget(row.Name, row.Index));
  if (!frame) return d.Missing();
  d.Text("Caption", frame->title(), ToQString(row.Caption));
  if (row.Model) d.Flags(*frame, *row.Model);
}

// A timer runs exactly while its model is enabled; Interval 1 runs as "when idle".
void Check(const FormWindow& window, const TimerRow& row, Differences& d) {
  const QTimer* timer = window.Timer(RowName(row.Name, row.Index));
  if (!timer) return d.Missing();
  d.Flag("Enabled", timer->isActive(), row.Model->Enabled);
  if (timer->isActive() && row.Model->Enabled) {
    d.Number("Interval", timer->interval(), row.Model->Interval <= 1 ? 0 : row.Model->Interval);
  }
}

void Check(const FormWindow& window, const LineRow& row, Differences& d) {
  if (!window.Widget(row.Name, row.Index)) d.Missing();
}

void Check(const FormWindow& window, const ImageRow& row, Differences& d) {
  if (!window.Widget(row.Name, row.Index)) d.Missing();
}

bool ReadsNotANumber(const QString& text) {
  return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// Every text a widget puts on the screen or hands to a screen reader.
std::vector<QString> TextsOf(const QWidget& widget) {
  if (const auto* label = dynamic_cast<const CaptionLabel*>(&widget)) {
    return {label->text(), ToQString(label->Caption())};
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return {label->text()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return {button->text()};
  if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return {frame->title()};
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return {edit->text()};
  return {};
}

}  // namespace

// Control characters are written as \xNN, so that a quoted text stays on
// its line and shows what it holds.
std::string Quoted(const QString& text) {
  QString shown;
  qsizetype end = std::min(text.size(), kQuotedStart);
  if (end < text.size() && text[end].isLowSurrogate()) ++end;  // whole characters
  for (const QChar c : QStringView(text).left(end)) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  std::string out = '"' + shown.toStdString() + '"';
  if (end < text.size()) out += "... (" + std::to_string(text.size()) + " UTF-16 units)";
  return out;
}

std::vector<std::string> ModelShownProblems(const FormWindow& window, const Table& table) {
  std::vector<std::string> problems;
  for (const Row& row : table.Controls) {
    std::visit(
        [&](const auto& r) {
          Differences differences(problems, RowName(r.Name, r.Index));
          Check(window, r, differences);
        },
        row);
  }
  return problems;
}

std::string FocusProblem(const QWidget& window) {
  const QWidget* focused = QApplication::focusWidget();
  if (!focused) return {};
  const std::string name = focused->objectName().toStdString();
  if (focused->window() != &window) return name + " has the focus outside the window";
  if (!focused->isVisible()) return name + " has the focus but is hidden";
  if (!focused->isEnabled()) return name + " has the focus but is disabled";
  return {};
}

std::vector<std::string> NotANumberShown(const FormWindow& window) {
  std::vector<std::string> found;
  if (ReadsNotANumber(window.windowTitle()))
    found.push_back("the title " + Quoted(window.windowTitle()));
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    for (const QString& text : TextsOf(*widget)) {
      if (ReadsNotANumber(text)) {
        found.push_back(widget->objectName().toStdString() + " reads " + Quoted(text));
        break;
      }
    }
  }
  return found;
}

}  // namespace quizcore::window::testing
