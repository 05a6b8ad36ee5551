/*
 * Places a line row as a drawing-only widget between its two end points, converted to pixels, and
 * lowers it beneath its sibling widgets.
 */
#include "line_binding.h"

#include "accessible_tree.h"
#include "row_styling.h"
#include "twips.h"

namespace quizcore::window {

LineBinding::LineBinding(const LineRow& row, QWidget& container, const Delivery&)
    : Binding(RowName(row.Name, row.Index)),
      line_(new LineWidget(PixelPoint(row.X1, row.Y1), PixelPoint(row.X2, row.Y2), &container)) {
  line_->setObjectName(ObjectName(row.Name, row.Index));
  MarkAsDrawingOnly(*line_);
  line_->lower();
}

}  // namespace quizcore::window
