#include "random_text.h"

#include <array>
#include <string_view>

#include "qt_text.h"

namespace quizcore::window::checks {
namespace {

using namespace std::string_view_literals;

// A run of code points to draw from: [first, first + count).
struct Block {
  char32_t first;
  char32_t count;
};

constexpr std::u32string_view kLatin = U"abcdefghijklmopqrstuvwxyzABCDEFGHIJKLMOPQRSTUVWXYZ"sv;
constexpr std::u32string_view kSigns = U"0123456789 +-*/=,.^()!?;:\"'%\t"sv;
// NUL first: the literal's length must not stop at it.
constexpr std::u32string_view kControls =
    U"\u0000\u0001\u0007\u0008\u000a\u000d\u001b\u007f\u0085\u00a0\u200b\u200e\u200f\u202a"
    U"\u202b\u202e\u2066\u2067\u2069\u2028\u2029\ufeff\ufffd"sv;

constexpr std::array<Block, 7> kBlocks = {{
    {0x0410, 64},   // Cyrillic А..я
    {0x05D0, 27},   // Hebrew letters
    {0x0621, 42},   // Arabic letters
    {0x0300, 112},  // combining diacritical marks
    {0x1F600, 80},  // emoji
    {0x1D400, 52},  // mathematical letters
    {0x20000, 64},  // CJK beyond the BMP
}};

char32_t Pick(std::mt19937& random, std::u32string_view from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

char32_t Pick(std::mt19937& random, const Block& block) {
  return block.first + std::uniform_int_distribution<char32_t>(0, block.count - 1)(random);
}

// Kinds 0 and 1 are Latin, 2 signs, 3 controls, then one per block, Cyrillic
// twice as often as the others.
constexpr int kKinds = 4 + 1 + static_cast<int>(kBlocks.size());

char32_t PickOfKind(std::mt19937& random, int kind) {
  switch (kind) {
    case 0:
    case 1:
      return Pick(random, kLatin);
    case 2:
      return Pick(random, kSigns);
    case 3:
      return Pick(random, kControls);
    case 4:
      return Pick(random, kBlocks[0]);
    default:
      return Pick(random, kBlocks[static_cast<std::size_t>(kind - 5)]);
  }
}

}  // namespace

QString RandomText(std::mt19937& random, std::size_t length) {
  std::u32string text;
  text.reserve(length);
  // Runs of one kind, as pasted text has them: words, not a character soup.
  std::uniform_int_distribution<int> kind(0, kKinds - 1);
  std::uniform_int_distribution<std::size_t> run(1, 12);
  while (text.size() < length) {
    const int k = kind(random);
    for (std::size_t n = run(random); n > 0 && text.size() < length; --n) {
      text.push_back(PickOfKind(random, k));
    }
  }
  return ToQString(text);
}

}  // namespace quizcore::window::checks
