#pragma once
// Audits that hold for every window of the suite, whatever its table: what a
// screen reader finds in it, and whether its captions and drawings still fit
// their boxes at the screen's scale. Each gives the faults it finds, one line
// per control, named as in the table; an empty list means the window passes.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "form_window.h"
#include "program_window.h"
#include "table.h"

namespace quizcore::window {
class CaptionLabel;
}

namespace quizcore::window::checks {

// Walks the accessible tree from the window down. Every control a pupil can
// reach must be in it with the role of its kind; a focusable control (an
// enabled, visible text box, button, check or option button) must have a
// Russian name; a captioned control is named by its caption; drawn lines and
// pictures without a name must stay out of it.
std::vector<std::string> AccessibilityProblems(FormWindow& window);

// Whether each visible control shows its whole caption in the window's
// current font metrics: a button's inside the button, a check's or option's
// beside its indicator, a frame's title inside the frame, a label's in whole
// lines broken at blanks, each within the box's width but a lone word cut at
// its right edge, none cut by its bottom (a one-line strand shows one line of
// its font), and one line of a text box's font within the box.
std::vector<std::string> FitProblems(const FormWindow& window);

// A label's drawn lines (its text, lines parted by QChar::LineSeparator) read
// against its caption: they must be the caption's text in order, each line
// ending in the blanks it broke at; a line may stop short only inside its one
// word, and only once it is wider than the label, where more never shows.
struct DrawnLines {
  QStringList Lines;
  qsizetype Reached = 0;  // UTF-16 units of the caption the lines get through
  std::string Problem;    // empty when the lines are the caption's start
};
DrawnLines ReadDrawnLines(const CaptionLabel& label);

// Whether the window, built from `table`, keeps the table's layout on the
// current screen: the window at the table's client size, scaled as a whole
// by `scale` (device pixels per logical pixel), every control, line and
// picture at its table box relative to its container, and each picture shown
// whole within its box.
std::vector<std::string> PlacementProblems(const Table& table, const FormWindow& window,
                                           double scale);

// The window of a program as it opens, for the audits: `WindowTable(Form1&)`
// is found in the program's namespace. The scale is the one QT_SCALE_FACTOR
// asks of the platform (1 when unset).
template <typename Form1>
class OpeningWindow : public ::testing::Test, protected ProgramWindow<Form1> {
 protected:
  void SetUp() override {
    this->Build().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window_.get()));
  }

  static double RequestedScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
  }
};

}  // namespace quizcore::window::checks
