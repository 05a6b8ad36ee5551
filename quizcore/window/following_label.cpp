#include "following_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <cstddef>
#include <functional>

#include "qt_text.h"

namespace quizcore::window {
namespace {

// Characters, not UTF-16 units, before a position of the box's text.
std::size_t CharactersBefore(const QString& text, int position) {
  std::size_t characters = 0;
  for (int i = 0; i < position && i < text.size(); ++i) {
    if (!text[i].isLowSurrogate()) ++characters;
  }
  return characters;
}

int Advance(const QFontMetrics& metrics, char32_t character) {
  return metrics.horizontalAdvance(ToQString(std::u32string(1, character)));
}

// The first character to show so that the one at `cursor` is shown whole, a
// line of `used` pixels being shown whole where `fits`: `first` itself when it
// is, else the start that puts it at the far edge.
// A cursor after the caption's end, as when the whole answer is typed, keeps
// the caption's last character in sight, unless the box shows only what runs
// past the caption.
std::size_t StartShowing(const std::u32string& caption, std::size_t first, std::size_t cursor,
                         const QFontMetrics& metrics, const std::function<bool(int)>& fits) {
  if (cursor >= caption.size()) {
    if (first >= caption.size()) return first;
    cursor = caption.size() - 1;
  }
  if (cursor < first) return cursor;
  int used = 0;
  for (std::size_t i = first; i <= cursor; ++i) {
    used += Advance(metrics, caption[i]);
    if (!fits(used)) break;
  }
  if (fits(used)) return first;
  std::size_t start = cursor;
  used = Advance(metrics, caption[cursor]);
  while (start > 0 && fits(used + Advance(metrics, caption[start - 1]))) {
    used += Advance(metrics, caption[--start]);
  }
  return start;
}

// The box scrolls its text only when it paints, so the label follows after
// each paint of the box, once the event loop is free again.
class Follower : public QObject {
 public:
  Follower(CaptionLabel& label, QLineEdit& box) : QObject(&label), label_(&label), box_(&box) {
    box.installEventFilter(this);
    label.ShowFrom(0);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      QMetaObject::invokeMethod(
          this, [this] { Follow(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Follow() {
    queued_ = false;
    if (!box_) return;
    const QString text = box_->text();
    const std::size_t first =
        CharactersBefore(text, box_->cursorPositionAt(QPoint(0, box_->height() / 2)));
    const std::size_t cursor = CharactersBefore(text, box_->cursorPosition());
    const QRect room = label_->contentsRect();
    const auto fits = [&](int used) {
      const double left = LineLeft(*label_, used);
      return left >= room.left() && left + used <= room.left() + room.width();
    };
    label_->ShowFrom(StartShowing(label_->Caption(), first, cursor, label_->fontMetrics(), fits));
  }

  CaptionLabel* label_;
  QPointer<QLineEdit> box_;
  bool queued_ = false;
};

}  // namespace

void FollowVisiblePart(CaptionLabel& label, QLineEdit& box) { new Follower(label, box); }

}  // namespace quizcore::window
