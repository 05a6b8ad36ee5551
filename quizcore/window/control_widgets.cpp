#include "control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "caption_label.h"
#include "fonts.h"
#include "line_widget.h"
#include "qt_text.h"
#include "twips.h"

namespace quizcore::window {
namespace {

// The model control a row is bound to, or null for a control no handler touches.
template <typename Model>
Model* ModelOf(const Control& row) {
  auto* const* bound = std::get_if<Model*>(&row.Model);
  return bound ? *bound : nullptr;
}

// Text boxes, check boxes, options and timers hold state, so an unbound one is
// a fault in its table.
template <typename Model>
Model* RequiredModelOf(const Control& row) {
  Model* model = ModelOf<Model>(row);
  if (!model) throw std::logic_error("control " + row.Name + " is not bound to its model");
  return model;
}

void PlaceWidget(QWidget* widget, const Control& row) {
  widget->setObjectName(ObjectName(row.Name, row.Index));
  widget->setGeometry(PixelRect(row.Left, row.Top, row.Width, row.Height));
  // Set on every control, not inherited: a frame's style sheet would hand its
  // controls the application's font instead of the window's.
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

// Shows a flag only when it changed, so an unchanged control costs nothing.
class FlagShown {
 public:
  template <typename Apply>
  void Show(bool value, Apply apply) {
    if (shown_ == value) return;
    shown_ = value;
    apply(value);
  }

 private:
  std::optional<bool> shown_;
};

BuiltControl BuildLabel(const Control& row, QWidget* container) {
  auto* label = new CaptionLabel(row.Shown, container);
  PlaceWidget(label, row);
  // Labels paint their background, so a label drawn over another hides what
  // lies beneath it.
  label->setAutoFillBackground(true);
  SetColor(label, QPalette::WindowText, row.ForeColor);
  auto* model = ModelOf<quizcore::Label>(row);
  if (!model) {
    label->SetCaption(row.Caption);
    return {label, label, {}};
  }
  if (!row.Caption.empty()) model->Caption = row.Caption;
  auto show = [label, model, visible = FlagShown()]() mutable {
    label->SetCaption(model->Caption);
    visible.Show(model->Visible, [label](bool v) { label->setVisible(v); });
  };
  return {label, label, show};
}

BuiltControl BuildTextBox(const Control& row, QWidget* container) {
  auto* edit = new QLineEdit(container);
  PlaceWidget(edit, row);
  edit->setMaxLength(std::numeric_limits<int>::max());
  SetColor(edit, QPalette::Base, row.BackColor);
  auto* model = RequiredModelOf<quizcore::TextBox>(row);
  // The text last shown or typed; a typed change is the model's already, and
  // the window's own writes must not echo back into it.
  auto shown = std::make_shared<std::optional<std::u32string>>();
  auto writing = std::make_shared<bool>(false);
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [model, shown, writing](const QString& text) {
                     if (*writing) return;
                     model->Text = ToText(text);
                     *shown = model->Text;
                   });
  auto show = [edit, model, shown, writing, enabled = FlagShown(),
               visible = FlagShown()]() mutable {
    if (*shown != model->Text) {
      *shown = model->Text;
      *writing = true;
      edit->setText(ToQString(model->Text));
      *writing = false;
    }
    enabled.Show(model->Enabled, [edit](bool v) { edit->setEnabled(v); });
    visible.Show(model->Visible, [edit](bool v) { edit->setVisible(v); });
    if (model->FocusRequested) {
      model->FocusRequested = false;
      edit->setFocus(Qt::OtherFocusReason);
    }
  };
  return {edit, edit, show};
}

BuiltControl BuildCommandButton(const Control& row, QWidget* container, const Deliver& deliver) {
  auto* button = new QPushButton(ToQString(row.Caption), container);
  PlaceWidget(button, row);
  button->setAutoDefault(false);
  button->setDefault(row.Default);
  if (row.OnClick) {
    QObject::connect(button, &QPushButton::clicked, button,
                     [deliver, handler = row.OnClick] { deliver(handler); });
  }
  auto* model = ModelOf<quizcore::CommandButton>(row);
  if (!model) return {button, button, {}};
  auto show = [button, model, enabled = FlagShown(), visible = FlagShown()]() mutable {
    enabled.Show(model->Enabled, [button](bool v) { button->setEnabled(v); });
    visible.Show(model->Visible, [button](bool v) { button->setVisible(v); });
  };
  return {button, button, show};
}

BuiltControl BuildCheckBox(const Control& row, QWidget* container) {
  auto* box = new WholeBoxButton<QCheckBox>(ToQString(row.Caption), container);
  PlaceWidget(box, row);
  auto* model = RequiredModelOf<quizcore::CheckBox>(row);
  QObject::connect(box, &QCheckBox::toggled, box, [model](bool on) { model->Value = on ? 1 : 0; });
  auto show = [box, model, enabled = FlagShown()]() mutable {
    if (box->isChecked() != (model->Value == 1)) box->setChecked(model->Value == 1);
    enabled.Show(model->Enabled, [box](bool v) { box->setEnabled(v); });
  };
  return {box, box, show};
}

BuiltControl BuildOptionButton(const Control& row, QWidget* container) {
  auto* option = new WholeBoxButton<QRadioButton>(ToQString(row.Caption), container);
  PlaceWidget(option, row);
  auto* model = RequiredModelOf<quizcore::OptionButton>(row);
  QObject::connect(option, &QRadioButton::toggled, option, [model](bool on) { model->Value = on; });
  auto show = [option, model, enabled = FlagShown()]() mutable {
    if (option->isChecked() != model->Value) {
      // An exclusive option cannot be unchecked directly; checking its
      // neighbour does that, so only a lone "off" needs the detour.
      option->setAutoExclusive(model->Value);
      option->setChecked(model->Value);
      option->setAutoExclusive(true);
    }
    enabled.Show(model->Enabled, [option](bool v) { option->setEnabled(v); });
  };
  return {option, option, show};
}

BuiltControl BuildFrame(const Control& row, QWidget* container) {
  auto* frame = new QGroupBox(ToQString(row.Caption), container);
  PlaceWidget(frame, row);
  // The caption sits on the border line near the top, as the tables place the
  // frame's controls from just below it.
  frame->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                     " left: 6px; padding: 0 2px; }"));
  auto* model = ModelOf<quizcore::Frame>(row);
  if (!model) return {frame, frame, {}};
  auto show = [frame, model, enabled = FlagShown()]() mutable {
    enabled.Show(model->Enabled, [frame](bool v) { frame->setEnabled(v); });
  };
  return {frame, frame, show};
}

