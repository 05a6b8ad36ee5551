// Lines are drawing: a screen reader meets them as unnamed separators, also
// inside a frame whose caption a plain widget would borrow.
#include <gtest/gtest.h>

#include <QGroupBox>

#include "form_window.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

// Opens a form with a slanted line inside a captioned frame and a level one directly on the form,
// then compares the accessible role and name of each.
TEST(LineAccessibility, LinesAreUnnamedSeparatorsOnTheFormAndInAFrame) {
  // The table holds this model's address, so it is declared before the window and outlives it.
  quizcore::Frame frame;
  const Table table{
      .Window = {.Caption = U"Линии", .ClientWidth = 4500, .ClientHeight = 3600},
      .Controls = {
          FrameRow{.Name = "Frame1",
                   .At = {.Left = 120, .Top = 120, .Width = 3000, .Height = 1500},
                   .Caption = U"Задача",
                   .TabIndex = 0,
                   .Model = &frame},
          LineRow{
              .Name = "Line1", .Container = "Frame1", .X1 = 240, .Y1 = 600, .X2 = 960, .Y2 = 240},
          LineRow{.Name = "Line2", .X1 = 240, .Y1 = 3000, .X2 = 2400, .Y2 = 3000},
      }};
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));
  for (const char* name : {"Line1", "Line2"}) {
    SCOPED_TRACE(name);
    QWidget* line = window.Widget(name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(checks::AccessibleRole(*line), QAccessible::Separator);
    // A null QString equals an empty one, so either passes.
    EXPECT_EQ(checks::AccessibleName(*line), QString());
  }
  // The frame does have a name, so Line1's empty one is not for want of a caption to borrow.
  EXPECT_EQ(checks::AccessibleName(*window.Widget("Frame1")), QStringLiteral("Задача"));
}

}  // namespace
}  // namespace quizcore::window
