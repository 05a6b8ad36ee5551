#pragma once
// Says a message to a screen reader once, as it appears, the focus staying
// where it is. Screen readers ignore a label whose text changes away from the
// focus; what they do present differs with the toolkit: from Qt 6.8 on an
// announcement event, which AT-SPI carries to Orca (45.2 and later), and
// before that a notification shown anew each time, which Orca 43 speaks by
// its name. The notification is no widget: nothing on the screen, in the Tab
// order or among the window's controls changes for it.
#include <QObject>
#include <QString>
#include <QWidget>

namespace quizcore::window {

class Announcer {
 public:
  // `window` is where the message is said from.
  explicit Announcer(QWidget& window);

  void Announce(const QString& message);

  // How many messages were said, and the last one, as the screen reader was
  // handed it.
  int Count() const { return count_; }
  const QString& Said() const { return said_; }

 private:
  QWidget& window_;
  QObject* notice_ = nullptr;  // the notification, where the toolkit needs one
  int count_ = 0;
  QString said_;
};

}  // namespace quizcore::window
