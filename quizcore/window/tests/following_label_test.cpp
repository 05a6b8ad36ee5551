// A label that follows a text box: one line of its caption from above the
// first letter the box shows, always the letter at the box's cursor, and the
// whole caption for a screen reader.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "caption_label.h"
#include "form_window_test.h"
#include "qt_text.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

struct FollowForm {
  quizcore::Label Strand;
  quizcore::TextBox Answer;
};

// A 200-pixel box under a label as wide.
// clang-format off
Table WindowTable(FollowForm& f) {
  return {
      .Window = {.Caption = U"Проба", .ClientWidth = 3600, .ClientHeight = 1200},
      .Controls = {
          LabelRow{.Name = "Label1", .At = {.Left = 120, .Top = 120, .Width = 3000, .Height = 255},
                   .TabIndex = 0, .Model = &f.Strand, .ScrollsWith = "Text1"},
          TextBoxRow{.Name = "Text1", .At = {.Left = 120, .Top = 480, .Width = 3000, .Height = 285},
                     .TabIndex = 1, .Model = &f.Answer, .AccessibleName = U"Ответ"},
      }};
}
// clang-format on

// The box scrolls when it paints and the label follows after that, so what
// they show is read once the window has had time to catch up.
template <typename Condition>
bool Eventually(Condition condition) {
  return QTest::qWaitFor(condition, 2000);
}

class FollowingLabel : public checks::FormWindowTest<FollowForm> {
 protected:
  void SetUp() override {
    form_.Strand.Caption = Strand(1000);
    Open();
    label_ = dynamic_cast<CaptionLabel*>(Get("Label1"));
    ASSERT_NE(label_, nullptr);
    box_ = Get<QLineEdit>("Text1");
    box_->setFocus();
  }

  // Letters of different widths in no repeating order, so that a label
  // showing from the wrong letter cannot match by chance.
  static std::u32string Strand(std::size_t length) {
    const std::u32string letters = U"ЦАТГШЖ";
    std::u32string strand;
    unsigned state = 7;
    for (std::size_t i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      strand.push_back(letters[(state >> 16) % letters.size()]);
    }
    return strand;
  }

  // The character of the box's text nearest its left edge: the first it shows.
  int FirstShownByBox() const { return box_->cursorPositionAt(QPoint(0, box_->height() / 2)); }

  // Where the label's line starts in its caption, or -1 when it shows no part.
  int FirstShownByLabel() const {
    const std::u32string shown = ToText(label_->text());
    if (shown.empty()) return -1;
    const std::size_t at = form_.Strand.Caption.find(shown);
    return at == std::u32string::npos ? -1 : static_cast<int>(at);
  }

  // Whether the label shows the caption's letter at `position` whole.
  bool ShowsWhole(int position) const {
    const int first = FirstShownByLabel();
    if (first < 0 || position < first) return false;
    const QString upTo = label_->text().left(position - first + 1);
    return upTo.size() == position - first + 1 &&
           label_->fontMetrics().horizontalAdvance(upTo) <= label_->contentsRect().width();
  }

  // As a handler's new caption reaches the label.
  void SetStrand(const std::u32string& strand) {
    form_.Strand.Caption = strand;
    label_->SetCaption(strand);
  }

  CaptionLabel* label_ = nullptr;
  QLineEdit* box_ = nullptr;
};

TEST_F(FollowingLabel, ShowsOneLineFromTheStartWhileTheBoxIsEmpty) {
  EXPECT_FALSE(label_->wordWrap());
  EXPECT_EQ(FirstShownByLabel(), 0);
  EXPECT_GT(label_->fontMetrics().horizontalAdvance(label_->text()), label_->width());
  EXPECT_LT(label_->text().size(), 200) << "the whole strand was handed to the label";
}

