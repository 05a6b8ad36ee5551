// A megabyte of mixed text pasted into each of the seven answer boxes, then
// "Ввод": every step answers within the time limit, each box keeps the start
// of its paste, a long answer is graded like any other, and the memory the
// pastes took is given back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "form.h"
#include "form_window_test.h"
#include "handler_time.h"
#include "memory_use.h"
#include "pupil_input.h"
#include "random_text.h"
#include "window.h"
#include "window_checks.h"

namespace formulatest {
namespace {

using namespace quizcore::window::checks;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

double Megabytes(double bytes) { return bytes / static_cast<double>(kMegabyte); }

// What a box keeps of a paste: as many UTF-16 units as it takes, without a
// half character at the cut.
QString Kept(const QString& pasted) {
  QString kept = pasted.left(static_cast<qsizetype>(quizcore::TextBox::MaxLength));
  if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
  return kept;
}

class LongPaste : public quizcore::window::checks::FormWindowTest<Form1> {
 protected:
  void SetUp() override {
    Open();
    handlers_ = std::make_unique<HandlerClock>(*window_);
  }
  void TearDown() override { handlers_.reset(); }

  // Runs one step of the pupil's until it shows on screen: every handler it
  // runs keeps the handlers' limit and the whole step `limit`.
  void Timed(const std::string& step, const std::function<void()>& act,
             std::chrono::milliseconds limit = EventLimitForThisBuild()) {
    const Took took = ExpectInTime(*handlers_, step, act, limit);
    std::printf("  %-40s %s\n", step.c_str(), Describe(took).c_str());
  }

  void SelectAll() { PressKey(*window_, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); }

  std::unique_ptr<HandlerClock> handlers_;
};

TEST_F(LongPaste, AMegabyteInEveryBoxIsCutQuicklyGradedAndGivesItsMemoryBack) {
  // A different page for every box, each of whole characters.
  std::mt19937 random(7);
  std::vector<QString> pages;
  for (std::size_t box = 0; box < kQuestionCount; ++box)
    pages.push_back(RandomText(random, kMegabyte));
  struct Case {
    std::vector<QString> pasted;  // in order; the box keeps the last
    QString mark;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{pages[0]}, "-"},
      {{pages[1]}, "-"},
      {{"a^2-b^2" + pages[2]}, "-"},  // right at the start, but the answer is the whole text
      {{pages[3]}, "-"},
      {{pages[4]}, "-"},
      {{pages[5]}, "-"},
      {{pages[6], "(a+b)(a^2-ab+b^2)"}, "+"},  // the right answer pasted over the page
  };
  // clang-format on
  ASSERT_EQ(cases.size(), kQuestionCount);

  const std::size_t heapBefore = LiveHeapBytes();
  const std::size_t residentBefore = ResidentBytes();
  for (int box = 0; box < static_cast<int>(cases.size()); ++box) {
    SCOPED_TRACE(box);
    QWidget& edit = *Get("Text1", box);
    Timed("click into box " + std::to_string(box), [&] { ClickOn(edit, edit.rect().center()); });
    for (const QString& pasted : cases[box].pasted) {
      Timed("select all in box " + std::to_string(box), [&] { SelectAll(); });
      QApplication::clipboard()->setText(pasted);  // copied elsewhere, before the paste
      // The first paste draws scripts the window has never drawn: the toolkit
      // loads their fonts and makes their glyphs, once.
      Timed(
          "paste " + std::to_string(pasted.size()) + " units into box " + std::to_string(box),
          [&] { Paste(*window_, pasted); },
          box == 0 ? kFrozenForThisBuild : EventLimitForThisBuild());
      EXPECT_TRUE(Shown("Text1", box) == Kept(pasted)) << Quoted(Shown("Text1", box));
      EXPECT_EQ(ModelShownProblems(*window_), std::vector<std::string>{});
    }
  }
  Timed("Enter: grading", [&] { PressKey(*window_, Qt::Key_Return, Qt::NoModifier, "\r"); });
  for (int box = 0; box < static_cast<int>(cases.size()); ++box) {
    EXPECT_EQ(Shown("Label11", box), cases[box].mark) << box;
  }
  EXPECT_EQ(Shown("Label10"), "14,2857142857143");

  // What the open window holds now: seven boxes of the longest text, with
  // their layouts and undo steps. A kept copy of a pasted page would add
  // 2.5 MB or more for each box.
  QApplication::clipboard()->clear();
  QApplication::processEvents();
  const double open =
      Megabytes(static_cast<double>(LiveHeapBytes()) - static_cast<double>(heapBefore));
  const double openResident =
      Megabytes(static_cast<double>(ResidentBytes()) - static_cast<double>(residentBefore));
  handlers_.reset();
  window_.reset();
  QApplication::processEvents();
  const double closed =
      Megabytes(static_cast<double>(LiveHeapBytes()) - static_cast<double>(heapBefore));
  std::printf(
      "  live heap +%.2f MB with the window open (resident set +%.2f MB), +%.2f MB once closed\n",
      open, openResident, closed);
  EXPECT_LT(open, 1.0 * static_cast<double>(kQuestionCount));
  // Once the window is gone only the fonts drawn for the new scripts remain.
  EXPECT_LT(closed, 1.0);
}

}  // namespace
}  // namespace formulatest
