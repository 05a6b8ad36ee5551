#pragma once
// A binding is the one home of what the window layer knows of a control kind:
// it checks its row, builds the control's widget from it, shows the model on
// it, writes back what the pupil types, ticks or chooses, and states its
// focus and Tab facts. Each kind's binding is in <kind>_binding.*; the form
// window only loops over them.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "table.h"

namespace quizcore::window {

class RowProblems;

// How a widget's event reaches its handler: the handler runs, then the window
// shows the model once.
using Delivery = std::function<void(const std::function<void()>& handler)>;

class Binding;

// The controls of one window, where a control that refers to another one by
// name finds it.
class ControlLookup {
 public:
  // By the control's name, "Text1(3)"; null if none.
  virtual Binding* Find(const std::string& name) const = 0;

  // In stored order.
  virtual const std::vector<Binding*>& All() const = 0;

 protected:
  ~ControlLookup() = default;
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
  virtual void Link(const ControlLookup& /*all*/) {}

  // Puts the model's values on the widget where they changed.
  virtual void ShowModel() {}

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

 private:
  std::string name_;
};

// The binding of each row kind; each binding's header names its own, and
// each binding checks its own rows with a static Check(const R&, RowProblems&).
template <typename R>
struct BindingFor;

}  // namespace quizcore::window
