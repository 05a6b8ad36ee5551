#pragma once
// The fixture of every window test, a program's or the layer's own on a
// table of its own: the window, its table checked first, shown as a pupil
// finds it, with the decimal separator set for the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "decimal_separator_scope.h"
#include "form_window.h"
#include "program_window.h"
#include "table_check.h"
#include "window_probe.h"

namespace quizcore::window::checks {

// `WindowTable(Form1&)` is found in the program's namespace.
template <typename Form1>
class FormWindowTest : public ::testing::Test, public ProgramWindow<Form1> {
 public:
  using ProgramWindow<Form1>::form_;
  using ProgramWindow<Form1>::window_;
  using ProgramWindow<Form1>::Get;

  void SetUp() override { Open(); }

  // A fixture that must prepare the form first overrides SetUp and calls this.
  void Open() {
    Table& table = this->ReadTable();
    ASSERT_EQ(TableProblems(table), std::vector<std::string>{});
    EditTable(table);
    ASSERT_TRUE(ShowActive(this->BuildWindow()));
  }

  // A fresh form and its window, for a test that runs several cases.
  void Reopen() {
    window_.reset();
    form_ = Form1();
    Open();
  }

  // Where a test wraps a handler, for instance to count its calls.
  virtual void EditTable(Table&) {}

  // What the control shows: a label's or a box's text, a button's caption.
  QString Shown(const std::string& name, int index = -1) const {
    return checks::Shown(*window_, name, index);
  }

  void Click(const std::string& name, int index = -1) {
    QWidget* widget = window_->Widget(name, index);
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  // Typed into the focused control, one key per character.
  void Type(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    TypeText(*focused, text);
  }

  // Replaces the box's text as a pupil does: click into it, select all, type.
  void TypeInto(const std::string& box, int index, const QString& text) {
    Click(box, index);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
  }

  // A key on the focused control, or on the window when nothing has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window_.get(), key, modifiers);
  }

  void Tick(const std::string& timer, int times = 1) {
    for (int i = 0; i < times; ++i) window_->Tick(timer);
  }

  quizcore::test_support::DecimalSeparatorScope separator_{U','};
};

}  // namespace quizcore::window::checks
