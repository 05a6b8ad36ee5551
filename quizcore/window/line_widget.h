#pragma once
// A straight line between two points of its container, drawn over a widget
// that covers just the line's bounding box and lets clicks through.
#include <QPoint>
#include <QWidget>

namespace quizcore::window {

class LineWidget : public QWidget {
 public:
  LineWidget(QPoint from, QPoint to, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
};

}  // namespace quizcore::window
