/*
 * Hands the formula test's window table to the shared program runner.
 */
#include "application.h"
#include "window.h"

int main(int argc, char* argv[]) {
  return quizcore::window::RunProgram(argc, argv, formulatest::WindowTable);
}
