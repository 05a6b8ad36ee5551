// A program started where no window system can be reached: each says, in
// Russian and English, that it needs a graphical desktop and why, and ends
// with status 1 instead of Qt's abort. Each case runs in a child process of
// its own, with no QApplication made before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "application.h"

namespace quizcore::window {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

struct NoDesktopCase {
  const char* Name;
  const char* Display;         // nullptr: not set
  const char* WaylandDisplay;  // nullptr: not set
  std::vector<std::string> Said;
};

// A display number that no X server of this machine serves (X's numbers stop
// below 59536, where the TCP port would pass 65535).
const char* const kNoServer = ":59535";

const NoDesktopCase kCases[] = {
    {"nothing set, as over ssh",
     nullptr,
     nullptr,
     {"proba: программе нужен графический рабочий стол, а его здесь нет: не заданы ни DISPLAY, ни "
      "WAYLAND_DISPLAY (так бывает при входе по ssh). Запустите её на рабочем столе: из меню или в "
      "терминале рабочего стола.\n",
      "proba: the program needs a graphical desktop, and there is none here: neither DISPLAY nor "
      "WAYLAND_DISPLAY is set (as over ssh). Start it on a desktop: from the menu or in a terminal "
      "there.\n"}},
    {"an X display that no server serves",
     kNoServer,
     "",
     {"proba: программе нужен графический рабочий стол, а дисплей DISPLAY=\":59535\" не "
      "открывается.",
      "proba: the program needs a graphical desktop, and the display DISPLAY=\":59535\" cannot be "
      "opened.",
      "could not connect to display :59535\n"}},
    {"a Wayland display and no X display",
     "",
     "no-such-wayland-display",
     {"а дисплей WAYLAND_DISPLAY=\"no-such-wayland-display\" не открывается.",
      "and the display WAYLAND_DISPLAY=\"no-such-wayland-display\" cannot be opened."}},
};

void SetOrUnset(const char* variable, const char* value) {
  if (value == nullptr) {
    unsetenv(variable);
  } else {
    setenv(variable, value, 1);
  }
}

[[noreturn]] void StartWithout(const NoDesktopCase& c) {
  SetOrUnset("DISPLAY", c.Display);
  SetOrUnset("WAYLAND_DISPLAY", c.WaylandDisplay);
  for (const char* chooser : {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) unsetenv(chooser);
  static char name[] = "proba";
  char* argv[] = {name, nullptr};
  int argc = 1;
  const ProgramIdentity identity{
      .Name = "proba", .Version = "0", .DesktopId = "org.quizsuite.proba"};
  const Table table{.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 2000}};
  std::exit(100 + RunProgram(argc, argv, identity, table));
}

TEST(NoDesktopTest, SaysWhyInBothLanguagesAndEndsWithStatusOne) {
  for (const NoDesktopCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::vector<::testing::Matcher<const std::string&>> said;
    for (const std::string& text : c.Said) said.push_back(HasSubstr(text));
    EXPECT_EXIT(StartWithout(c), ::testing::ExitedWithCode(1),
                AllOf(::testing::AllOfArray(said), Not(HasSubstr("Reinstalling the application"))));
  }
}

}  // namespace
}  // namespace quizcore::window
