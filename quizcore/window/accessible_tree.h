#pragma once
// What a screen reader finds in a window: its controls, never the drawing.
// Lines and pictures without a name only draw; the window and its frames list
// every other child to a screen reader, and these not at all.
#include <QWidget>

namespace quizcore::window {

// What a screen reader reads of a caption: a single '&' marks the key and is
// not read, "&&" reads as one '&'. Qt reads buttons' captions so itself; the
// window's frames read theirs through this.
QString WithoutMnemonic(const QString& caption);

void MarkAsDrawingOnly(QWidget& widget);
bool IsDrawingOnly(const QWidget& widget);

// A window built from a control table: the layer gives screen readers its own
// reading of it, of its frames and controls, and leaves other windows (a
// text box's context menu, a dialog of Qt's) to Qt.
void MarkAsControlWindow(QWidget& window);
bool InControlWindow(const QWidget& widget);

// Makes control windows and their frames leave drawing out of their
// accessible children. Call before the window is built; once is enough.
void InstallAccessibleTree();

}  // namespace quizcore::window
