/*
 * Builds widget names and sets one role of a widget's palette from the application's colours.
 */
#include "row_styling.h"

#include <QApplication>

namespace quizcore::window {
namespace {

QColor SystemColorOf(SystemColor color) {
  const QPalette palette = QApplication::palette();
  return color == SystemColor::HighlightText ? palette.color(QPalette::HighlightedText)
                                             : palette.color(QPalette::WindowText);
}

}  // namespace

QString ObjectName(const std::string& name, int index) {
  return QString::fromStdString(RowName(name, index));
}

void SetColor(QWidget& widget, QPalette::ColorRole role, SystemColor color) {
  // Default must return early: SystemColorOf would turn it into WindowText, and a background role
  // would then get the text colour.
  if (color == SystemColor::Default) return;
  QPalette palette = widget.palette();
  palette.setColor(role, SystemColorOf(color));
  widget.setPalette(palette);
}

}  // namespace quizcore::window
