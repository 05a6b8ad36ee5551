#include "message_text.h"

#include <algorithm>

namespace quizcore::window {
namespace {

// Two boxes stand on one line when each one's middle lies within the other's
// height, whatever their fonts.
bool OnOneLine(const QRect& a, const QRect& b) {
  const int middleA = a.center().y();
  const int middleB = b.center().y();
  return middleA >= b.top() && middleA <= b.bottom() && middleB >= a.top() && middleB <= a.bottom();
}

bool EndsSentence(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() || QStringLiteral(".!?:").contains(trimmed.back());
}

}  // namespace

QString MessageText(std::vector<MessagePart> parts) {
  std::stable_sort(parts.begin(), parts.end(), [](const MessagePart& a, const MessagePart& b) {
    return a.At.top() < b.At.top();
  });
  // Lines from the top; within a line, from the left.
  std::vector<std::vector<MessagePart>> lines;
  for (MessagePart& part : parts) {
    if (lines.empty() || !OnOneLine(lines.back().front().At, part.At)) lines.emplace_back();
    lines.back().push_back(std::move(part));
  }
  QString text;
  QString frame;  // the title of the frame read last
  for (std::vector<MessagePart>& line : lines) {
    std::stable_sort(line.begin(), line.end(), [](const MessagePart& a, const MessagePart& b) {
      return a.At.left() < b.At.left();
    });
    if (!text.isEmpty()) text += EndsSentence(text) ? QStringLiteral(" ") : QStringLiteral(". ");
    for (std::size_t i = 0; i < line.size(); ++i) {
      const MessagePart& part = line[i];
      if (i > 0) text += QLatin1Char(' ');
      if (!part.Frame.isEmpty() && part.Frame != frame) {
        text += part.Frame + QStringLiteral(": ");
      }
      frame = part.Frame;
      text += part.Caption.trimmed();
    }
  }
  return text;
}

}  // namespace quizcore::window
