#pragma once
// Input as the window system delivers it: to the window, which hands keys to
// the focused control and a click to whatever lies on top at that point, the
// same way as for a real keyboard and mouse.
#include <QPoint>
#include <QString>
#include <QWidget>

namespace quizcore::window::checks {

// One key pressed and released on the window, carrying `text` as a keyboard
// with a matching layout does (Ctrl+V carries "\x16").
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString());

// The character typed on its key, with Shift where its keyboard needs it.
void TypeCharacter(QWidget& window, QChar character);

// A left click at a point of the window's client area.
void ClickAt(QWidget& window, QPoint point);

// A left click at a point of `control`, given in its own coordinates.
void ClickOn(QWidget& control, QPoint point);

// Puts `text` on the clipboard and presses Ctrl+V where the focus is.
void Paste(QWidget& window, const QString& text);

// Replaces a box's text as a pupil does with a text from elsewhere: click into
// the box, select all, paste. Pasting, unlike typing, brings tabs and other
// characters that no key types.
void PasteInto(QWidget& box, const QString& text);

}  // namespace quizcore::window::checks
