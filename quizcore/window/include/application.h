#pragma once
// Starting a program: the application, the user's decimal separator, the
// window built from the program's table.
#include "table.h"

namespace quizcore::window {

// Hands the user's locale separator to the values module. Call once, after
// the QApplication exists.
void PrepareApplication();

// Shows the window and runs until it is closed; gives the exit status. A
// debug build first checks the table and stops at its first fault.
int RunProgram(int& argc, char** argv, const Table& table);

// A program's main: its Form1 lives as long as its window.
template <typename Form1>
int RunProgram(int& argc, char** argv, Table (*windowTable)(Form1&)) {
  Form1 form;
  return RunProgram(argc, argv, windowTable(form));
}

}  // namespace quizcore::window
