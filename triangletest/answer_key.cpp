#include "answer_key.h"

#include <algorithm>

#include "values.h"

namespace triangletest {
namespace {

std::u32string WithDecimalComma(std::u32string text) {
  std::replace(text.begin(), text.end(), U'.', U',');
  return text;
}

}  // namespace

std::array<KeyEntry, kAnswerCount> AnswerKey() {
  using namespace std::string_literals;
  return {
      45.0,     // 0: problem 1, angle B
      1.0,      // 1: problem 1, tg A
      U"1.5"s,  // 2: problem 2, the leg CB in cm
      3.0,      // 3: cos A = √3/2, under the radical
      2.0,      // 4: cos A, denominator
      U"0.5"s,  // 5: sin A
      3.0,      // 6: tg A = √3/3, under the radical
      3.0,      // 7: tg A, denominator
      3.0,      // 8: ctg A = √3, under the radical
      3.0,      // 9: sin B = √3/2, under the radical
      2.0,      // 10: sin B, denominator
      U"0.5"s,  // 11: cos B
      3.0,      // 12: ctg B = √3/3, under the radical
      3.0,      // 13: ctg B, denominator
      3.0,      // 14: tg B = √3, under the radical
  };
}

bool Matches(const std::u32string& typed, const KeyEntry& entry) {
  if (const double* number = std::get_if<double>(&entry)) {
    return typed == quizcore::PlainText(*number);
  }
  const auto& text = std::get<std::u32string>(entry);
  return typed == text || typed == WithDecimalComma(text);
}

}  // namespace triangletest
