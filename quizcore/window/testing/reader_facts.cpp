/*
 * Maps each kind of control to what the screen-reader audit should find for it. VisitKind picks
 * the lambda for the kind held, and captions are read from the live widget at the time of the
 * call. Fields a kind leaves out keep the defaults of ReaderFacts, and a timer keeps them all.
 */
#include "reader_facts.h"

#include "kind_visit.h"
#include "qt_text.h"

namespace quizcore::window::checks {

ReaderFacts ReaderFactsOf(const Bindings::Kind& control) {
  return VisitKind(
      control,
      [](const LabelBinding* label) -> ReaderFacts {
        // Taken from Caption() and not text(), since the label may draw its caption in part or
        // split into lines. CaptionMarksKey stays false, so an '&' here is an ordinary character.
        return {.Kind = "label",
                .Role = QAccessible::StaticText,
                .Caption = ToQString(label->Label().Caption())};
      },
      [](const TextBoxBinding*) -> ReaderFacts {
        // Caption stays without a value, which differs from a captioned kind whose caption is
        // empty.
        return {.Kind = "text box", .Role = QAccessible::EditableText};
      },
      [](const CommandButtonBinding* button) -> ReaderFacts {
        return {.Kind = "button",
                .Role = QAccessible::Button,
                .Caption = button->Button().text(),
                .CaptionMarksKey = true};
      },
      [](const CheckBoxBinding* box) -> ReaderFacts {
        return {.Kind = "check box",
                .Role = QAccessible::CheckBox,
                .Caption = box->Box().text(),
                .CaptionMarksKey = true};
      },
      [](const OptionButtonBinding* option) -> ReaderFacts {
        return {.Kind = "option button",
                .Role = QAccessible::RadioButton,
                .Caption = option->Option().text(),
                .CaptionMarksKey = true};
      },
      [](const FrameBinding* frame) -> ReaderFacts {
        return {.Kind = "frame",
                .Role = QAccessible::Grouping,
                .Caption = frame->GroupBox().title(),
                .CaptionMarksKey = true};
      },
      [](const LineBinding*) -> ReaderFacts { return {.Kind = "line", .OnlyDraws = true}; },
      // A picture with a name carries meaning; one without only draws.
      [](const ImageBinding* image) -> ReaderFacts {
        // OnlyDraws follows the accessible name the widget has now, while Meaningful is set for a
        // picture either way.
        return {.Kind = "picture",
                .Role = QAccessible::Graphic,
                .OnlyDraws = image->Picture().accessibleName().isEmpty(),
                .Meaningful = true};
      },
      [](const TimerBinding*) -> ReaderFacts { return {}; });
}

}  // namespace quizcore::window::checks
