// A program whose control table is faulty stops before it looks for a
// desktop, in every build, with a report naming each fault by its row. Run where no
// QApplication was made, in a child process with no display, so that a
// program that went on would end with the desktop's message instead.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "application.h"

namespace quizcore::window {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What the program throws is its report; 3 says it was thrown.
[[noreturn]] void StartWithFaultyTable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    unsetenv(variable);
  }
  static char name[] = "proba";
  char* argv[] = {name, nullptr};
  int argc = 1;
  const LabelRow label{.Name = "Label1",
                       .At = {.Left = 120, .Top = 120, .Width = 1200, .Height = 255},
                       .Caption = U"Проба"};
  const Table table{.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 2000},
                    .Controls = {label, label}};
  try {
    std::exit(100 + RunProgram(argc, argv, {.Name = "proba"}, table));
  } catch (const std::logic_error& fault) {
    std::fputs(fault.what(), stderr);
    std::exit(3);
  }
}

TEST(FaultyTable, StopsTheProgramNamingTheRow) {
  EXPECT_EXIT(StartWithFaultyTable(), ::testing::ExitedWithCode(3),
              AllOf(StartsWith("the control table has problems:\n"),
                    HasSubstr("\n  Label1 is listed twice")));
}

}  // namespace
}  // namespace quizcore::window
