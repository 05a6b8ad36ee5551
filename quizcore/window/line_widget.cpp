#include "line_widget.h"

#include <QPainter>
#include <algorithm>

namespace quizcore::window {

LineWidget::LineWidget(QPoint from, QPoint to, QWidget* parent) : QWidget(parent) {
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