TEST_F(FollowingLabel, FollowsTheBoxAsItScrollsWithTyping) {
  checks::TypeText(*box_, QString(100, QChar(u'Ж')));
  ASSERT_TRUE(Eventually([&] { return FirstShownByBox() > 0; }));
  Eventually([&] { return FirstShownByLabel() == FirstShownByBox(); });
  EXPECT_EQ(FirstShownByLabel(), FirstShownByBox());
  EXPECT_TRUE(ShowsWhole(100));

  QTest::keyClick(box_, Qt::Key_Home);
  Eventually([&] { return FirstShownByBox() == 0; });
  EXPECT_EQ(FirstShownByBox(), 0);
  Eventually([&] { return FirstShownByLabel() == 0; });
  EXPECT_EQ(FirstShownByLabel(), 0);

  QTest::keyClick(box_, Qt::Key_End);
  ASSERT_TRUE(Eventually([&] { return FirstShownByBox() > 0; }));
  Eventually([&] { return FirstShownByLabel() == FirstShownByBox(); });
  EXPECT_EQ(FirstShownByLabel(), FirstShownByBox());
}

TEST_F(FollowingLabel, KeepsTheLetterAtTheCursorInSightWhenTheBoxShowsMore) {
  // Narrow dots in the box under wide capitals: the label cannot show as many
  // letters as the box shows dots, so it moves on to the letter at the cursor.
  box_->setText(QString(300, QChar(u'.')));
  box_->setCursorPosition(150);
  ASSERT_TRUE(Eventually([&] { return FirstShownByBox() > 0; }));
  ASSERT_TRUE(Eventually([&] { return ShowsWhole(150); }));
  EXPECT_FALSE(ShowsWhole(151)) << "the letter at the cursor is not at the right edge";
  EXPECT_GT(FirstShownByLabel(), FirstShownByBox());
}

TEST_F(FollowingLabel, KeepsTheLastLetterInSightOnceTheWholeAnswerIsTyped) {
  // As many narrow dots as the caption has wide letters, the cursor after the
  // last: the label cannot show from the box's first dot to the caption's end.
  box_->setText(QString(static_cast<qsizetype>(form_.Strand.Caption.size()), QChar(u'.')));
  box_->setCursorPosition(box_->text().size());
  ASSERT_TRUE(Eventually([&] { return FirstShownByBox() > 0; }));
  const int last = static_cast<int>(form_.Strand.Caption.size()) - 1;
  EXPECT_TRUE(Eventually([&] { return ShowsWhole(last); }));
  EXPECT_GT(FirstShownByLabel(), FirstShownByBox());
}

TEST_F(FollowingLabel, CountsTheBoxsCharactersNotItsUtf16Units) {
  // Each of these takes two UTF-16 units; the letter above the cursor is the
  // 301st of the caption all the same.
  QString typed;
  for (int i = 0; i < 300; ++i) typed += QString::fromUcs4(U"\U0001F600", 1);
  box_->setText(typed);
  ASSERT_TRUE(Eventually([&] { return FirstShownByBox() > 0; }));
  EXPECT_TRUE(Eventually([&] { return ShowsWhole(300); }));
}

TEST_F(FollowingLabel, NewCaptionShowsFromWhereTheBoxStands) {
  checks::TypeText(*box_, QString(100, QChar(u'Ж')));
  ASSERT_TRUE(Eventually([&] { return FirstShownByLabel() > 0; }));
  const int first = FirstShownByLabel();

  SetStrand(Strand(2000).substr(1000));
  EXPECT_EQ(FirstShownByLabel(), first);

  // A caption that ends before the box's first letter shows nothing.
  SetStrand(U"ЦА");
  EXPECT_EQ(label_->text(), QString());

  box_->clear();
  Eventually([&] { return label_->text() == QStringLiteral("ЦА"); });
  EXPECT_EQ(label_->text(), QStringLiteral("ЦА"));
}

TEST_F(FollowingLabel, ScreenReaderReadsTheWholeCaption) {
  checks::TypeText(*box_, QString(100, QChar(u'Ж')));
  ASSERT_TRUE(Eventually([&] { return FirstShownByLabel() > 0; }));
  EXPECT_EQ(checks::AccessibleName(*label_), ToQString(form_.Strand.Caption));
}

}  // namespace
}  // namespace quizcore::window
