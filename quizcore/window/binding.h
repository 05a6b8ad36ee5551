#pragma once
// A binding is the one home of what the window layer knows of a control kind:
// it builds the control's widget from its row, shows the model on it, writes
// back what the pupil types, ticks or chooses, states its focus and Tab facts,
// and tells the tests' checks and audits how to meet it. Each kind's binding
// is in <kind>_binding.*; the form window only loops over them.
#include <QAccessible>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace quizcore::window {

class Bindings;
class CaptionLabel;

// How a widget's event reaches its handler: the handler runs, then the window
// shows the model once.
using Delivery = std::function<void(const std::function<void()>& handler)>;

// Where a check of the window hears of a property whose widget differs from
// the model, or from the row's fixed value.
class ShownCheck {
 public:
  virtual void Text(const char* property, const QString& shown, const QString& model) = 0;
  virtual void Flag(const char* property, bool shown, bool model) = 0;
  virtual void Number(const char* property, long long shown, long long model) = 0;
  // A label's caption drawn in lines: the check reads the lines back against
  // `caption`, which they must show broken at blanks only.
  virtual void Lines(const char* property, const CaptionLabel& label, const QString& caption) = 0;

 protected:
  ~ShownCheck() = default;
};

// How the screen-reader audit meets a control's widget.
struct ReaderFacts {
  const char* Kind = "widget";  // as the audit names it: "text box"
  QAccessible::Role Role = QAccessible::NoRole;
  std::optional<QString> Caption{};  // what it is read by, for a captioned kind
  bool CaptionMarksKey = false;      // a single '&' of the caption marks a key, unread
  bool OnlyDraws = false;            // stays out of the screen reader's tree
  bool Meaningful = false;           // named in Russian even where no key reaches it
};

// The measures an audit takes of widgets by their shape; each binding offers
// its widget to the one that fits it, and an audit implements those it takes.
class WidgetMeasures {
 public:
  // `contents` is the style's room for the caption; `what` names it in a fault.
  virtual void Button(const QAbstractButton&, QStyle::SubElement /*contents*/,
                      const char* /*what*/) {}
  virtual void Frame(const QGroupBox&) {}
  virtual void Label(const CaptionLabel&) {}
  virtual void TextBox(const QLineEdit&) {}
  virtual void Picture(const QLabel&) {}

 protected:
  ~WidgetMeasures() = default;
};

class Binding {
 public:
  explicit Binding(std::string name) : name_(std::move(name)) {}
  virtual ~Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  // "Text1(3)": the row's name and index, which the widget bears too.
  const std::string& Name() const { return name_; }

  // Null for a control without a widget: a timer.
  virtual QWidget* Widget() const = 0;

  // Once every control of the window is built: a control that refers to
  // another one by name finds it here.
  virtual void Link(const Bindings& /*all*/) {}

  // Puts the model's values on the widget where they changed.
  virtual void Show() {}

  // ---- Focus and keys

  // The TabIndex of a control the keyboard reaches; none for the others.
  virtual std::optional<int> TabStop() const { return std::nullopt; }

  // Whether the focus may move to it now: visible and enabled.
  virtual bool CanTakeFocus() const;

  // A character typed while it has the focus, as its Windows-1251 code.
  virtual void KeyPress(int /*keyAscii*/) {}

  // Enter, while it has the focus (`focused`) or else as the window's default
  // control; whether it took the key.
  virtual bool Enter(bool /*focused*/) { return false; }

  // Whether Enter clicks it unless another button has the focus.
  virtual bool IsDefault() const { return false; }

  // ---- What the tests read

  // What it shows: a label's or a box's text, a button's or a frame's caption.
  virtual QString Shown() const { return {}; }

  // Every text it puts on the screen or hands to a screen reader.
  virtual std::vector<QString> Texts() const { return {Shown()}; }

  // Tells `check` of every property whose widget, read from the widget
  // itself, differs from the model.
  virtual void CheckShown(ShownCheck& check) const = 0;

  virtual ReaderFacts Reader() const { return {}; }

  virtual void Offer(WidgetMeasures& /*measures*/) const {}

 private:
  std::string name_;
};

// The binding of each row kind; each binding's header names its own.
template <typename R>
struct BindingFor;

}  // namespace quizcore::window
