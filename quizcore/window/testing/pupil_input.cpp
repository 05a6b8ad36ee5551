/*
 * Turns pupil actions into key and mouse events sent to the native top-level window instead of a
 * chosen widget, so Qt finds the receiver by focus or position. The helpers build on one another:
 * PasteInto clicks, selects and pastes, and all of it ends in a window handle taken from HandleOf.
 */
#include "pupil_input.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include "typed_key.h"

namespace quizcore::window::checks {
namespace {

// The handle exists only once the top-level widget has a native window, normally from being shown,
// so show it first.
QWindow& HandleOf(QWidget& widget) {
  QWindow* handle = widget.window()->windowHandle();
  Q_ASSERT(handle);
  return *handle;
}

}  // namespace

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QTest::sendKeyEvent(QTest::Press, &HandleOf(window), key, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, &HandleOf(window), key, text, modifiers);
}

void TypeCharacter(QWidget& window, QChar character) {
  const TypedKey typed = KeyTyping(character);
  PressKey(window, typed.Key, typed.Modifiers, QString(character));
}

void ClickAt(QWidget& window, QPoint point) {
  QTest::mouseClick(&HandleOf(window), Qt::LeftButton, Qt::NoModifier, point);
}

void ClickOn(QWidget& control, QPoint point) {
  ClickAt(*control.window(), control.mapTo(control.window(), point));
}

void Paste(QWidget& window, const QString& text) {
  QApplication::clipboard()->setText(text);
  PressKey(window, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
}

void PasteInto(QWidget& box, const QString& text) {
  // The click comes first because both shortcuts below go to whatever has the focus, not to `box`
  // as such.
  ClickOn(box, box.rect().center());
  PressKey(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
  Paste(box, text);
}

}  // namespace quizcore::window::checks
