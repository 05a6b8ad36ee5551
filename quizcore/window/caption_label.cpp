#include "caption_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>
#include <mutex>

#include "accessible_relations.h"
#include "caption_fit.h"
#include "qt_text.h"

namespace quizcore::window {
namespace {

constexpr Qt::Alignment kCaptionAlignment = Qt::AlignLeft | Qt::AlignTop;

// The name is made from the caption only when a screen reader asks, so a long
// strand costs nothing to keep readable while no one listens.
class CaptionAccessible : public QAccessibleWidget {
 public:
  explicit CaptionAccessible(CaptionLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return ToQString(label_->Caption());
    return QAccessibleWidget::text(kind);
  }

  // A label that names or describes a box says so, and is read with it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return WithoutFrameAsLabel(QAccessibleWidget::relations(match), *label_) +
           RelationsOf(*label_, match);
  }

 private:
  CaptionLabel* label_;
};

QAccessibleInterface* CaptionAccessibleFactory(const QString&, QObject* object) {
  auto* label = dynamic_cast<CaptionLabel*>(object);
  return label ? new CaptionAccessible(label) : nullptr;
}

}  // namespace

CaptionLabel::CaptionLabel(OverflowPolicy overflow, QWidget* parent)
    : QLabel(parent), overflow_(overflow), stored_(DefaultFont()) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(CaptionAccessibleFactory); });
  setTextFormat(Qt::PlainText);
  setAlignment(kCaptionAlignment);
  // The label breaks its lines itself: the toolkit would break a number
  // after its comma.
  setWordWrap(false);
  setFont(ToQFont(stored_));
}

void CaptionLabel::SetStoredFont(const Font& font) {
  stored_ = font;
  setFont(ToQFont(stored_));
  if (overflow_ == OverflowPolicy::WrapAndCondense && !first_) ShowCondensedLines();
}

void CaptionLabel::SetCaption(const std::u32string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (first_) {
    ShowFromFirst();
  } else if (overflow_ == OverflowPolicy::WrapAndCondense) {
    ShowCondensedLines();
  } else {
    ShowEndElided();
  }
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void CaptionLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (first_) {
    ShowFromFirst();
  } else if (overflow_ == OverflowPolicy::ShowEnd) {
    ShowEndElided();
  } else if (contentsRect().size() != linesFitted_) {
    // The box is placed before the window shows, and showing sends its size
    // again: the lines already fitted to it stay.
    ShowCondensedLines();
  }
}

void CaptionLabel::ShowFrom(std::size_t first) {
  if (first_ == first) return;
  first_ = first;
  setFont(ToQFont(stored_));
  ShowFromFirst();
}

void CaptionLabel::ShowCondensedLines() {
  linesFitted_ = contentsRect().size();
  // Most labels are made empty and given their caption later: no fitting.
  if (caption_.empty()) {
    setText(QString());
    return;
  }
  FittedCaption fitted = FitCaption(caption_, stored_, linesFitted_, this);
  if (fitted.Font != font()) setFont(fitted.Font);
  if (fitted.Shown != text()) setText(fitted.Shown);
}

// Only what can fit is handed to the label, so a strand of any length costs
// the same to show; the label cuts the last character at its edge.
void CaptionLabel::ShowFromFirst() {
  const QFontMetrics metrics(font());
  const int narrowest = std::max(1, metrics.horizontalAdvance(QLatin1Char('.')));
  const std::size_t mostThatFit = static_cast<std::size_t>(width() / narrowest) + 2;
  const std::size_t first = std::min(*first_, caption_.size());
  const QString shown = ToQString(caption_.substr(first, mostThatFit));
  if (shown != text()) setText(shown);
}

// Only the tail that can fit is measured, so a strand of any length costs the
// same to show.
void CaptionLabel::ShowEndElided() {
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

double LineLeft(const QLabel& label, double width) {
  const QRect room = label.contentsRect();
  const Qt::Alignment horizontal = label.alignment() & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignRight) return room.left() + room.width() - width;
  if (horizontal & Qt::AlignHCenter) return room.left() + (room.width() - width) / 2;
  return room.left();
}

}  // namespace quizcore::window
