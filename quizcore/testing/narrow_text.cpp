/*
 * Writes exactly one byte per character, so positions in the result match positions in the text.
 */
#include "narrow_text.h"

namespace quizcore::test_support {

std::string Narrow(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace quizcore::test_support
