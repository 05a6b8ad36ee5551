/*
 * Turns a table into a live window and carries events between the pupil, the handlers and the
 * model. The constructor builds the bindings, orders the focus, shows the model and takes the
 * opening messages as already known. From then on a handler goes through Deliver: it runs, the
 * model is shown, and labels with new messages are announced. Key presses come in through an event
 * filter on the focusable widgets, which finds each binding in the same map that the announcing
 * code uses.
 */
#include "form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "accessible_tree.h"
#include "announcer.h"
#include "bindings.h"
#include "choice_accessible.h"
#include "focus_order.h"
#include "fonts.h"
#include "key_codes.h"
#include "message_text.h"
#include "qt_text.h"
#include "text_box_accessible.h"
#include "twips.h"

namespace quizcore::window {
namespace {

Qt::WindowFlags FlagsOf(const Form& form) {
  // CustomizeWindowHint turns off the default title bar buttons, so minimise and maximise appear
  // only where the form asks for them.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
  if (form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

FormWindow::FormWindow(const Table& table, QWidget* parent)
    : QWidget(parent, FlagsOf(table.Window)) {
  MarkAsControlWindow(*this);
  InstallAccessibleTree();
  InstallTextBoxReading();
  InstallChoiceReading();
  const Form& form = table.Window;
  setWindowTitle(ToQString(form.Caption));
  setFont(ToQFont(DefaultFont()));
  const QSize client(Pixels(form.ClientWidth), Pixels(form.ClientHeight));
  if (form.Border == BorderStyle::FixedSingle) {
    setFixedSize(client);
  } else {
    resize(client);
  }
  bindings_ = std::make_unique<Bindings>(
      table.Controls, *this, [this](const std::function<void()>& handler) { Deliver(handler); });
  OrderFocus();
  announcer_ = std::make_unique<Announcer>(*this);
  ShowModel();
  // What the window opens with is read as the window; only what handlers
  // write from now on is news.
  for (LabelBinding* label : bindings_->AllOf<LabelRow>()) label->NewMessage();
}

// Defined here because the header only declares Bindings and Announcer, and unique_ptr needs the
// whole types to delete them.
FormWindow::~FormWindow() = default;

// The controls that take the focus, in TabIndex order (stored order among
// equals); Enter and typed keys reach them through this window.
void FormWindow::OrderFocus() {
  std::vector<std::pair<int, Binding*>> tabbed;
  for (Binding* control : bindings_->All()) {
    // Comes before the widget and tab stop tests, so the default control needs neither to be
    // found; of several, the last one listed wins.
    if (control->IsDefault()) default_ = control;
    QWidget* widget = control->Widget();
    if (!widget) continue;
    if (const auto tabIndex = control->TabStop()) {
      widget->setFocusPolicy(Qt::StrongFocus);
      widget->installEventFilter(this);
      focusable_[widget] = control;
      tabbed.emplace_back(*tabIndex, control);
    } else {
      widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [tabIndex, control] : tabbed) tabOrder_.push_back(control);
  for (std::size_t i = 1; i < tabOrder_.size(); ++i)
    setTabOrder(tabOrder_[i - 1]->Widget(), tabOrder_[i]->Widget());
}

QWidget* FormWindow::Widget(const std::string& name, int index) const {
  const Binding* control = bindings_->Find(RowName(name, index));
  return control ? control->Widget() : nullptr;
}

QTimer* FormWindow::Timer(const std::string& name) const {
  const TimerBinding* timer = bindings_->Find<TimerRow>(name);
  return timer ? &timer->Timer() : nullptr;
}

void FormWindow::Tick(const std::string& timerName) {
  if (TimerBinding* timer = bindings_->Find<TimerRow>(timerName)) timer->Tick();
}

void FormWindow::Deliver(const std::function<void()>& handler) {
  if (!handler) return;
  const auto deliver = [&] {
    // Noted first, as the handler or the showing after it may move the focus. When it has not
    // moved, null is passed on and no caption is held back.
    const QWidget* focused = QApplication::focusWidget();
    handler();
    ShowModel();
    const QWidget* nowFocused = QApplication::focusWidget();
    SayNewMessages(nowFocused != focused ? nowFocused : nullptr);
  };
  if (wrapDeliveries_) {
    wrapDeliveries_(deliver);
  } else {
    deliver();
  }
}

void FormWindow::ShowModel() {
  for (Binding* control : bindings_->All()) control->ShowModel();
}

// Every message that the handler wrote, said once and together; but not a
// caption that is read with the box the focus has just moved to, as the
// screen reader reads it there.
void FormWindow::SayNewMessages(const QWidget* focusTaken) {
  const auto taken = focusable_.find(focusTaken);
  const auto* box =
      taken != focusable_.end() ? dynamic_cast<const TextBoxBinding*>(taken->second) : nullptr;
  std::vector<MessagePart> parts;
  for (LabelBinding* label : bindings_->AllOf<LabelRow>()) {
    // Asked even of a label that is left to the box, because asking uses the message up; otherwise
    // it would be said after a later handler.
    auto part = label->NewMessage();
    if (part && !(box && box->ReadsWith(*label))) parts.push_back(std::move(*part));
  }
  if (!parts.empty()) announcer_->Announce(MessageText(std::move(parts)));
}

// Enter goes to the focused control, else to the default button.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto focused = focusable_.find(watched);
  if (event->type() != QEvent::KeyPress || focused == focusable_.end())
    return QWidget::eventFilter(watched, event);
  Binding& control = *focused->second;
  const auto& key = *static_cast<QKeyEvent*>(event);
  // Enter ends here: it never reaches KeyPress, and the widget gets it only when neither the
  // focused control nor the default one takes it.
  if (IsEnter(key)) return control.Enter(true) || (default_ && default_->Enter(false));
  // The filter runs before the widget's own handling, so KeyPress comes before a text box receives
  // the character.
  if (const auto code = KeyAsciiOf(key)) control.KeyPress(*code);
  return QWidget::eventFilter(watched, event);
}

bool FormWindow::focusNextPrevChild(bool next) {
  // Replaces Qt's own walk along the tab chain. With the focus outside the order, Tab goes to the
  // first control that can take it, Backtab to the last.
  Binding* target = NextInOrder(tabOrder_, QApplication::focusWidget(), next);
  if (!target) return false;
  target->Widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing places the focus; a later one leaves it alone.
  if (focusedOnce_) return;
  focusedOnce_ = true;
  FocusFirst();
}

void FormWindow::FocusFirst() {
  const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                  [](const Binding* control) { return control->CanTakeFocus(); });
  if (first != tabOrder_.end()) (*first)->Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace quizcore::window
