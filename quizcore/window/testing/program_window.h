#pragma once
// A program's window as every kind of window test opens it: the program's
// Form1, its table bound to that form, and the window built from the table.
// The window tests' fixture, the monkey and the audits all hold it, and so do
// the layer's own tests, with a form and table of their own.
#include <QWidget>
#include <memory>
#include <string>

#include "form_window.h"
#include "table.h"

namespace quizcore::window::checks {

// A window that something holds, whatever program it is of: the monkey opens
// one after another through this.
class HeldWindow {
 public:
  virtual ~HeldWindow() = default;
  virtual FormWindow& Window() = 0;
};

// `WindowTable(Form1&)` is found in the program's namespace.
template <typename Form1>
class ProgramWindow : public HeldWindow {
 public:
  // The table of the form as it stands now, for a test to change before the
  // window is built from it.
  Table& ReadTable() {
    table_ = WindowTable(form_);
    return table_;
  }

  // The window of the table, not shown yet.
  FormWindow& BuildWindow() {
    window_.reset();
    window_ = std::make_unique<FormWindow>(table_);
    return *window_;
  }

  FormWindow& Build() {
    ReadTable();
    return BuildWindow();
  }

  FormWindow& Window() override { return *window_; }

  // The one place where a test reads a control as the Qt class it knows it by.
  template <typename Widget = QWidget>
  Widget* Get(const std::string& name, int index = -1) const {
    return qobject_cast<Widget*>(window_->Widget(name, index));
  }

  Form1 form_;
  Table table_;
  std::unique_ptr<FormWindow> window_;
};

}  // namespace quizcore::window::checks
