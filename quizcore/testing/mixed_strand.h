#pragma once
// A strand for the tests of the DNA programs: the four nucleotide letters Ц,
// Г, А and Т in an order that does not repeat, the same on every run.
#include <cstddef>
#include <string>

namespace quizcore::test_support {

std::u32string MixedStrand(std::size_t length);

}  // namespace quizcore::test_support
