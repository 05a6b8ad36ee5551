// How a label fits its caption into its box: in the installed font's own
// shape where it has room, condensed no further than it must, broken into lines at blanks only, a
// number or word wider than the box cut at its right edge, and a caption of
// any length shown in the same short time.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audits.h"
#include "caption_label.h"
#include "caption_shapes.h"
#include "fonts.h"
#include "form_window.h"
#include "handler_time.h"
#include "qt_text.h"
#include "stored_widths.h"
#include "twips.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

struct OneLabel {
  quizcore::Label Caption;
};

const Font kLarge{.Name = "MS Sans Serif", .Points = 18};
const Font kTitle{.Name = "Palatino Linotype", .Points = 21.75};

// A label of `width` x `height` twips on a window of its own, showing
// `caption` in `font`.
struct Shown {
  Shown(const std::u32string& caption, int width, int height, const Font& font) {
    form.Caption.Caption = caption;
    table = Table{
        .Window = {.Caption = U"Проба", .ClientWidth = width + 240, .ClientHeight = height + 240},
        .Controls = {LabelRow{.Name = "Label1",
                              .At = {.Left = 120, .Top = 120, .Width = width, .Height = height},
                              .TabIndex = 0,
                              .TextFont = font,
                              .Model = &form.Caption}}};
    window = std::make_unique<FormWindow>(table);
    window->show();
    label = dynamic_cast<CaptionLabel*>(window->Widget("Label1"));
  }

  QStringList Lines() const { return label->text().split(QChar::LineSeparator); }

  OneLabel form;
  Table table;
  std::unique_ptr<FormWindow> window;
  CaptionLabel* label = nullptr;
};

// The shape a caption is drawn in.
enum class Shape {
  Own,         // the installed font's own: stretch 100, no letter spacing
  JustEnough,  // the least condensed whole-percent stretch that fits
  Stored,      // condensed to the stored font's widths
};

