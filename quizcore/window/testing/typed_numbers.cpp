/*
 * Holds one shared table of awkward inputs for number boxes, each paired with a name that a test
 * can look up or print.
 */
#include "typed_numbers.h"

#include <QStringLiteral>

namespace quizcore::window::checks {

const std::vector<TypedNumber>& StrangeNumberTexts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The long entries join 9999 zeros with one other digit, giving exactly ten thousand characters.
  static const std::vector<TypedNumber> texts = {
      {"empty", QString()},
      {"zero", QStringLiteral("0")},
      {"negative", QStringLiteral("-3")},
      {"fraction", QStringLiteral("0,5")},
      {"fraction with a point", QStringLiteral("0.5")},
      {"overflow", QStringLiteral("1e400")},
      {"negative overflow", QStringLiteral("-1e400")},
      {"underflow", QStringLiteral("1e-400")},
      {"nan", QStringLiteral("nan")},
      {"inf", QStringLiteral("inf")},
      {"negative inf", QStringLiteral("-inf")},
      {"ten thousand digits", QStringLiteral("1") + QString(9999, u'0')},
      {"ten thousand digits reading 5", QString(9999, u'0') + QStringLiteral("5")},
      {"blanks and tabs around", QStringLiteral(" \t 5\t  ")},
      {"huge", QStringLiteral("1e300")},
      {"number and a word", QStringLiteral("5 минут")},
  };
  return texts;
}

}  // namespace quizcore::window::checks
