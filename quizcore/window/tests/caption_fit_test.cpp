// How a label fits its caption into its box: in the stored font's widths,
// condensed no further than it must, broken into lines at blanks only, a
// number or word wider than the box cut at its right edge, and a caption of
// any length shown in the same short time.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "audits.h"
#include "caption_label.h"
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

TEST(CaptionFit, CondensesToTheStoredWidthsThenToTheBoxAndNoFurther) {
  struct Case {
    const char* name;
    std::u32string caption;
    int width, height;  // twips
    Font font;
    int lines;      // drawn
    bool narrower;  // than the installed font draws it
    bool fits;      // in whole lines, no line wider than the box but a lone word
  };
  const std::vector<Case> cases = {
      {"as wide in the stored font: as it is", U"Ответ", 3000, 255, DefaultFont(), 1, false, true},
      {"wider than the stored font drew it: to the stored width", U"(НЕ А) И (НЕ В) И (НЕ С)", 3000,
       255, DefaultFont(), 1, true, true},
      {"wider than its one-line box, widths unknown: onto one line", U"Очень длинная надпись", 3135,
       615, kLarge, 1, true, true},
      {"fits in three lines of its box: not condensed", U"слово слово слово", 1935, 1500, kLarge, 3,
       false, true},
      {"a number wider than its box: one line, cut at the box's edge", U"8,33333333333333", 495,
       255, DefaultFont(), 1, true, true},
      {"words that no condensing fits: as they are, cut by the box",
       U"слово слово слово слово слово слово слово слово слово слово", 1215, 495, kLarge, 2, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shown shown(c.caption, c.width, c.height, c.font);
    const QFontMetricsF installed(ToQFont(c.font), shown.label);
    const QFontMetricsF drawn(shown.label->font(), shown.label);
    EXPECT_EQ(shown.Lines().size(), c.lines) << shown.label->text().toStdString();
    const QString text = ToQString(c.caption);
    EXPECT_EQ(drawn.horizontalAdvance(text) < installed.horizontalAdvance(text) - 0.5, c.narrower)
        << drawn.horizontalAdvance(text) << " " << installed.horizontalAdvance(text) << " "
        << StoredWidth(c.font, c.caption).value_or(-1);
    EXPECT_EQ(testing::FitProblems(*shown.window).empty(), c.fits)
        << ::testing::PrintToString(testing::FitProblems(*shown.window));
    if (const auto stored = StoredWidth(c.font, c.caption); stored && c.lines == 1) {
      // Never wider than the stored font drew it.
      EXPECT_LE(drawn.horizontalAdvance(text), *stored + 0.5);
    }
  }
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
    EXPECT_EQ(testing::FitProblems(*shown.window), std::vector<std::string>{});
  }
}

// A line taller than its box is drawn in a smaller size, so that it shows
// whole.
TEST(CaptionFit, ALineTallerThanItsBoxIsDrawnSmaller) {
  const Shown shown(U"Условие", 1695, 375, kLarge);
  EXPECT_LT(shown.label->font().pointSizeF(), 18);
  EXPECT_GT(shown.label->font().pointSizeF(), 16);
  EXPECT_LE(QFontMetricsF(shown.label->font(), shown.label).height(), 25);
  EXPECT_EQ(testing::FitProblems(*shown.window), std::vector<std::string>{});
}

// A megabyte of words, or one word of a megabyte, shows its start within the
// handlers' limit, and a screen reader reads it all.
TEST(CaptionFit, AMegabyteCaptionShowsInTime) {
  std::u32string words;
  while (words.size() < (1u << 20)) words += U"слово 8,5 ";
  const std::vector<std::u32string> captions = {words, std::u32string(1u << 20, U'8')};
  for (const std::u32string& caption : captions) {
    Shown shown(U"", 3135, 615, DefaultFont());
    const testing::Stopwatch stopwatch;
    shown.label->SetCaption(caption);
    const testing::Took took = stopwatch.Stop();
    EXPECT_FALSE(testing::OverLimit(took, testing::kHandlerLimit)) << testing::Describe(took);
    EXPECT_TRUE(ToQString(caption).startsWith(testing::Shown(*shown.window, "Label1")));
    EXPECT_LT(shown.label->text().size(), 10000);
    EXPECT_EQ(testing::AccessibleName(*shown.label).size(), static_cast<qsizetype>(caption.size()));
  }
}

}  // namespace
}  // namespace quizcore::window
