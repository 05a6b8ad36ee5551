#include "line_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <mutex>

namespace quizcore::window {
namespace {

// A line is drawing, not a control: a screen reader meets an unnamed
// separator, where a plain widget would borrow the caption of its frame.
class LineAccessible : public QAccessibleWidget {
 public:
  explicit LineAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::Separator) {}

  QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* LineAccessibleFactory(const QString&, QObject* object) {
  auto* line = dynamic_cast<LineWidget*>(object);
  return line ? new LineAccessible(line) : nullptr;
}

}  // namespace

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(LineAccessibleFactory); });
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
  setGeometry(topLeft.x(), topLeft.y(), std::abs(from.x() - to.x()) + 1,
              std::abs(from.y() - to.y()) + 1);
  from_ = from - topLeft;
  to_ = to - topLeft;
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.drawLine(from_, to_);
}

}  // namespace quizcore::window
