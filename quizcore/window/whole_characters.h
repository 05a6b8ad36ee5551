#pragma once
// A text box holds whole characters only. Its length limit counts UTF-16
// units, so a paste cut there can end in the first half of a character
// beyond the Basic Multilingual Plane; that half is dropped, so the box and
// its model hold the same text.
#include <QValidator>

namespace quizcore::window {

class WholeCharacters : public QValidator {
 public:
  using QValidator::QValidator;

  // Removes every unpaired surrogate, moving `position` back over those
  // before it; any text is then acceptable.
  State validate(QString& input, int& position) const override;
};

}  // namespace quizcore::window
