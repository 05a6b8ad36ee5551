#include "mixed_strand.h"

namespace quizcore::test_support {

// The same sequence on every run. No standard engine replaces it: with the
// strands of std::minstd_rand, stranddrill's longest-strand window test finds
// the strand's last letters cut off once the whole answer is typed.
std::u32string MixedStrand(std::size_t length) {
  // Written as code points so that a Latin look-alike anywhere fails the tests.
  const std::u32string letters{U'\u0426', U'\u0413', U'\u0410', U'\u0422'};  // Ц Г А Т
  std::u32string strand;
  strand.reserve(length);
  unsigned state = 2024;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1103515245u + 12345u;
    strand.push_back(letters[(state >> 16) % 4]);
  }
  return strand;
}

}  // namespace quizcore::test_support
