#pragma once
// What a window test reads off the built widgets: positions back in twips,
// what a screen reader is told, the focus chain.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QRect>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "form_window.h"

// Failure messages show Qt's texts as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quizcore::window::checks {

// One row of a window's control table as the pupil sees it.
struct ExpectedControl {
  std::string Name;
  int Index = -1;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips, relative to the container
  QString Caption;                               // a button's, frame's or label's text
  bool Visible = true;
  bool Enabled = true;
};

// Shows the window and waits until it is on screen with the keyboard focus,
// as a pupil finds it when the program starts.
::testing::AssertionResult ShowActive(QWidget& window);

// Checks geometry, caption, visibility and enabled state of every row, with
// a failure message naming the control.
void ExpectControls(const FormWindow& window, const std::vector<ExpectedControl>& rows);

// What a control shows a pupil, wherever the table puts it.
struct ShownControl {
  std::string Name;
  int Index = -1;
  QString Caption;  // a button's, frame's or label's text
  bool Visible = true;
  bool Enabled = true;
};

// Checks caption, visibility and enabled state of every row, with a failure
// message naming the control.
void ExpectShown(const FormWindow& window, const std::vector<ShownControl>& rows);

QRect GeometryInTwips(const QWidget& widget);

// A model's text as the window shows it.
QString QtText(const std::u32string& text);

// What a control shows: a label's text (its lines joined) or a box's, a
// button's or a frame's caption; empty for a control that shows no text or is
// not in the window.
QString Shown(const FormWindow& window, const std::string& name, int index = -1);

// Where a label draws the characters [from, from + length) of its text on
// their line, in its window's logical pixels, measured with the label's own
// font metrics.
struct DrawnSpan {
  double Left = 0;
  double Right = 0;
};
DrawnSpan SpanDrawn(const QLabel& label, qsizetype from, qsizetype length);

// The name a screen reader reads for the widget, and its role.
QString AccessibleName(QWidget& widget);
QAccessible::Role AccessibleRole(QWidget& widget);
// The text a screen reader reads from an editable text.
QString AccessibleText(QWidget& widget);

// The object names of the widgets that take the focus on `presses` Tabs
// (backwards with Shift+Tab when `forward` is false), starting from the
// current focus.
std::vector<QString> TabChain(FormWindow& window, int presses, bool forward = true);

QString FocusedName();

// The accessible names of the controls Tab (Shift+Tab when `forward` is
// false) visits, from the focused one round to it again: what a pupil who
// cannot see the window hears on the way. A walk whose focus never comes back
// ends, after more presses than the window has widgets, in a last entry that
// says so.
std::vector<QString> TabCycle(FormWindow& window, bool forward = true);

// The cycle `forward` as Shift+Tab walks it from the same control.
std::vector<QString> ReversedCycle(const std::vector<QString>& forward);

// Types each character as a key press and release carrying that text, Shift
// held where its keyboard needs it, as a keyboard with a matching layout does
// (QTest's own typing knows only ASCII).
void TypeText(QWidget& widget, const QString& text);

}  // namespace quizcore::window::checks
