#pragma once
// How a frame looks in every style: a one-pixel border in the palette's mid
// colour that starts a little below the frame's top, its caption set into the
// border line near the left, where the tables place the frame's controls
// from just below it. A style of its own on the frames alone, not a style
// sheet: a sheet is matched again for every control inside the frame, which
// made a window of many controls start noticeably slower.
#include <QProxyStyle>

namespace quizcore::window {

class FrameStyle final : public QProxyStyle {
 public:
  // The one every frame of the application uses.
  static FrameStyle& Shared();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

}  // namespace quizcore::window
