#pragma once
// How the screen-reader audit meets each kind of control.
#include <QAccessible>
#include <QString>
#include <optional>

#include "bindings.h"

namespace quizcore::window::checks {

struct ReaderFacts {
  const char* Kind = "widget";  // as the audit names it: "text box"
  QAccessible::Role Role = QAccessible::NoRole;
  std::optional<QString> Caption{};  // what it is read by, for a captioned kind
  bool CaptionMarksKey = false;      // a single '&' of the caption marks a key, unread
  bool OnlyDraws = false;            // stays out of the screen reader's tree
  bool Meaningful = false;           // named in Russian even where no key reaches it
};

ReaderFacts ReaderFactsOf(const Bindings::Kind& control);

}  // namespace quizcore::window::checks
