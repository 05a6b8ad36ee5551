// What a screen reader hears of a window beyond its controls' names: the
// messages a handler writes for the pupil, said once as they appear; a box
// described by the labels that hold its task; a box's text as one run.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "announcer.h"
#include "form_window.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

struct ListeningForm {
  quizcore::Label Verdict;            // a message
  quizcore::Label Total{U"", false};  // a message, shown by the handler
  quizcore::Label Task{U"2 + 3"};     // a message that describes the box
  quizcore::Label Clock{U"5"};        // no message
  quizcore::Label Length;             // a message in a titled frame
  quizcore::TextBox Answer;
  quizcore::OptionButton Choice;
  quizcore::TextBox Other;
  quizcore::CommandButton Check;
  quizcore::CommandButton Again;
  std::function<void(ListeningForm&)> OnCheck = [](ListeningForm&) {};
};

// clang-format off
Table ListeningTable(ListeningForm& f) {
  return Table{
      .Window = {.Caption = U"Слух", .ClientWidth = 6000, .ClientHeight = 4000,
                 .Border = BorderStyle::FixedSingle, .MaxButton = false, .MinButton = false},
      .Controls = {
          // Listed from the bottom up: messages are read as the window shows them.
          LabelRow{.Name = "Label5", .At = {.Left = 2000, .Top = 3000, .Width = 1500, .Height = 255},
                   .TabIndex = 10, .Model = &f.Total, .Message = true},
          LabelRow{.Name = "Label4", .At = {.Left = 120, .Top = 3000, .Width = 1800, .Height = 255},
                   .TabIndex = 9, .Model = &f.Verdict, .Message = true},
          LabelRow{.Name = "Label3", .At = {.Left = 120, .Top = 2600, .Width = 1800, .Height = 255},
                   .TabIndex = 8, .Model = &f.Clock},
          FrameRow{.Name = "Frame1", .At = {.Left = 120, .Top = 1800, .Width = 4000, .Height = 700},
                   .Caption = U"&Измерения", .TabIndex = 6},
          LabelRow{.Name = "Label2", .Container = "Frame1",
                   .At = {.Left = 120, .Top = 300, .Width = 3000, .Height = 255},
                   .TabIndex = 7, .Model = &f.Length, .Message = true},
          OptionButtonRow{.Name = "Option1", .Container = "Frame1",
                          .At = {.Left = 3200, .Top = 300, .Width = 700, .Height = 255},
                          .Caption = U"&Да", .TabIndex = 11, .Model = &f.Choice},
          LabelRow{.Name = "Label6", .At = {.Left = 120, .Top = 120, .Width = 1500, .Height = 255},
                   .Caption = U"Сумма", .TabIndex = 0},
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 480, .Width = 1500, .Height = 255},
                   .TabIndex = 1, .Model = &f.Task, .Message = true},
          TextBoxRow{.Name = "Text1", .At = {.Left = 1800, .Top = 480, .Width = 1500, .Height = 285},
                     .TabIndex = 2, .Model = &f.Answer, .NamedBy = "Label6",
                     .DescribedBy = {"Label1"}},
          TextBoxRow{.Name = "Text2", .At = {.Left = 1800, .Top = 900, .Width = 1500, .Height = 285},
                     .TabIndex = 3, .Model = &f.Other, .AccessibleName = U"Другое"},
          CommandButtonRow{.Name = "Command1", .At = {.Left = 120, .Top = 1300, .Width = 1200, .Height = 375},
                           .Caption = U"Проверка", .TabIndex = 4, .Model = &f.Check,
                           .OnClick = [&f] { f.OnCheck(f); }},
          CommandButtonRow{.Name = "Command2", .At = {.Left = 1400, .Top = 1300, .Width = 1200, .Height = 375},
                           .Caption = U"Заново", .TabIndex = 5, .Model = &f.Again,
                           .OnClick = [&f] { f.Task.Caption = U"4 + 1"; }},
      }};
}
// clang-format on

