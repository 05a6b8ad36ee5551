#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QtGlobal>
#include <mutex>

namespace quizcore::window {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

constexpr char kNotice[] = "quizNotice";

// A notification that stands in the window, named by the message; it has no
// place on the screen.
class NoticeAccessible : public QAccessibleObject {
 public:
  explicit NoticeAccessible(QObject* notice) : QAccessibleObject(notice) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? object()->property(kNotice).toString() : QString();
  }
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
  if (!object || !object->property(kNotice).isValid()) return nullptr;
  return new NoticeAccessible(object);
}

QObject* MakeNotice(QWidget& window) {
  // The factory answers before Qt's own only when installed after them, that
  // is once the application exists, as it does before any window.
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(NoticeFactory); });
  auto* notice = new QObject(&window);
  notice->setObjectName(QStringLiteral("Notice"));
  notice->setProperty(kNotice, QString());
  return notice;
}

#endif

}  // namespace

Announcer::Announcer(QWidget& window) : window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  notice_ = MakeNotice(window_);
#endif
}

void Announcer::Announce(const QString& message) {
  ++count_;
  said_ = message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&window_, message);
  QAccessible::updateAccessibility(&announcement);
#else
  // Shown anew each time, so that the same message is heard again.
  notice_->setProperty(kNotice, message);
  QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace quizcore::window
