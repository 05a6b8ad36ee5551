#include "window_probe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include "bindings.h"
#include "qt_text.h"
#include "twips.h"

namespace quizcore::window::testing {

QString QtText(const std::u32string& text) { return ToQString(text); }

QString Shown(const FormWindow& window, const std::string& name, int index) {
  const Binding* control = window.Controls().Find(RowName(name, index));
  return control ? control->Shown() : QString();
}

DrawnSpan SpanDrawn(const QLabel& label, qsizetype from, qsizetype length) {
  const QString text = label.text();
  const qsizetype lineStart = text.lastIndexOf(QChar::LineSeparator, from) + 1;
  const QFontMetricsF metrics(label.font(), &label);
  const double left = label.mapTo(label.window(), label.contentsRect().topLeft()).x();
  return {left + metrics.horizontalAdvance(text.mid(lineStart, from - lineStart)),
          left + metrics.horizontalAdvance(text.mid(lineStart, from + length - lineStart))};
}

::testing::AssertionResult ShowActive(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return ::testing::AssertionFailure() << "never shown";
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return ::testing::AssertionFailure() << "never active";
  return ::testing::AssertionSuccess();
}

QRect GeometryInTwips(const QWidget& widget) {
  const QRect pixels = widget.geometry();
  return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel, pixels.width() * kTwipsPerPixel,
          pixels.height() * kTwipsPerPixel};
}

void ExpectControls(const FormWindow& window, const std::vector<ExpectedControl>& rows) {
  for (const ExpectedControl& row : rows) {
    SCOPED_TRACE(RowName(row.Name, row.Index));
    QWidget* widget = window.Widget(row.Name, row.Index);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(GeometryInTwips(*widget), QRect(row.Left, row.Top, row.Width, row.Height));
    EXPECT_EQ(Shown(window, row.Name, row.Index), row.Caption);
    EXPECT_EQ(widget->isVisibleTo(widget->window()), row.Visible);
    EXPECT_EQ(widget->isEnabledTo(widget->window()), row.Enabled);
  }
}

QString AccessibleName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

QAccessible::Role AccessibleRole(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->role() : QAccessible::NoRole;
}

QString AccessibleText(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()) : QString();
}

QString FocusedName() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

void TypeText(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    const int key = character.toUpper().unicode();
    QTest::sendKeyEvent(QTest::Press, &widget, static_cast<Qt::Key>(key), QString(character),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &widget, static_cast<Qt::Key>(key), QString(character),
                        Qt::NoModifier);
  }
}

std::vector<QString> TabChain(FormWindow& window, int presses, bool forward) {
  std::vector<QString> chain;
  for (int i = 0; i < presses; ++i) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    chain.push_back(FocusedName());
  }
  return chain;
}

}  // namespace quizcore::window::testing