class Listening : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<FormWindow>(ListeningTable(form_));
    ASSERT_TRUE(checks::ShowActive(*window_));
    counted_ = window_->Messages().Count();
  }

  template <typename W = QWidget>
  W* Get(const std::string& name) {
    return qobject_cast<W*>(window_->Widget(name));
  }

  // The messages said since the last look: all but the last are only counted.
  std::vector<QString> Said() {
    const Announcer& said = window_->Messages();
    std::vector<QString> heard(std::max(said.Count() - counted_, 0), QStringLiteral("..."));
    if (!heard.empty()) heard.back() = said.Said();
    counted_ = said.Count();
    return heard;
  }

  // What is heard when "Проверка" runs `handler`.
  std::vector<QString> HeardOnCheck(std::function<void(ListeningForm&)> handler) {
    form_.OnCheck = std::move(handler);
    Get<QPushButton>("Command1")->click();
    return Said();
  }

  int counted_ = 0;
  ListeningForm form_;
  std::unique_ptr<FormWindow> window_;
};

using Heard = std::vector<QString>;

TEST_F(Listening, WhatTheHandlerWritesForThePupilIsSaidOnceTogetherInReadingOrder) {
  struct Case {
    const char* what;
    std::function<void(ListeningForm&)> handler;
    Heard heard;
  };
  const std::vector<Case> cases = {
      {"a verdict", [](ListeningForm& f) { f.Verdict.Caption = U"Неверно"; }, {"Неверно"}},
      {"the same verdict again is no news",
       [](ListeningForm& f) { f.Verdict.Caption = U"Неверно"; },
       {}},
      {"a caption that is no message", [](ListeningForm& f) { f.Clock.Caption = U"4"; }, {}},
      {"an emptied message", [](ListeningForm& f) { f.Verdict.Caption.clear(); }, {}},
      {"two at once, the lower right one written first",
       [](ListeningForm& f) {
         f.Total = {U"60 %", true};
         f.Verdict.Caption = U"Ваш результат :";
       },
       {"Ваш результат : 60 %"}},
      {"a message hidden", [](ListeningForm& f) { f.Total.Visible = false; }, {}},
      {"and shown again", [](ListeningForm& f) { f.Total.Visible = true; }, {"60 %"}},
      {"a message in a frame, after the frame's title",
       [](ListeningForm& f) { f.Length.Caption = U"D=6,8 Анкстрем"; },
       {"Измерения: D=6,8 Анкстрем"}},
      {"lines as sentences",
       [](ListeningForm& f) {
         f.Task.Caption = U"1 + 1";
         f.Verdict.Caption = U"Верно";
       },
       {"1 + 1. Верно"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HeardOnCheck(c.handler), c.heard);
  }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Orca 43 speaks a notification shown anew, by its name.
  QAccessibleInterface* notice =
      QAccessible::queryAccessibleInterface(window_->findChild<QObject*>("Notice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(notice->text(QAccessible::Name), "1 + 1. Верно");
  EXPECT_EQ(notice->parent()->object(), window_.get());
#endif
}

TEST_F(Listening, MessagesLeaveTheFocusWhereItIsAndTheOpeningCaptionsUnsaid) {
  // The task the window opens with is read with its box, not said.
  EXPECT_EQ(Said(), Heard{});
  QWidget* again = Get("Command2");
  again->setFocus();
  static_cast<QPushButton*>(again)->click();
  EXPECT_EQ(Said(), Heard{"4 + 1"});
  EXPECT_EQ(QApplication::focusWidget(), again);
}

TEST_F(Listening, ACaptionReadWithTheBoxThatTakesTheFocusIsNotSaidAgain) {
  // A new task while the pupil stays in its box is said.
  EXPECT_EQ(HeardOnCheck([](ListeningForm& f) { f.Task.Caption = U"9 + 9"; }), Heard{"9 + 9"});
  // One that the focus moves to with its box is read there.
  Get("Command1")->setFocus();
  EXPECT_EQ(HeardOnCheck([](ListeningForm& f) {
              f.Task.Caption = U"7 + 8";
              f.Verdict.Caption = U"Неверно";
              f.Answer.SetFocus();
            }),
            Heard{"Неверно"});
  EXPECT_EQ(QApplication::focusWidget(), Get("Text1"));
}

TEST_F(Listening, ABoxIsDescribedByItsTaskAsItStandsAndRelatedToItsLabels) {
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Get("Text1"));
  QAccessibleInterface* name = QAccessible::queryAccessibleInterface(Get("Label6"));
  QAccessibleInterface* task = QAccessible::queryAccessibleInterface(Get("Label1"));
  EXPECT_EQ(box->text(QAccessible::Name), "Сумма");
  EXPECT_EQ(box->text(QAccessible::Description), "2 + 3");
  Get<QPushButton>("Command2")->click();
  EXPECT_EQ(box->text(QAccessible::Description), "4 + 1");
  // A box without a task is described by nothing.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Get("Text2"))->text(QAccessible::Description),
            "");

  const auto related = [](QAccessibleInterface* from, QAccessible::Relation relation) {
    std::vector<QAccessibleInterface*> found;
    for (const auto& [other, how] : from->relations(relation)) found.push_back(other);
    return found;
  };
  EXPECT_EQ(related(box, QAccessible::Label), std::vector{name});
  EXPECT_EQ(related(name, QAccessible::Labelled), std::vector{box});
  EXPECT_EQ(related(task, QAccessible::Labelled), std::vector<QAccessibleInterface*>{});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  EXPECT_EQ(related(box, QAccessible::DescriptionFor), std::vector{task});
  EXPECT_EQ(related(task, QAccessible::Described), std::vector{box});
#endif
}

TEST_F(Listening, ABoxReportsItsWholeTextAsOneRun) {
  auto* box = Get<QLineEdit>("Text1");
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
  ASSERT_NE(text, nullptr);
  struct Case {
    QString text;
    int offset;
  };
  for (const Case& c : std::vector<Case>{{"ТТАЦТЦТАТЦ", 0},
                                         {"ТТАЦТЦТАТЦ", 4},
                                         {"ТТАЦТЦТАТЦ", 9},
                                         {"ТТАЦТЦТАТЦ", 10},
                                         {"30", 2},
                                         {"", 0}}) {
    SCOPED_TRACE(c.text.toStdString() + " at " + std::to_string(c.offset));
    box->setText(c.text);
    int start = -1;
    int end = -1;
    text->attributes(c.offset, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, c.text.size());
    EXPECT_EQ(text->text(0, text->characterCount()), c.text);
  }
  // What a screen reader types goes through the box's own checks to the model.
  box->setFocus();
  auto* editable = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
  box->setText("30");
  editable->insertText(2, "5");
  editable->deleteText(0, 1);
  EXPECT_EQ(box->text(), "05");
  EXPECT_EQ(form_.Answer.Text, U"05");
  box->setSelection(0, 2);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
}

// A frame's title is read as the focus enters it; the controls in it do not
// call it their label, which a screen reader would read again.
TEST_F(Listening, AFrameIsNoLabelOfTheControlsInIt) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(Get("Frame1"));
  EXPECT_EQ(frame->text(QAccessible::Name), "Измерения");
  for (const char* name : {"Option1", "Label2"}) {
    SCOPED_TRACE(name);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Get(name));
    EXPECT_EQ(control->parent()->object(), Get("Frame1"));
    EXPECT_TRUE(control->relations(QAccessible::Label).isEmpty());
  }
  // The option button reads otherwise as Qt reads one.
  QAccessibleInterface* option = QAccessible::queryAccessibleInterface(Get("Option1"));
  EXPECT_EQ(option->role(), QAccessible::RadioButton);
  EXPECT_EQ(option->text(QAccessible::Name), "Да");
  EXPECT_FALSE(option->state().checked);
  option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(option->state().checked);
  EXPECT_TRUE(form_.Choice.Value);
}

}  // namespace
}  // namespace quizcore::window
