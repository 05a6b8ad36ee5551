#include "caption_label.h"

#include <QFontMetrics>
#include <algorithm>

#include "qt_text.h"

namespace quizcore::window {

CaptionLabel::CaptionLabel(Overflow shown, QWidget* parent) : QLabel(parent), shown_(shown) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(shown_ == Overflow::ClipEnd);
}

void CaptionLabel::SetCaption(const std::u32string& caption) {
  caption_ = caption;
  if (shown_ == Overflow::ClipEnd) {
    setText(ToQString(caption_));
    return;
  }
  // What shows may be shortened; a screen reader still reads the whole caption.
  setAccessibleName(ToQString(caption_));
  ShowFitted();
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (shown_ == Overflow::ShowEnd) ShowFitted();
}

// Only the tail that can fit is measured, so a strand of any length costs the
// same to show.
void CaptionLabel::ShowFitted() {
  const QFontMetrics metrics(font());
  const int narrowest = std::max(1, metrics.horizontalAdvance(QLatin1Char('.')));
  const std::size_t mostThatFit = static_cast<std::size_t>(width() / narrowest) + 2;
  const std::size_t start = caption_.size() > mostThatFit ? caption_.size() - mostThatFit : 0;
  const QString tail = ToQString(caption_.substr(start));
  if (start == 0 && metrics.horizontalAdvance(tail) <= width()) {
    setText(tail);
    return;
  }
  setText(metrics.elidedText(QStringLiteral("\u2026") + tail, Qt::ElideLeft, width()));
}

}  // namespace quizcore::window
