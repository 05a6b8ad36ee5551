#pragma once
// Whether each control's widget, read from the widget itself, shows what its
// model holds, or the row's fixed value.
#include <QString>

#include "bindings.h"

namespace quizcore::window {
class CaptionLabel;
}

namespace quizcore::window::checks {

// Where the check hears of each property of a control, as the widget shows
// it and as the model holds it.
class ShownCheck {
 public:
  virtual void Text(const char* property, const QString& shown, const QString& model) = 0;
  virtual void Flag(const char* property, bool shown, bool model) = 0;
  virtual void Number(const char* property, long long shown, long long model) = 0;
  // A label's caption drawn in lines: the check reads the lines back against
  // `caption`, which they must show broken at blanks only.
  virtual void Lines(const char* property, const CaptionLabel& label, const QString& caption) = 0;

 protected:
  ~ShownCheck() = default;
};

// Tells `check` of every property the control shows.
void CheckShown(const Bindings::Kind& control, ShownCheck& check);

}  // namespace quizcore::window::checks
