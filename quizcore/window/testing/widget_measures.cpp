/*
 * Hands a control's widget to the measure that suits its shape. Offer makes at most one call on
 * the audit, and a measure the audit does not override does nothing.
 */
#include "widget_measures.h"

#include "kind_visit.h"

namespace quizcore::window::checks {

void Offer(const Bindings::Kind& control, WidgetMeasures& measures) {
  VisitKind(
      control, [&](const LabelBinding* label) { measures.Label(label->Label()); },
      [&](const TextBoxBinding* box) { measures.TextBox(box->Edit()); },
      [&](const CommandButtonBinding* button) {
        // Push buttons, check boxes and option buttons share one measure, so the style element
        // passed along tells the audit which rectangle must hold the caption.
        measures.Button(button->Button(), QStyle::SE_PushButtonContents, "its caption");
      },
      [&](const CheckBoxBinding* box) {
        measures.Button(box->Box(), QStyle::SE_CheckBoxContents,
                        "its caption beside the indicator");
      },
      [&](const OptionButtonBinding* option) {
        measures.Button(option->Option(), QStyle::SE_RadioButtonContents,
                        "its caption beside the indicator");
      },
      [&](const FrameBinding* frame) { measures.Frame(frame->GroupBox()); },
      // A line has no measure of its own, nor has a timer a widget.
      [](const LineBinding*) {},
      [&](const ImageBinding* image) { measures.Picture(image->Picture()); },
      [](const TimerBinding*) {});
}

}  // namespace quizcore::window::checks
