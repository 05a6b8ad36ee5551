#pragma once
// The shape each label of a window draws its caption in: how far its font is
// condensed (stretch, letter spacing) and in how many lines, for a test to
// check and for a developer to read across a program's states.
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "form_window.h"

namespace quizcore::window::checks {

struct CaptionShape {
  std::string Label;     // "Label3(2)"
  int Stretch = 100;     // percent of the font's own width
  double Spacing = 100;  // letter spacing, percent of the font's own
  qsizetype Lines = 0;   // drawn
  QString Caption;
};

// Every label of the window that shows its caption in lines, in table order;
// hidden ones too, as a handler may show them unchanged.
std::vector<CaptionShape> CaptionShapes(const FormWindow& window);

// One line per label: name, stretch, spacing, lines and caption, tab-separated
// and headed by `state`.
void PrintShapes(const std::vector<CaptionShape>& shapes, const std::string& state,
                 std::ostream& out);

}  // namespace quizcore::window::checks
