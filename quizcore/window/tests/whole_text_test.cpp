// Texts pass between the model and the widgets character for character: a
// leading U+FEFF is a character, not a byte order mark, and a box cut at its
// length keeps no half of a character beyond the Basic Multilingual Plane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "caption_label.h"
#include "form_window.h"
#include "pupil_input.h"
#include "qt_text.h"
#include "whole_characters.h"
#include "window_checks.h"
#include "window_probe.h"

namespace quizcore::window {
namespace {

TEST(TextConversion, KeepsEveryCharacterBothWays) {
  struct Case {
    const char* name;
    std::u32string text;
    QString shown;
  };
  const std::vector<Case> cases = {
      {"leading U+FEFF", U"\uFEFF5", QStringLiteral("\uFEFF5")},
      {"U+FEFF twice", U"\uFEFF\uFEFFa", QStringLiteral("\uFEFF\uFEFFa")},
      {"U+FFFE first", U"\uFFFEa", QStringLiteral("\uFFFEa")},
      {"NUL inside", std::u32string(U"a\0b", 3), QString(QStringLiteral("a%1b")).arg(QChar(0))},
      {"beyond the BMP", U"\U0001F600\U00020000", QStringLiteral("\U0001F600\U00020000")},
      {"Cyrillic and Latin", U"ЦАТГ a^2", QStringLiteral("ЦАТГ a^2")},
      {"empty", U"", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToQString(c.text), c.shown);
    EXPECT_EQ(ToText(c.shown), c.text);
  }
  // What is no character shows as the replacement character.
  EXPECT_EQ(ToQString(U"a\xD800\x110000"), QStringLiteral("a\uFFFD\uFFFD"));
}

TEST(WholeCharacters, DropsUnpairedHalvesAndMovesTheCursorOverThem) {
  const QChar high = QChar::highSurrogate(0x1F600);
  const QChar low = QChar::lowSurrogate(0x1F600);
  const QString pair = QString(high) + low;
  struct Case {
    const char* name;
    QString input;
    int position;
    QString kept;
    int keptPosition;
  };
  const std::vector<Case> cases = {
      {"whole", "ab" + pair, 4, "ab" + pair, 4},
      {"cut after the first half", "ab" + QString(high), 3, "ab", 2},
      {"second half alone at the start", QString(low) + "ab", 3, "ab", 2},
      {"half before the cursor, half after it", "a" + QString(high) + "b" + QString(low), 3, "ab",
       2},
      {"two first halves, then a second", QString(high) + pair, 3, pair, 2},
      {"nothing", "", 0, "", 0},
  };
  const WholeCharacters validator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString input = c.input;
    int position = c.position;
    EXPECT_EQ(validator.validate(input, position), QValidator::Acceptable);
    EXPECT_EQ(input, c.kept);
    EXPECT_EQ(position, c.keptPosition);
  }
}

struct OneBox {
  quizcore::TextBox Answer;
  quizcore::Label Caption;
};

Table OneBoxTable(OneBox& f) {
  return Table{.Window = {.Caption = U"Проба", .ClientWidth = 3000, .ClientHeight = 1500},
               .Controls = {
                   LabelRow{.Name = "Label1",
                            .At = {.Left = 120, .Top = 120, .Width = 2000, .Height = 255},
                            .TabIndex = 0,
                            .Model = &f.Caption},
                   TextBoxRow{.Name = "Text1",
                              .At = {.Left = 120, .Top = 480, .Width = 2000, .Height = 285},
                              .TabIndex = 1,
                              .Model = &f.Answer,
                              .AccessibleName = U"Ответ"},
               }};
}

// A paste cut at the box's length in the middle of an emoji: the box and its
// model both end before it.
TEST(WholeCharacters, APasteCutInsideACharacterEndsBeforeIt) {
  OneBox form;
  const Table table = OneBoxTable(form);
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));
  const auto longest = static_cast<qsizetype>(quizcore::TextBox::MaxLength);
  const QString pasted = QString(longest - 1, u'a') + QStringLiteral("\U0001F600b");
  checks::PasteInto(*window.Widget("Text1"), pasted);
  EXPECT_EQ(qobject_cast<QLineEdit*>(window.Widget("Text1"))->text(), pasted.left(longest - 1));
  EXPECT_EQ(form.Answer.Text, std::u32string(longest - 1, U'a'));
  EXPECT_EQ(checks::ModelShownProblems(window), std::vector<std::string>{});
}

// A caption and a text that start with U+FEFF show it.
TEST(TextConversion, ALeadingZeroWidthNoBreakSpaceShows) {
  OneBox form;
  form.Caption.Caption = U"\uFEFFСчёт";
  form.Answer.Text = U"\uFEFF5";
  const Table table = OneBoxTable(form);
  FormWindow window(table);
  ASSERT_TRUE(checks::ShowActive(window));
  EXPECT_EQ(dynamic_cast<CaptionLabel*>(window.Widget("Label1"))->text(),
            QStringLiteral("\uFEFFСчёт"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(window.Widget("Text1"))->text(), QStringLiteral("\uFEFF5"));
  EXPECT_EQ(checks::ModelShownProblems(window), std::vector<std::string>{});
}

}  // namespace
}  // namespace quizcore::window