BuiltControl BuildLine(const Control& row, QWidget* container) {
  auto* line = new LineWidget(PixelPoint(row.X1, row.Y1), PixelPoint(row.X2, row.Y2), container);
  line->setObjectName(ObjectName(row.Name, row.Index));
  return {line, line, {}};
}

BuiltControl BuildImage(const Control& row, QWidget* container) {
  auto* image = new QLabel(container);
  PlaceWidget(image, row);
  image->setFrameShape(QFrame::Box);
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(QPixmap(QString::fromStdString(row.Picture)));
  return {image, image, {}};
}

BuiltControl BuildTimer(const Control& row, QWidget* container, const Deliver& deliver) {
  auto* timer = new QTimer(container);
  timer->setObjectName(ObjectName(row.Name, row.Index));
  // Whole-second ticks must not drift: 301 ticks of 1000 ms take 301 s.
  timer->setTimerType(Qt::PreciseTimer);
  if (row.OnTimer) {
    QObject::connect(timer, &QTimer::timeout, timer,
                     [deliver, handler = row.OnTimer] { deliver(handler); });
  }
  auto* model = RequiredModelOf<quizcore::Timer>(row);
  auto show = [timer, model]() mutable {
    // Interval 1 means "as soon as the window is idle".
    const int interval = model->Interval <= 1 ? 0 : model->Interval;
    if (!model->Enabled) {
      timer->stop();
    } else if (!timer->isActive() || timer->interval() != interval) {
      timer->start(interval);
    }
  };
  return {timer, nullptr, show};
}

}  // namespace

QString ObjectName(const std::string& name, int index) {
  QString result = QString::fromStdString(name);
  if (index >= 0) result += QStringLiteral("(%1)").arg(index);
  return result;
}

BuiltControl BuildControl(const Control& row, QWidget* container, const Deliver& deliver) {
  switch (row.Type) {
    case Kind::Label:
      return BuildLabel(row, container);
    case Kind::TextBox:
      return BuildTextBox(row, container);
    case Kind::CommandButton:
      return BuildCommandButton(row, container, deliver);
    case Kind::CheckBox:
      return BuildCheckBox(row, container);
    case Kind::OptionButton:
      return BuildOptionButton(row, container);
    case Kind::Frame:
      return BuildFrame(row, container);
    case Kind::Line:
      return BuildLine(row, container);
    case Kind::Image:
      return BuildImage(row, container);
    case Kind::Timer:
      return BuildTimer(row, container, deliver);
  }
  return {};
}

}  // namespace quizcore::window
