/*
 * Gives marked windows, and the group boxes in them, an accessible interface that lists only child
 * widgets not marked as drawing. The marks are dynamic properties on the widgets, which the
 * factory and the child list read back. Mark a window before its interface is first asked for,
 * since Qt keeps the interface it made.
 */
#include "accessible_tree.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <mutex>

namespace quizcore::window {
namespace {

constexpr char kDrawingOnly[] = "quizDrawingOnly";
constexpr char kControlWindow[] = "quizControlWindow";

bool IsControlWindow(const QWidget& widget) {
  return widget.isWindow() && widget.property(kControlWindow).toBool();
}

// The window, which a screen reader announces as a window by its title, or a
// frame, which it reads by its caption: its children as a screen reader meets
// them, in the order Qt would list them, without the drawing.
class ControlsOnly : public QAccessibleWidget {
 public:
  ControlsOnly(QWidget* widget, QAccessible::Role role, const QGroupBox* frame = nullptr)
      : QAccessibleWidget(widget, role), frame_(frame) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children[index])
               : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An object that is no widget casts to null, which the list never holds, so the answer is -1.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the frame wins over its title.
    if (kind == QAccessible::Name && frame_ && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(frame_->title());
    return QAccessibleWidget::text(kind);
  }

 private:
  // Built anew on each call, so a later mark or child counts at once; counting, indexing and
  // searching share this order and agree.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !IsDrawingOnly(*child)) children.push_back(child);
    }
    return children;
  }

  // Null for the window, whose name stays Qt's own.
  const QGroupBox* frame_;
};

QAccessibleInterface* ControlsOnlyFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (IsControlWindow(*widget)) return new ControlsOnly(widget, QAccessible::Window);
  auto* frame = qobject_cast<QGroupBox*>(widget);
  if (frame && InControlWindow(*frame))
    return new ControlsOnly(widget, QAccessible::Grouping, frame);
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace

QString WithoutMnemonic(const QString& caption) {
  QString read;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the '&' and takes the next character unexamined: "&Yes" gives "Yes", "A && B" gives "A
    // & B". A trailing '&' has nothing to mark and stays.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}

void MarkAsDrawingOnly(QWidget& widget) { widget.setProperty(kDrawingOnly, true); }

bool IsDrawingOnly(const QWidget& widget) { return widget.property(kDrawingOnly).toBool(); }

void MarkAsControlWindow(QWidget& window) { window.setProperty(kControlWindow, true); }

bool InControlWindow(const QWidget& widget) {
  const QWidget* window = widget.window();
  return window && IsControlWindow(*window);
}

void InstallAccessibleTree() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(ControlsOnlyFactory); });
}

}  // namespace quizcore::window
