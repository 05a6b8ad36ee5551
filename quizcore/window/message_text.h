#pragma once
// The captions that one handler wrote for the pupil, read as one message, as
// a sighted pupil reads them off the window: line by line from the top, each
// line from the left; a caption in a titled frame after the frame's title.
#include <QRect>
#include <QString>
#include <vector>

namespace quizcore::window {

struct MessagePart {
  QString Caption;
  QString Frame;  // the title of the frame it stands in; empty for none
  QRect At;       // its box in the window
};

// Captions on one line are read with a blank between them, lines as
// sentences.
QString MessageText(std::vector<MessagePart> parts);

}  // namespace quizcore::window