TEST(CaptionFit, KeepsItsShapeWhereItHasRoomAndIsCondensedNoFurtherThanItMust) {
  struct Case {
    const char* name;
    std::u32string caption;
    int width, height;  // twips
    Font font;
    int lines;  // drawn
    Shape shape;
    bool fits;  // in whole lines, no line wider than the box but a lone word
  };
  // 1815 twips are the 121 pixels the stored font drew "(НЕ А) И (НЕ В) И
  // (НЕ С)" in, narrower than the installed font draws it.
  const std::u32string kFormula = U"(НЕ А) И (НЕ В) И (НЕ С)";
  const std::vector<Case> cases = {
      {"as wide in the stored font, with room", U"Ответ", 3000, 255, DefaultFont(), 1, Shape::Own,
       true},
      {"wider than the stored font drew it, with room", kFormula, 3000, 255, DefaultFont(), 1,
       Shape::Own, true},
      {"wider than its one-line box", kFormula, 1815, 255, DefaultFont(), 1, Shape::JustEnough,
       true},
      {"one line in the stored font, two in its own in a box with room for two: kept on one",
       kFormula, 1815, 495, DefaultFont(), 1, Shape::JustEnough, true},
      {"wider than its one-line box, widths unknown: onto one line", U"Очень длинная надпись", 3135,
       615, kLarge, 1, Shape::JustEnough, true},
      {"fits in three lines of its box, widths unknown", U"слово слово слово", 1935, 1500, kLarge,
       3, Shape::Own, true},
      {"a number wider than its box: as the stored font drew it, cut at the box's edge",
       U"8,33333333333333", 495, 255, DefaultFont(), 1, Shape::Stored, true},
      {"words that no condensing fits: as they are, cut by the box",
       U"слово слово слово слово слово слово слово слово слово слово", 1215, 495, kLarge, 2,
       Shape::Own, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown shown(c.caption, c.width, c.height, c.font);
    const std::vector<checks::CaptionShape> shapes = checks::CaptionShapes(*shown.window);
    ASSERT_EQ(shapes.size(), 1u);
    const checks::CaptionShape& shape = shapes.front();
    EXPECT_EQ(shown.Lines().size(), c.lines) << shown.label->text().toStdString();
    EXPECT_EQ(checks::FitProblems(*shown.window).empty(), c.fits)
        << ::testing::PrintToString(checks::FitProblems(*shown.window));
    const QString text = ToQString(c.caption);
    switch (c.shape) {
      case Shape::Own:
        EXPECT_EQ(shape.Stretch, 100);
        EXPECT_EQ(shape.Spacing, 100);
        break;
      case Shape::JustEnough: {
        // One percent wider would not fit on one line.
        EXPECT_LT(shape.Stretch, 100);
        EXPECT_EQ(shape.Spacing, 100);
        QFont wider = shown.label->font();
        wider.setStretch(shape.Stretch + 1);
        const double room = shown.label->contentsRect().width();
        EXPECT_LE(QFontMetricsF(shown.label->font(), shown.label).horizontalAdvance(text), room);
        EXPECT_GT(QFontMetricsF(wider, shown.label).horizontalAdvance(text), room);
        break;
      }
      case Shape::Stored: {
        const std::optional<double> stored = StoredWidth(c.font, c.caption);
        ASSERT_TRUE(stored.has_value());
        EXPECT_GT(QFontMetricsF(ToQFont(c.font), shown.label).horizontalAdvance(text), *stored);
        EXPECT_NEAR(QFontMetricsF(shown.label->font(), shown.label).horizontalAdvance(text),
                    *stored, 0.5);
        break;
      }
    }
  }
}

// A header whose blanks stand its words over the columns below keeps every
// word where the stored font put it, though it has room to spare; in the
// installed font's own widths they would drift right.
TEST(CaptionFit, AHeaderSpacedWithBlanksKeepsItsColumns) {
  const std::u32string header = U"  A   B   C   ((НЕ A)  И В) ИЛИ С     (НЕ А) И (НЕ В) И (НЕ С)";
  const Shown shown(header, 9000, 255, DefaultFont());
  const QFontMetricsF drawn(shown.label->font(), shown.label);
  const QFontMetricsF own(ToQFont(DefaultFont()), shown.label);
  double ownDrift = 0;
  for (std::size_t at = 1; at < header.size(); ++at) {
    if (header[at - 1] != U' ' || header[at] == U' ') continue;
    SCOPED_TRACE(at);
    const std::u32string before = header.substr(0, at);
    const double stored = StoredWidth(DefaultFont(), before).value();
    EXPECT_NEAR(drawn.horizontalAdvance(ToQString(before)), stored, 2.0);
    ownDrift = std::max(ownDrift, own.horizontalAdvance(ToQString(before)) - stored);
  }
  EXPECT_GT(ownDrift, 4.0) << ownDrift;
  EXPECT_EQ(checks::FitProblems(*shown.window), std::vector<std::string>{});
  // Only a little narrower than its own: set closer, its letters keep their
  // shape.
  const std::vector<checks::CaptionShape> shapes = checks::CaptionShapes(*shown.window);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes.front().Stretch, 100);
  EXPECT_LT(shapes.front().Spacing, 100);
}

// In the stored font's widths a caption takes as many lines as a label of
// that width breaks it into.
TEST(CaptionFit, StoredLinesBreakAsTheLabelBreaks) {
  struct Case {
    const char* name;
    std::u32string caption;
    double width;
    qsizetype most;
    std::optional<qsizetype> lines;
  };
  // "A" is 7 pixels wide, a blank 3.
  const std::vector<Case> cases = {
      {"empty", U"", 100, 5, 0},
      {"fits", U"AA AA", 7 * 4 + 3, 5, 1},
      {"a pixel short", U"AA AA", 7 * 4 + 2, 5, 2},
      {"a blank at the break stays on its line", U"AA  AA", 7 * 2 + 3, 5, 2},
      {"a word wider than the box has a line of its own", U"A AAAAAA A", 7 * 3, 5, 3},
      {"counted no further than asked", U"A A A A A A", 7, 3, 3},
      {"a character not known", U"A 😀", 100, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoredLines(DefaultFont(), c.caption, c.width, c.most), c.lines);
  }
  EXPECT_EQ(StoredLines(kLarge, U"A", 100, 5), std::nullopt);
}

