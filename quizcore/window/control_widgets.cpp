#include "control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>
#include <optional>

#include "accessible_tree.h"
#include "caption_label.h"
#include "fonts.h"
#include "line_widget.h"
#include "qt_text.h"
#include "twips.h"
#include "whole_characters.h"

namespace quizcore::window {
namespace {

// ---- Styling: what the row says, before any model is bound.

template <typename R>
void Place(QWidget* widget, const R& row) {
  widget->setObjectName(ObjectName(row.Name, row.Index));
  widget->setGeometry(PixelRect(row.At.Left, row.At.Top, row.At.Width, row.At.Height));
  // Set on every control, not inherited: a frame's style sheet would hand its
  // controls the application's font instead of the window's.
  if constexpr (requires { row.TextFont; })
    widget->setFont(ToQFont(row.TextFont.value_or(DefaultFont())));
}

QColor SystemColorOf(SystemColor color) {
  const QPalette palette = QApplication::palette();
  return color == SystemColor::HighlightText ? palette.color(QPalette::HighlightedText)
                                             : palette.color(QPalette::WindowText);
}

void SetColor(QWidget* widget, QPalette::ColorRole role, SystemColor color) {
  if (color == SystemColor::Default) return;
  QPalette palette = widget->palette();
  palette.setColor(role, SystemColorOf(color));
  widget->setPalette(palette);
}

// A click anywhere in the control's box ticks or chooses it, not only on its
// indicator and text.
template <typename Button>
class WholeBoxButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

// ---- Binding: the model's flags, for every kind that has them.

// Shows Enabled and Visible only when they changed, so an unchanged control
// costs nothing.
class FlagsShown {
 public:
  template <typename Model>
  void Show(QWidget* widget, const Model& model) {
    if constexpr (requires { model.Enabled; }) {
      if (enabled_ != model.Enabled) widget->setEnabled(*(enabled_ = model.Enabled));
    }
    if constexpr (requires { model.Visible; }) {
      if (visible_ != model.Visible) widget->setVisible(*(visible_ = model.Visible));
    }
  }

 private:
  std::optional<bool> enabled_;
  std::optional<bool> visible_;
};

// The Show of a bound control: its own values, then its flags.
template <typename Model, typename Widget, typename ShowValues>
std::function<void()> Bound(Widget* widget, Model* model, ShowValues showValues) {
  if (!model) return {};
  return [widget, model, showValues, flags = FlagsShown()]() mutable {
    showValues(widget, *model);
    flags.Show(widget, *model);
  };
}

constexpr auto kNoValues = [](auto*, const auto&) {};

// ---- One builder per kind.

BuiltControl Build(const LabelRow& row, QWidget* container, const Deliver&) {
  auto* label = new CaptionLabel(row.Shown, container);
  Place(label, row);
  label->SetStoredFont(row.TextFont.value_or(DefaultFont()));
  // Labels paint their background, so a label drawn over another hides what
  // lies beneath it.
  label->setAutoFillBackground(true);
  SetColor(label, QPalette::WindowText, row.ForeColor);
  label->SetCaption(row.Caption);
  auto show = Bound(label, row.Model,
                    [](CaptionLabel* l, const quizcore::Label& m) { l->SetCaption(m.Caption); });
  return {
      .object = label, .widget = label, .Show = show, .DrawnUnder = true, .Follows = row.Follows};
}

BuiltControl Build(const TextBoxRow& row, QWidget* container, const Deliver&) {
  auto* edit = new QLineEdit(container);
  Place(edit, row);
  edit->setMaxLength(static_cast<int>(quizcore::TextBox::MaxLength));
  edit->setValidator(new WholeCharacters(edit));
  SetColor(edit, QPalette::Base, row.BackColor);
  if (!row.AccessibleName.empty()) edit->setAccessibleName(ToQString(row.AccessibleName));
  quizcore::TextBox* model = row.Model;
  // The text last shown or typed, so that an unchanged box costs nothing to
  // show; the window's own writes are blocked from coming back as typing.
  auto shown = std::make_shared<std::optional<std::u32string>>();
  QObject::connect(edit, &QLineEdit::textChanged, edit, [model, shown](const QString& text) {
    model->Text = ToText(text);
    *shown = model->Text;
  });
  auto show = Bound(edit, model, [shown](QLineEdit* e, quizcore::TextBox& m) {
    if (*shown != m.Text) {
      *shown = m.Text;
      const QSignalBlocker typedOnly(e);
      e->setText(ToQString(m.Text));
    }
    if (m.FocusRequested) {
      m.FocusRequested = false;
      e->setFocus(Qt::OtherFocusReason);
    }
  });
  return {.object = edit,
          .widget = edit,
          .Show = show,
          .TakesFocus = true,
          .TabIndex = row.TabIndex,
          .OnKeyPress = row.OnKeyPress,
          .AskedBy = row.AskedBy};
}

BuiltControl Build(const CommandButtonRow& row, QWidget* container, const Deliver& deliver) {
  auto* button = new QPushButton(ToQString(row.Caption), container);
  Place(button, row);
  button->setAutoDefault(false);
  button->setDefault(row.Default);
  if (row.OnClick) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [deliver, handler = row.OnClick] { deliver(handler); });
  }
  return {.object = button,
          .widget = button,
          .Show = Bound(button, row.Model, kNoValues),
          .TakesFocus = true,
          .TabIndex = row.TabIndex,
          .Default = row.Default,
          .OnKeyPress = row.OnKeyPress};
}

