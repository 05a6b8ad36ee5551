// What window tests read a program's window by, on a small window of its
// own: the Tab cycle, its stops in TabIndex order whatever order the table
// lists them in, heard by their accessible names, the other way round with
// Shift+Tab, and a walk whose focus never comes back ends.
#include "window_probe.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>
#include <vector>

#include "form_window_test.h"

namespace quizcore::window {
namespace {

using checks::ReversedCycle;
using checks::TabCycle;
using Cycle = std::vector<QString>;

struct StopsForm {
  quizcore::TextBox Answer;
  quizcore::TextBox Hidden{.Visible = false};
  quizcore::CommandButton Go;
  quizcore::CommandButton Off{.Enabled = false};
  quizcore::CheckBox Tick;
};

// Listed in another order than their TabIndexes; a label, a hidden box and a
// disabled button are no stops.
// clang-format off
Table WindowTable(StopsForm& f) {
  return Table{
      .Window = {.Caption = U"Проба", .ClientWidth = 6000, .ClientHeight = 2400},
      .Controls = {
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 1200, .Width = 1200, .Height = 375},
                           .Caption = U"Дальше", .TabIndex = 4, .Model = &f.Go,
                           .OnClick = [&f] { f.Off.Enabled = true; }},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 120, .Width = 1200, .Height = 255},
                   .Caption = U"Ответ:", .TabIndex = 0},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 1440, .Top = 1200, .Width = 1200, .Height = 375},
                           .Caption = U"Выключена", .TabIndex = 1, .Model = &f.Off},
          TextBoxRow{.Name = "Text2", .At = {.Left = 1440, .Top = 600, .Width = 1200, .Height = 285},
                     .TabIndex = 3, .Model = &f.Hidden, .AccessibleName = U"Скрытое"},
          CheckBoxRow{.Name = "Check1", .At = {.Left = 2760, .Top = 600, .Width = 1200, .Height = 255},
                      .Caption = U"Флажок", .TabIndex = 5, .Model = &f.Tick},
          TextBoxRow{.Name = "Text1", .At = {.Left = 120, .Top = 600, .Width = 1200, .Height = 285},
                     .TabIndex = 2, .Model = &f.Answer, .NamedBy = "Label1"},
      }};
}
// clang-format on

class ProbedWindow : public checks::FormWindowTest<StopsForm> {};

TEST_F(ProbedWindow, TabCycleHearsTheStopsInTabIndexOrderBothWays) {
  const Cycle stops = {"Ответ:", "Дальше", "Флажок"};
  EXPECT_EQ(TabCycle(*window_), stops);
  EXPECT_EQ(TabCycle(*window_, false), (Cycle{"Ответ:", "Флажок", "Дальше"}));
  EXPECT_EQ(ReversedCycle(stops), (Cycle{"Ответ:", "Флажок", "Дальше"}));

  // From any stop, round to it again.
  Get("Check1")->setFocus();
  EXPECT_EQ(TabCycle(*window_), (Cycle{"Флажок", "Ответ:", "Дальше"}));

  // A button a handler enables joins the cycle in its place.
  Get<QPushButton>("Command1")->click();
  Get("Text1")->setFocus();
  EXPECT_EQ(TabCycle(*window_), (Cycle{"Ответ:", "Дальше", "Флажок", "Выключена"}));
}

TEST_F(ProbedWindow, TabCycleEndsWhenTheFocusNeverComesBack) {
  Get("Label1")->setFocus();  // no stop, so Tab leaves it for good
  const Cycle heard = TabCycle(*window_);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "Ответ:");
  EXPECT_EQ(heard.back(), "(the focus never came back)");
}

}  // namespace
}  // namespace quizcore::window
