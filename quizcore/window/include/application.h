#pragma once
// Starting a program: the application, the user's decimal separator, Qt's
// own texts in Russian, the window built from the program's table.
#include <string>

#include "table.h"

namespace quizcore::window {

// What the desktop knows a program by: the task bar and the window switcher
// show its icon and the menu's name through the desktop id.
struct ProgramIdentity {
  std::string Name{};  // the executable's name, UTF-8
  std::string Version{};
  std::string DesktopId{};  // "org.quizsuite.dnabuilder", the desktop entry's name
  std::string Icon{};       // a Qt resource folder of the icon's pictures, one per size
};

// Hands the user's locale separator to the values module, makes the windows'
// font the application's and gives Qt's own texts in Russian. Call once,
// after the QApplication exists.
void PrepareApplication();

// Shows the window and runs until it is closed; gives the exit status. First
// checks the table, and throws std::logic_error listing its problems if it
// has any.
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity, const Table& table);

// A program's main: its Form1 lives as long as its window.
template <typename Form1>
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               Table (*windowTable)(Form1&)) {
  Form1 form;
  return RunProgram(argc, argv, identity, windowTable(form));
}

}  // namespace quizcore::window
