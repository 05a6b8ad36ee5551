/*
 * Reads the state of built widgets for window tests and drives the keyboard to walk and type in
 * them. ExpectControls checks geometry itself and leaves the rest to ExpectShown, which reads
 * texts through Shown. The focus walks press Tab on whatever has the focus and then look where it
 * went, so they need an active window, which ShowActive provides.
 */
#include "window_probe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "bindings.h"
#include "caption_label.h"
#include "qt_text.h"
#include "shown_texts.h"
#include "twips.h"
#include "typed_key.h"

namespace quizcore::window::checks {

QString QtText(const std::u32string& text) { return ToQString(text); }

QString Shown(const FormWindow& window, const std::string& name, int index) {
  const Bindings::Kind* control = window.Controls().FindKind(RowName(name, index));
  return control ? TextShown(*control) : QString();
}

// The whole span must lie on one line, because both ends are measured from the start of the line
// that holds `from`.
DrawnSpan SpanDrawn(const QLabel& label, qsizetype from, qsizetype length) {
  const QString text = label.text();
  // Without an earlier separator lastIndexOf gives -1, so the line starts at 0. With a separator
  // at index 2 and `from` 4, it starts at 3.
  const qsizetype lineStart = text.lastIndexOf(QChar::LineSeparator, from) + 1;
  const qsizetype lineEnd = text.indexOf(QChar::LineSeparator, from);
  const QFontMetricsF metrics(label.font(), &label);
  // The width of the full line is needed first, since LineLeft uses it to place the line within
  // the label. A length of -1 takes the rest of the text when no separator follows.
  const double lineWidth =
      metrics.horizontalAdvance(text.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart));
  const double left = label.mapTo(label.window(), QPoint(0, 0)).x() + LineLeft(label, lineWidth);
  // Each end is the width of the text before it on the line, not a sum of single characters, so
  // kerning is counted.
  return {left + metrics.horizontalAdvance(text.mid(lineStart, from - lineStart)),
          left + metrics.horizontalAdvance(text.mid(lineStart, from + length - lineStart))};
}

::testing::AssertionResult ShowActive(QWidget& window) {
  window.show();
  // Each wait gives up after a timeout, and the failure text tells which of the two steps did not
  // happen.
  if (!QTest::qWaitForWindowExposed(&window)) return ::testing::AssertionFailure() << "never shown";
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return ::testing::AssertionFailure() << "never active";
  return ::testing::AssertionSuccess();
}

QRect GeometryInTwips(const QWidget& widget) {
  // geometry() is relative to the parent widget, so the expected positions are relative to the
  // container too.
  const QRect pixels = widget.geometry();
  return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
          pixels.height() * kTwipsPerPixel};
}

void ExpectControls(const FormWindow& window, const std::vector<ExpectedControl>& rows) {
  for (const ExpectedControl& row : rows) {
    SCOPED_TRACE(RowName(row.Name, row.Index));
    QWidget* widget = window.Widget(row.Name, row.Index);
    // A missing widget ends this function at once: later rows go unchecked and ExpectShown below
    // is not reached.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(GeometryInTwips(*widget), QRect(row.Left, row.Top, row.Width, row.Height));
  }
  std::vector<ShownControl> shown;
  for (const ExpectedControl& row : rows)
    shown.push_back({row.Name, row.Index, row.Caption, row.Visible, row.Enabled});
  ExpectShown(window, shown);
}

void ExpectShown(const FormWindow& window, const std::vector<ShownControl>& rows) {
  for (const ShownControl& row : rows) {
    SCOPED_TRACE(RowName(row.Name, row.Index));
    QWidget* widget = window.Widget(row.Name, row.Index);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Shown(window, row.Name, row.Index), row.Caption);
    // Asked relative to the window, so the answer holds even before the window is shown, and a
    // hidden container makes its children count as hidden. The enabled state below works the same
    // way.
    EXPECT_EQ(widget->isVisibleTo(widget->window()), row.Visible);
    EXPECT_EQ(widget->isEnabledTo(widget->window()), row.Enabled);
  }
}

QString AccessibleName(QWidget& widget) {
  // Qt owns the interface, so it is not deleted here.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role AccessibleRole(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->role() : QAccessible::NoRole;
}

QString AccessibleText(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  // Widgets that offer no text interface give an empty string, as do those without any accessible
  // interface.
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()) : QString();
}

QString FocusedName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

// Sends the events straight to `widget` whether or not it has the focus, unlike TypeCharacter,
// which goes through the window.
void TypeText(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    const TypedKey typed = KeyTyping(character);
    QTest::sendKeyEvent(QTest::Press, &widget, typed.Key, QString(character), typed.Modifiers);
    QTest::sendKeyEvent(QTest::Release, &widget, typed.Key, QString(character), typed.Modifiers);
  }
}

std::vector<QString> TabChain(FormWindow& window, int presses, bool forward) {
  std::vector<QString> chain;
  for (int i = 0; i < presses; ++i) {
    // Looked up anew for each press, since the previous one may have moved the focus. With no
    // focus the key goes to the window, and a press that leaves nothing focused adds an empty
    // name.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    chain.push_back(FocusedName());
  }
  return chain;
}

std::vector<QString> TabCycle(FormWindow& window, bool forward) {
  QWidget* const start = QApplication::focusWidget();
  if (!start) return {};
  std::vector<QString> heard = {AccessibleName(*start)};
  // Within this many presses a cycle has visited every widget once.
  const qsizetype most = window.findChildren<QWidget*>().size() + 1;
  for (qsizetype press = 0; press < most; ++press) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    focused = QApplication::focusWidget();
    // Compared by widget and not by name, as two controls may read alike. The start is not
    // repeated: a walk A, B, C, A returns A, B, C.
    if (focused == start) return heard;
    heard.push_back(focused ? AccessibleName(*focused) : QStringLiteral("(nothing focused)"));
  }
  heard.push_back(QStringLiteral("(the focus never came back)"));
  return heard;
}

std::vector<QString> ReversedCycle(const std::vector<QString>& forward) {
  std::vector<QString> backward(forward.rbegin(), forward.rend());
  // Reversing A, B, C gives C, B, A, and moving the last entry to the front gives A, C, B, the
  // order from A backwards. An empty list has no last entry to move.
  if (!backward.empty()) std::rotate(backward.begin(), backward.end() - 1, backward.end());
  return backward;
}

}  // namespace quizcore::window::checks
