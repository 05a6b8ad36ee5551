#pragma once
// Audits that hold for every window of the suite, whatever its table: what a
// screen reader finds in it, and whether its captions and drawings still fit
// their boxes at the screen's scale. Each gives the faults it finds, one line
// per control, named as in the table; an empty list means the window passes.
#include <gtest/gtest.h>

#include <QTest>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "form_window.h"
#include "program_window.h"
#include "table.h"

namespace quizcore::window::testing {

// Walks the accessible tree from the window down. Every control a pupil can
// reach must be in it with the role of its kind; a focusable control (an
// enabled, visible text box, button, check or option button) must have a
// Russian name; a captioned control is named by its caption; drawn lines and
// pictures without a name must stay out of it.
std::vector<std::string> AccessibilityProblems(FormWindow& window);

// Whether each control shows its whole caption in the window's current font
// metrics: a button's inside the button, a check's or option's beside its
// indicator, a frame's title inside the frame, a label's wrapped at words
// within the label's box (a one-line strand that shows its end may elide),
// and one line of a text box's font within the box. A caption may overrun by
// at most `tolerance` logical pixels.
std::vector<std::string> FitProblems(const FormWindow& window, double tolerance);

// The controls that problems name ("Label2: ..." names Label2), sorted, each once.
std::vector<std::string> ControlsNamedIn(const std::vector<std::string>& problems);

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

}  // namespace quizcore::window::testing
