/*
 * Gives Qt an accessible interface for line edits in a control window, and filters the
 * accessibility events sent about them. InstallTextBoxReading registers both halves: a factory
 * that wraps a matching line edit in a TextBoxAccessible, and an update handler that holds back
 * some selection events. The interface keeps no text, caret or selection of its own; it asks the
 * widget at each call. The handler does have state, the object last focused and the handler
 * installed before it.
 */
#include "text_box_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <mutex>

#include "accessible_relations.h"
#include "accessible_tree.h"

namespace quizcore::window {
namespace {

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The casts matter: each base sits at its own address within the object, and the caller takes
  // the void pointer for exactly the interface it asked for.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box().text();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) {
      QAccessibleWidget::setText(kind, text);
      return;
    }
    // The validator may rewrite its argument, so a copy is checked and the copy is what gets set.
    // Text that is only Intermediate is refused too, and the box keeps what it had.
    QString checked = text;
    int position = 0;
    if (const QValidator* validator = Box().validator();
        validator && validator->validate(checked, position) != QValidator::Acceptable)
      return;
    Box().setText(checked);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Box().isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return WithoutFrameAsLabel(QAccessibleWidget::relations(match), Box()) +
           RelationsOf(Box(), match);
  }

  // ---- The text

  // One run over the whole text, with the toolkit's default attributes.
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  int characterCount() const override { return static_cast<int>(Box().text().size()); }

  QString text(int startOffset, int endOffset) const override {
    // The end is clamped from the start upwards, so a reversed range reads as empty. In a text of
    // 5 characters, (-2, 99) gives all 5 and (3, 1) gives none.
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::clamp(endOffset, start, characterCount());
    return Box().text().mid(start, end - start);
  }

  int cursorPosition() const override { return Box().cursorPosition(); }
  void setCursorPosition(int position) override { Box().setCursorPosition(position); }

  int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }

  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !Box().hasSelectedText()) return;
    *startOffset = Box().selectionStart();
    *endOffset = Box().selectionEnd();
  }

  void addSelection(int startOffset, int endOffset) override {
    // A line edit holds one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int index) override {
    if (index == 0) Box().deselect();
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0) Box().setSelection(startOffset, endOffset - startOffset);
  }

  // The box's caret is where the toolkit draws it; a character lies that far
  // from the caret as the font advances between them.
  QRect characterRect(int offset) const override {
    const QLineEdit& box = Box();
    const QString shown = box.displayText();
    const int at = std::clamp(offset, 0, static_cast<int>(shown.size()));
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box.font());
    // With the caret at x 50 after 3 characters of 8 pixels each, offset 1 lies at 50 + 8 - 24 =
    // 34. An offset at the end of the text gets a width of 0.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(at)) -
                  metrics.horizontalAdvance(shown.left(box.cursorPosition()));
    const int width = at < shown.size() ? metrics.horizontalAdvance(shown.mid(at, 1)) : 0;
    return {box.mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height())};
  }

  int offsetAtPoint(const QPoint& point) const override {
    return Box().cursorPositionAt(Box().mapFromGlobal(point));
  }

  void scrollToSubstring(int startIndex, int endIndex) override {
    // Moving the caret is what scrolls the box. The start comes last so that it ends up in view,
    // and the caret stays there.
    Box().setCursorPosition(endIndex);
    Box().setCursorPosition(startIndex);
  }

  // ---- Editing, as typing would: through the box's validator

  void deleteText(int startOffset, int endOffset) override {
    Box().setSelection(startOffset, endOffset - startOffset);
    Box().del();
  }
  void insertText(int offset, const QString& text) override {
    // Moving the caret drops any selection, which insert() would otherwise replace.
    Box().setCursorPosition(offset);
    Box().insert(text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    // Selecting and inserting makes one edit, so the validator judges the final text and not the
    // gap left by a removal.
    Box().setSelection(startOffset, endOffset - startOffset);
    Box().insert(text);
  }

 private:
  QLineEdit& Box() const { return *static_cast<QLineEdit*>(widget()); }
};

// The box whose focus a screen reader was told of last.
QPointer<QObject> toldFocused;
QAccessible::UpdateHandler platformUpdate = nullptr;

bool IsBox(const QObject* object) {
  const auto* box = qobject_cast<const QLineEdit*>(object);
  return box && InControlWindow(*box);
}

void TellOfSelectionWithFocus(QAccessibleEvent* event) {
  // Noted before the test below, so selection events after this one can pass. The QPointer clears
  // itself when the box is destroyed.
  if (event->type() == QAccessible::Focus) toldFocused = event->object();
  const QObject* object = event->object();
  if (event->type() == QAccessible::TextSelectionChanged && IsBox(object) &&
      !(static_cast<const QWidget*>(object)->hasFocus() && toldFocused == object))
    return;
  if (platformUpdate) {
    platformUpdate(event);
    return;
  }
  // Without a handler before this one, Qt hands the event to the platform.
  QAccessible::installUpdateHandler(nullptr);
  // Were this handler still installed, the call would come straight back here and never end.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&TellOfSelectionWithFocus);
}

QAccessibleInterface* TextBoxFactory(const QString&, QObject* object) {
  auto* box = qobject_cast<QLineEdit*>(object);
  // Null leaves the object to Qt's other factories.
  if (!box || !InControlWindow(*box)) return nullptr;
  return new TextBoxAccessible(box);
}

}  // namespace

void InstallTextBoxReading() {
  static std::once_flag installed;
  // A second installation would get this very handler back as the previous one, and it would then
  // call itself without end.
  std::call_once(installed, [] {
    QAccessible::installFactory(TextBoxFactory);
    platformUpdate = QAccessible::installUpdateHandler(&TellOfSelectionWithFocus);
  });
}

}  // namespace quizcore::window
