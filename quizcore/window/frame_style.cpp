#include "frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyleOptionGroupBox>

namespace quizcore::window {
namespace {

constexpr int kBorderTop = 6;    // pixels from the frame's top to its border line
constexpr int kCaptionLeft = 6;  // from the frame's left edge to the caption's box
constexpr int kCaptionRoom = 4;  // border line left blank on either side of the caption

// The caption's box on the border line, its room on either side included.
QRect CaptionBox(const QStyleOptionGroupBox& frame) {
  const int width = frame.fontMetrics.horizontalAdvance(frame.text);
  return {kCaptionLeft, 0, width + 2 * kCaptionRoom, frame.fontMetrics.height()};
}

}  // namespace

FrameStyle& FrameStyle::Shared() {
  // Owned by the application, and made again for the next one.
  static QPointer<FrameStyle> shared;
  if (!shared) {
    shared = new FrameStyle;
    shared->setParent(QCoreApplication::instance());
  }
  return *shared;
}

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl part, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || frame == nullptr)
    return QProxyStyle::subControlRect(control, option, part, widget);
  switch (part) {
    case SC_GroupBoxFrame:
      return frame->rect.adjusted(0, kBorderTop, 0, 0);
    case SC_GroupBoxContents:
      return frame->rect.adjusted(1, kBorderTop + 1, -1, -1);
    case SC_GroupBoxLabel:
      return CaptionBox(*frame).adjusted(kCaptionRoom, 0, -kCaptionRoom, 0);
    default:
      return {};
  }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || frame == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const bool captioned = !frame->text.isEmpty();
  if (frame->subControls & SC_GroupBoxFrame) {
    painter->save();
    // The border line stops short of the caption on either side.
    if (captioned) painter->setClipRegion(QRegion(frame->rect) - QRegion(CaptionBox(*frame)));
    // Each side a filled pixel wide, so that it covers whole device pixels at
    // every scale.
    const QRect border = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QColor mid = frame->palette.color(QPalette::Mid);
    painter->fillRect(QRect(border.left(), border.top(), border.width(), 1), mid);
    painter->fillRect(QRect(border.left(), border.bottom(), border.width(), 1), mid);
    painter->fillRect(QRect(border.left(), border.top(), 1, border.height()), mid);
    painter->fillRect(QRect(border.right(), border.top(), 1, border.height()), mid);
    painter->restore();
  }
  if (captioned && (frame->subControls & SC_GroupBoxLabel)) {
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!styleHint(SH_UnderlineShortcut, option, widget)) alignment |= Qt::TextHideMnemonic;
    drawItemText(painter, subControlRect(control, option, SC_GroupBoxLabel, widget), alignment,
                 frame->palette, frame->state & State_Enabled, frame->text, QPalette::WindowText);
  }
}

}  // namespace quizcore::window
