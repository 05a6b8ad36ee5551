#pragma once
// The measures an audit takes of widgets by their shape: each control offers
// its widget to the one that fits it, and an audit implements those it takes.
#include <QStyle>

#include "bindings.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace quizcore::window {
class CaptionLabel;
}

namespace quizcore::window::checks {

class WidgetMeasures {
 public:
  // `contents` is the style's room for the caption; `what` names it in a fault.
  virtual void Button(const QAbstractButton&, QStyle::SubElement /*contents*/,
                      const char* /*what*/) {}
  virtual void Frame(const QGroupBox&) {}
  virtual void Label(const CaptionLabel&) {}
  virtual void TextBox(const QLineEdit&) {}
  virtual void Picture(const QLabel&) {}

 protected:
  ~WidgetMeasures() = default;
};

void Offer(const Bindings::Kind& control, WidgetMeasures& measures);

}  // namespace quizcore::window::checks
