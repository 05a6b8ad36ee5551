#pragma once
// Starting a program: the application, the user's decimal separator, the
// window built from the program's table.
#include "table.h"

namespace quizcore::window {

// Hands the user's locale separator to the values module. Call once, after
// the QApplication exists.
void PrepareApplication();

// Shows the window and runs until it is closed; gives the exit status.
int RunProgram(int& argc, char** argv, const Table& table);

}  // namespace quizcore::window
