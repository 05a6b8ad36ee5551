/*
 * Collects, for each label that shows its caption in lines, how its font is stretched and spaced
 * and how many lines it takes, and prints these records as tab-separated rows.
 */
#include "caption_shapes.h"

#include <QFont>

#include "bindings.h"
#include "caption_label.h"
#include "qt_text.h"
#include "widget_measures.h"

namespace quizcore::window::checks {
namespace {

class Shapes : public WidgetMeasures {
 public:
  explicit Shapes(std::vector<CaptionShape>& shapes) : shapes_(shapes) {}

  void Label(const CaptionLabel& label) override {
    // Labels that show one line get no record, so the result can be shorter than the window's list
    // of labels.
    if (label.ShowsOneLine()) return;
    const QFont& font = label.font();
    // A font never stretched or spaced reports 0 for either: its own shape.
    const int stretch = font.stretch() == 0 ? 100 : font.stretch();
    // Only spacing given in percent is passed on, 95 as 95; spacing given in pixels has no percent
    // value and counts as 100.
    const double spacing =
        font.letterSpacingType() != QFont::PercentageSpacing || font.letterSpacing() == 0
            ? 100
            : font.letterSpacing();
    // Lines are counted by their separators, two making three lines; an empty text must be caught
    // first, or it would count as one.
    shapes_.push_back(
        {.Label = label.objectName().toStdString(),
         .Stretch = stretch,
         .Spacing = spacing,
         .Lines = label.text().isEmpty() ? 0 : label.text().count(QChar::LineSeparator) + 1,
         .Caption = ToQString(label.Caption())});
  }

 private:
  std::vector<CaptionShape>& shapes_;
};

}  // namespace

std::vector<CaptionShape> CaptionShapes(const FormWindow& window) {
  std::vector<CaptionShape> shapes;
  Shapes measure(shapes);
  for (const Bindings::Kind& control : window.Controls().Kinds()) Offer(control, measure);
  return shapes;
}

void PrintShapes(const std::vector<CaptionShape>& shapes, const std::string& state,
                 std::ostream& out) {
  for (const CaptionShape& shape : shapes) {
    out << state << '\t' << shape.Label << '\t' << shape.Stretch << '\t' << shape.Spacing << '\t'
        << shape.Lines << '\t' << shape.Caption.toStdString() << '\n';
  }
}

}  // namespace quizcore::window::checks
