#include "form_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "accessible_tree.h"
#include "caption_label.h"
#include "control_widgets.h"
#include "focus_order.h"
#include "following_label.h"
#include "fonts.h"
#include "key_codes.h"
#include "qt_text.h"
#include "twips.h"

namespace quizcore::window {
namespace {

Qt::WindowFlags FlagsOf(const Form& form) {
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
  InstallAccessibleTree();
  const Form& form = table.Window;
  setWindowTitle(ToQString(form.Caption));
  setFont(ToQFont(DefaultFont()));
  const QSize client(Pixels(form.ClientWidth), Pixels(form.ClientHeight));
  if (form.Border == BorderStyle::FixedSingle) {
    setFixedSize(client);
  } else {
    resize(client);
  }
  Build(table.Controls);
  ShowModel();
}

// In stored order: a frame is listed above its controls, and of two drawn
// controls that overlap the one listed first lies on top.
void FormWindow::Build(const std::vector<Row>& rows) {
  const Deliver deliver = [this](const std::function<void()>& handler) { Run(handler); };
  std::vector<std::pair<int, QWidget*>> tabbed;
  std::vector<std::pair<QWidget*, std::string>> asked;
  std::vector<std::pair<QWidget*, std::string>> follows;
  for (const Row& row : rows) {
    const RowPlace place = PlaceOf(row);
    QWidget* container = place.Container.empty() ? this : Widget(place.Container);
    if (!container) throw std::logic_error(RowName(place.Name, place.Index) + " has no container");
    BuiltControl built = BuildControl(row, container, deliver);
    Add(built);
    if (built.TakesFocus) tabbed.emplace_back(built.TabIndex, built.widget);
    if (!built.AskedBy.empty()) asked.emplace_back(built.widget, built.AskedBy);
    if (!built.Follows.empty()) follows.emplace_back(built.widget, built.Follows);
  }
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [tabIndex, widget] : tabbed) tabOrder_.push_back(widget);
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
  NameByAskingLabels(asked);
  FollowBoxes(follows);
}

void FormWindow::Add(BuiltControl& built) {
  objects_[built.object->objectName()] = built.object;
  if (built.Show) shows_.push_back(std::move(built.Show));
  if (auto* timer = qobject_cast<QTimer*>(built.object)) ticks_[timer] = built.OnTimer;
  QWidget* widget = built.widget;
  if (!widget) return;
  if (built.DrawnUnder) widget->lower();
  if (built.TakesFocus) {
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  if (built.OnKeyPress) keyPresses_[widget] = built.OnKeyPress;
  if (built.Default) defaultButton_ = qobject_cast<QPushButton*>(widget);
}

// A box is called by the caption of the label that asks for it, whatever that
// label shows now; while that caption is empty, by the box's own name.
void FormWindow::NameByAskingLabels(const std::vector<std::pair<QWidget*, std::string>>& asked) {
  for (const auto& [box, labelName] : asked) {
    const auto* label = dynamic_cast<const CaptionLabel*>(Widget(labelName));
    if (!label) throw std::logic_error(box->objectName().toStdString() + " is asked by no label");
    shows_.push_back([box = box, label, ownName = box->accessibleName(),
                      named = std::optional<std::u32string>()]() mutable {
      if (named == label->Caption()) return;
      named = label->Caption();
      box->setAccessibleName(named->empty() ? ownName : ToQString(*named));
    });
  }
}

void FormWindow::FollowBoxes(const std::vector<std::pair<QWidget*, std::string>>& follows) {
  for (const auto& [label, boxName] : follows) {
    auto* box = qobject_cast<QLineEdit*>(Widget(boxName));
    auto* caption = dynamic_cast<CaptionLabel*>(label);
    if (!box || !caption)
      throw std::logic_error(label->objectName().toStdString() + " follows no text box");
    FollowVisiblePart(*caption, *box);
  }
}

QWidget* FormWindow::Widget(const std::string& name, int index) const {
  const auto found = objects_.find(ObjectName(name, index));
  return found == objects_.end() ? nullptr : qobject_cast<QWidget*>(found->second);
}

QTimer* FormWindow::Timer(const std::string& name) const {
  const auto found = objects_.find(ObjectName(name, -1));
  return found == objects_.end() ? nullptr : qobject_cast<QTimer*>(found->second);
}

void FormWindow::Tick(const std::string& timerName) {
  QTimer* timer = Timer(timerName);
  if (timer && timer->isActive()) Run(ticks_.at(timer));
}

void FormWindow::Run(const std::function<void()>& handler) {
  if (!handler) return;
  const auto run = [&] {
    handler();
    ShowModel();
  };
  if (wrapRuns_) {
    wrapRuns_(run);
  } else {
    run();
  }
}

void FormWindow::ShowModel() {
  for (const auto& show : shows_) show();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (IsEnter(key)) return PressEnter(watched);
  const auto keyPress = keyPresses_.find(watched);
  if (keyPress != keyPresses_.end()) {
    if (const auto code = KeyAsciiOf(key)) Run([&] { keyPress->second(*code); });
  }
  return QWidget::eventFilter(watched, event);
}

// Enter clicks the focused button, else the default button while it can be
// clicked.
bool FormWindow::PressEnter(QObject* watched) {
  if (auto* button = qobject_cast<QPushButton*>(watched)) {
    button->click();
    return true;
  }
  if (defaultButton_ && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
    defaultButton_->click();
    return true;
  }
  return false;
}

bool FormWindow::focusNextPrevChild(bool next) {
  QWidget* target = NextInOrder(tabOrder_, QApplication::focusWidget(), next);
  if (!target) return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusedOnce_) return;
  focusedOnce_ = true;
  FocusFirst();
}

void FormWindow::FocusFirst() {
  const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), CanTakeFocus);
  if (first != tabOrder_.end()) (*first)->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace quizcore::window
