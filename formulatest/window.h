#pragma once
// The formula test's window: seven questions with raised exponents, their
// answer boxes and marks, the clock line, the result line and "Ввод".
#include "form.h"
#include "table.h"

namespace formulatest {

quizcore::window::Table WindowTable(Form1& form);

}  // namespace formulatest