TEST(CaptionFit, StoredWidthsAreTheStoredFontsOwn) {
  // MS Sans Serif at 8 points: "A" 7 pixels, "И" 8, a blank 3; bold and
  // other sizes or fonts are not known.
  EXPECT_EQ(StoredWidth(DefaultFont(), U"A"), 7);
  EXPECT_EQ(StoredWidth(DefaultFont(), U"A  И"), 7 + 3 + 3 + 8);
  EXPECT_EQ(StoredWidth(DefaultFont(), U""), 0);
  EXPECT_EQ(StoredWidth(kLarge, U"A"), std::nullopt);
  EXPECT_EQ(StoredWidth(kTitle, U"A"), std::nullopt);
  EXPECT_EQ(StoredWidth(Font{.Name = "MS Sans Serif", .Points = 8, .Weight = 700}, U"A"),
            std::nullopt);
  EXPECT_EQ(StoredWidth(DefaultFont(), U"A\U0001F600"), std::nullopt);
}

// Lines break only at blanks, after the blanks they break at; a hyphen, a
// comma or a slash never breaks a word, and a run of blanks inside a line
// shows whole.
TEST(CaptionFit, BreaksLinesOnlyAtBlanksAndKeepsEveryBlank) {
  struct Case {
    const char* name;
    std::u32string caption;
    QStringList lines;
  };
  const std::vector<Case> cases = {
      {"a hyphen, a comma and a slash",
       U"северо-западный 8,5/2 северо-западный",
       {"северо-западный ", "8,5/2 ", "северо-западный"}},
      {"runs of blanks inside a line and at a break",
       U"три   пробела     и ещё",
       {"три   пробела     ", "и ещё"}},
      {"blanks before the first word", U"   начало", {"   начало"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown shown(c.caption, 1200, 1200, DefaultFont());
    EXPECT_EQ(shown.Lines(), c.lines);
    EXPECT_EQ(checks::FitProblems(*shown.window), std::vector<std::string>{});
  }
}

// A line taller than its box is drawn in a smaller size, so that it shows
// whole.
TEST(CaptionFit, ALineTallerThanItsBoxIsDrawnSmaller) {
  const Shown shown(U"Условие", 1695, 375, kLarge);
  EXPECT_LT(shown.label->font().pointSizeF(), 18);
  EXPECT_GT(shown.label->font().pointSizeF(), 16);
  EXPECT_LE(QFontMetricsF(shown.label->font(), shown.label).height(), 25);
  EXPECT_EQ(checks::FitProblems(*shown.window), std::vector<std::string>{});
}

// A megabyte of words, or one word of a megabyte, shows its start within the
// handlers' limit, and a screen reader reads it all.
TEST(CaptionFit, AMegabyteCaptionShowsInTime) {
  std::u32string words;
  while (words.size() < (1u << 20)) words += U"слово 8,5 ";
  const std::vector<std::u32string> captions = {words, std::u32string(1u << 20, U'8')};
  for (const std::u32string& caption : captions) {
    Shown shown(U"", 3135, 615, DefaultFont());
    const checks::Stopwatch stopwatch;
    shown.label->SetCaption(caption);
    const checks::Took took = stopwatch.Stop();
    EXPECT_FALSE(checks::OverLimit(took, checks::kHandlerLimit)) << checks::Describe(took);
    EXPECT_TRUE(ToQString(caption).startsWith(checks::Shown(*shown.window, "Label1")));
    EXPECT_LT(shown.label->text().size(), 10000);
    EXPECT_EQ(checks::AccessibleName(*shown.label).size(), static_cast<qsizetype>(caption.size()));
  }
}

}  // namespace
}  // namespace quizcore::window
