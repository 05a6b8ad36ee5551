#pragma once
// Checks a test can make of a built window at any moment: every control of
// the table shows what its model holds, the focus is on a control that can
// have it, and no text reads as a number that failed.
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "form_window.h"

namespace quizcore::window::checks {

// One line per property of a control whose widget differs from its model (or
// from its fixed caption), naming the control and both values; empty when the
// window shows the model exactly. Read from the widgets themselves, not from
// what the window last wrote to them.
std::vector<std::string> ModelShownProblems(const FormWindow& window);

// Why the control with the keyboard focus should not have it (hidden or
// disabled, or outside the window); empty when the focus is sound or nowhere.
std::string FocusProblem(const QWidget& window);

// The controls, and the title, whose text reads "nan" or "inf" in any case:
// what a failed conversion writes.
std::vector<std::string> NotANumberShown(const FormWindow& window);

// A text as a failure message quotes it: a long one by its start and length.
std::string Quoted(const QString& text);

}  // namespace quizcore::window::checks
