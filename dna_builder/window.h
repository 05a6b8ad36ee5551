#pragma once
// The strand builder's window: three framed panels and a row of six buttons.
#include "form.h"
#include "table.h"

namespace dna_builder {

quizcore::window::Table WindowTable(Form1& form);

}  // namespace dna_builder
