/*
 * Reads the visible text of a control from its widget, one lambda per kind. TextsOnScreen adds the
 * full caption for a label and otherwise wraps the single result of TextShown.
 */
#include "shown_texts.h"

#include "kind_visit.h"
#include "qt_text.h"

namespace quizcore::window::checks {

QString TextShown(const Bindings::Kind& control) {
  return VisitKind(
      control,
      [](const LabelBinding* label) {
        // Works on a copy, as remove() edits in place. The lines join with nothing between them:
        // "ab", a separator and "cd" give "abcd".
        return QString(label->Label().text()).remove(QChar::LineSeparator);
      },
      [](const TextBoxBinding* box) { return box->Edit().text(); },
      [](const CommandButtonBinding* button) { return button->Button().text(); },
      [](const CheckBoxBinding* box) { return box->Box().text(); },
      [](const OptionButtonBinding* option) { return option->Option().text(); },
      [](const FrameBinding* frame) { return frame->GroupBox().title(); },
      [](const LineBinding*) { return QString(); }, [](const ImageBinding*) { return QString(); },
      [](const TimerBinding*) { return QString(); });
}

std::vector<QString> TextsOnScreen(const Bindings::Kind& control) {
  // A label draws part of its caption, or its lines, and reads the whole.
  if (const auto* label = std::get_if<LabelBinding*>(&control))
    return {(*label)->Label().text(), ToQString((*label)->Label().Caption())};
  // Controls without text still yield one entry, an empty string.
  return {TextShown(control)};
}

}  // namespace quizcore::window::checks