BuiltControl Build(const CheckBoxRow& row, QWidget* container, const Deliver&) {
  auto* box = new WholeBoxButton<QCheckBox>(ToQString(row.Caption), container);
  Place(box, row);
  quizcore::CheckBox* model = row.Model;
  QObject::connect(box, &QCheckBox::toggled, box, [model](bool on) { model->Value = on ? 1 : 0; });
  auto show = Bound(box, model, [](QCheckBox* b, const quizcore::CheckBox& m) {
    if (b->isChecked() != (m.Value == 1)) b->setChecked(m.Value == 1);
  });
  return {.object = box, .widget = box, .Show = show, .TakesFocus = true, .TabIndex = row.TabIndex};
}

BuiltControl Build(const OptionButtonRow& row, QWidget* container, const Deliver&) {
  auto* option = new WholeBoxButton<QRadioButton>(ToQString(row.Caption), container);
  Place(option, row);
  quizcore::OptionButton* model = row.Model;
  QObject::connect(option, &QRadioButton::toggled, option, [model](bool on) { model->Value = on; });
  auto show = Bound(option, model, [](QRadioButton* o, const quizcore::OptionButton& m) {
    if (o->isChecked() == m.Value) return;
    // An exclusive option cannot be unchecked directly; checking its
    // neighbour does that, so only a lone "off" needs the detour.
    o->setAutoExclusive(m.Value);
    o->setChecked(m.Value);
    o->setAutoExclusive(true);
  });
  return {.object = option,
          .widget = option,
          .Show = show,
          .TakesFocus = true,
          .TabIndex = row.TabIndex};
}

BuiltControl Build(const FrameRow& row, QWidget* container, const Deliver&) {
  auto* frame = new QGroupBox(ToQString(row.Caption), container);
  Place(frame, row);
  // The caption sits on the border line near the top, as the tables place the
  // frame's controls from just below it.
  frame->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                     " left: 6px; padding: 0 2px; }"));
  return {.object = frame, .widget = frame, .Show = Bound(frame, row.Model, kNoValues)};
}

BuiltControl Build(const LineRow& row, QWidget* container, const Deliver&) {
  auto* line = new LineWidget(PixelPoint(row.X1, row.Y1), PixelPoint(row.X2, row.Y2), container);
  line->setObjectName(ObjectName(row.Name, row.Index));
  MarkAsDrawingOnly(*line);
  return {.object = line, .widget = line, .DrawnUnder = true};
}

BuiltControl Build(const ImageRow& row, QWidget* container, const Deliver&) {
  auto* image = new QLabel(container);
  Place(image, row);
  image->setFrameShape(QFrame::Box);
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(QPixmap(QString::fromStdString(row.Picture)));
  image->setAccessibleName(ToQString(row.AccessibleName));
  image->setAccessibleDescription(ToQString(row.AccessibleDescription));
  if (row.AccessibleName.empty()) MarkAsDrawingOnly(*image);
  return {.object = image, .widget = image, .DrawnUnder = true};
}

BuiltControl Build(const TimerRow& row, QWidget* container, const Deliver& deliver) {
  auto* timer = new QTimer(container);
  timer->setObjectName(ObjectName(row.Name, row.Index));
  // Whole-second ticks must not drift: 301 ticks of 1000 ms take 301 s.
  timer->setTimerType(Qt::PreciseTimer);
  if (row.OnTimer) {
    QObject::connect(timer, &QTimer::timeout, timer,
                     [deliver, handler = row.OnTimer] { deliver(handler); });
  }
  quizcore::Timer* model = row.Model;
  auto show = [timer, model] {
    // Interval 1 means "as soon as the window is idle".
    const int interval = model->Interval <= 1 ? 0 : model->Interval;
    if (!model->Enabled) {
      timer->stop();
    } else if (!timer->isActive() || timer->interval() != interval) {
      timer->start(interval);
    }
  };
  return {.object = timer, .Show = show, .OnTimer = row.OnTimer};
}

}  // namespace

QString ObjectName(const std::string& name, int index) {
  return QString::fromStdString(RowName(name, index));
}

BuiltControl BuildControl(const Row& row, QWidget* container, const Deliver& deliver) {
  return std::visit([&](const auto& r) { return Build(r, container, deliver); }, row);
}

}  // namespace quizcore::window
