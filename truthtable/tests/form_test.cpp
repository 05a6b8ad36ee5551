/*
 * Checks the form by filling its cells, pressing the button through Command1_Click and looking at
 * the labels and cells afterwards. The expected values are written out here row by row and never
 * taken from AnswerKey, so a mistake in the key makes the tests fail. Most tests build a table of
 * 48 texts, pass it to Type, click, and let ExpectGraded check the outcome.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "values.h"

namespace truthtable {
namespace {

using Cells = std::array<std::u32string, kCellCount>;

const std::u32string kTrue = U"\u0418";   // Cyrillic И
const std::u32string kFalse = U"\u041B";  // Cyrillic Л

// The right values row by row, formula columns 0 to 5 across; a cell stands
// in column c, row r at index 8 × c + r.
const std::array<std::u32string, kRowCount> kRightByRow = {
    U"ИЛИЛЛИ", U"ИЛИЛЛИ", U"ИЛИИЛИ", U"ИЛИИЛИ", U"ЛЛИЛЛИ", U"ИЛИЛЛИ", U"ЛЛИИЛИ", U"ЛИЛИЛИ",
};

// Turns the rows above into the form's column order: row 7, column 1 is И and lands at 8 × 1 + 7 =
// 15. kRight is filled from this at start-up, so kRightByRow has to be defined before it.
Cells RightCells() {
  Cells cells;
  for (std::size_t c = 0; c < kFormulaCount; ++c) {
    for (std::size_t r = 0; r < kRowCount; ++r) {
      cells[kRowCount * c + r] = kRightByRow[r].substr(c, 1);
    }
  }
  return cells;
}

const Cells kRight = RightCells();

// Any text other than И, an empty one included, gives И.
std::u32string Opposite(const std::u32string& value) { return value == kTrue ? kFalse : kTrue; }

Cells Filled(const std::u32string& value) {
  Cells cells;
  cells.fill(value);
  return cells;
}

// Encodes code points up to U+FFFF in one to three bytes, so that captions can be compared with
// narrow literals.
std::string Utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // И is U+0418: 0xC0 | 0x10 gives 0xD0, and 0x80 | 0x18 gives 0x98.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

class FormTest : public ::testing::Test {
 protected:
  // The separator is shared by the whole program and one test leaves it as a point, so it is set
  // back before each test.
  void SetUp() override { quizcore::SetDecimalSeparator(U','); }

  void Type(const Cells& cells) {
    for (std::size_t i = 0; i < kCellCount; ++i) form.Text1[i].Text = cells[i];
  }

  void ExpectGraded(const Cells& typed, const std::u32string& percentage) {
    for (std::size_t i = 0; i < kCellCount; ++i) {
      EXPECT_FALSE(form.Text1[i].Enabled) << "cell " << i;
      // Grading locks the cells but must leave what was typed in them.
      EXPECT_EQ(form.Text1[i].Text, typed[i]) << "cell " << i;
    }
    EXPECT_EQ(Utf8(form.Label10.Caption), Utf8(percentage));
    EXPECT_TRUE(form.Label8.Visible);
    EXPECT_TRUE(form.Label10.Visible);
    EXPECT_TRUE(form.Label9.Visible);
    EXPECT_EQ(Utf8(form.Label8.Caption), "Ваш результат :");
    EXPECT_EQ(form.Label9.Caption, U"%");
    EXPECT_TRUE(form.Command1.Enabled);
  }

  Form1 form;
};

TEST_F(FormTest, OpensWithEmptyEnabledCellsAndNoResult) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(form.Text1[i].Text, U"") << "cell " << i;
    EXPECT_TRUE(form.Text1[i].Enabled) << "cell " << i;
    EXPECT_TRUE(form.Text1[i].Visible) << "cell " << i;
  }
  EXPECT_FALSE(form.Label8.Visible);
  EXPECT_FALSE(form.Label10.Visible);
  EXPECT_FALSE(form.Label9.Visible);
  EXPECT_EQ(form.Label10.Caption, U"");
  EXPECT_EQ(Utf8(form.Label8.Caption), "Ваш результат :");
  EXPECT_EQ(form.Label9.Caption, U"%");
  EXPECT_TRUE(form.Command1.Enabled);
}

// The percentages are shares of 48 with 15 significant digits: И everywhere matches 25 cells, Л
// everywhere 23, and a single right column 8, which gives 16,6666666666667.
TEST_F(FormTest, GradesWholeTables) {
  Cells oneRight;
  oneRight[0] = kTrue;
  Cells column4Only;
  Cells column5Only;
  for (std::size_t r = 0; r < kRowCount; ++r) {
    column4Only[4 * kRowCount + r] = kFalse;
    column5Only[5 * kRowCount + r] = kTrue;
  }
  Cells allWrong;
  for (std::size_t i = 0; i < kCellCount; ++i) allWrong[i] = Opposite(kRight[i]);

  struct Case {
    const char* name;
    Cells typed;
    std::u32string percentage;
  };
  const std::vector<Case> cases = {
      {"all empty", {}, U"0"},
      {"all right", kRight, U"100"},
      {"every cell the wrong value", allWrong, U"0"},
      {"only the first cell, right", oneRight, U"2,08333333333333"},
      {"И everywhere", Filled(kTrue), U"52,0833333333333"},
      {"Л everywhere", Filled(kFalse), U"47,9166666666667"},
      {"Л down the never-true column only", column4Only, U"16,6666666666667"},
      {"И down the always-true column only", column5Only, U"16,6666666666667"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Grading disables the cells and shows the labels, so each case needs a new form.
    form = Form1();
    Type(c.typed);
    form.Command1_Click();
    ExpectGraded(c.typed, c.percentage);
  }
}

TEST_F(FormTest, EachCellIsGradedAgainstItsOwnValue) {
  for (std::size_t cell = 0; cell < kCellCount; ++cell) {
    SCOPED_TRACE(testing::Message() << "cell " << cell);
    // One right cell must give 1 of 48, and one wrong cell 47 of 48. A single wrong entry in the
    // key would turn the first count into 0 or 2.
    Cells onlyThisRight;
    Cells onlyThisWrong = kRight;
    for (std::size_t i = 0; i < kCellCount; ++i) onlyThisRight[i] = Opposite(kRight[i]);
    onlyThisRight[cell] = kRight[cell];
    onlyThisWrong[cell] = Opposite(kRight[cell]);

    form = Form1();
    Type(onlyThisRight);
    form.Command1_Click();
    ExpectGraded(onlyThisRight, U"2,08333333333333");

    form = Form1();
    Type(onlyThisWrong);
    form.Command1_Click();
    ExpectGraded(onlyThisWrong, U"97,9166666666667");
  }
}

TEST_F(FormTest, PercentageOfTheCountInTheLocaleForm) {
  struct Row {
    std::size_t count;
    std::u32string comma;
    std::u32string point;
  };
  const std::vector<Row> rows = {
      {0, U"0", U"0"},
      {1, U"2,08333333333333", U"2.08333333333333"},
      {2, U"4,16666666666667", U"4.16666666666667"},
      {3, U"6,25", U"6.25"},
      {12, U"25", U"25"},
      {23, U"47,9166666666667", U"47.9166666666667"},
      {24, U"50", U"50"},
      {25, U"52,0833333333333", U"52.0833333333333"},
      {47, U"97,9166666666667", U"97.9166666666667"},
      {48, U"100", U"100"},
  };
  for (char32_t separator : {U',', U'.'}) {
    quizcore::SetDecimalSeparator(separator);
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::Message()
                   << "separator " << static_cast<char>(separator) << ", count " << row.count);
      // The last `count` cells are right, the others hold the wrong value.
      Cells typed;
      for (std::size_t i = 0; i < kCellCount; ++i) {
        // With a count of 3, cells 45 to 47 are right, and 3 of 48 is 6,25. With 0, no index
        // reaches 48, so every cell is wrong.
        typed[i] = i >= kCellCount - row.count ? kRight[i] : Opposite(kRight[i]);
      }
      form = Form1();
      Type(typed);
      form.Command1_Click();
      ExpectGraded(typed, separator == U',' ? row.comma : row.point);
    }
  }
}

TEST_F(FormTest, AnythingButTheExactLetterIsWrong) {
  // Cell 0 is true and cell 4 false in the first formula's column.
  struct Case {
    std::size_t cell;
    std::u32string typed;
    const char* why;
  };
  const std::vector<Case> cases = {
      {0, U"\u0438", "lowercase и"},
      {4, U"\u043B", "lowercase л"},
      {0, U"N", "Latin N"},
      {0, U"\u0419", "Й"},
      {0, U"\u040D", "И with grave"},
      {4, U"\u039B", "Greek capital lambda"},
      {4, U"\u0245", "Latin turned V"},
      {0, U" \u0418", "leading blank"},
      {0, U"\u0418 ", "trailing blank"},
      {4, U"\u041B\t", "trailing tab"},
      {4, U"\u00A0\u041B", "leading no-break space"},
      {0, U"\u0418\u0418", "the letter twice"},
      {0, U"\u0418\u0441\u0442\u0438\u043D\u0430", "the word истина"},
      {4, U"\u041B\u043E\u0436\u044C", "the word ложь"},
      {0, U"1", "a digit"},
      {0, std::u32string(100000, U'\u0418'), "a very long run of И"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.why);
    // The other 47 cells stay right, so the result drops to 47 of 48 only if the altered text is
    // refused. Variants of И go in cell 0 and those of Л in cell 4, where the exact letter would
    // count.
    Cells typed = kRight;
    typed[c.cell] = c.typed;
    form = Form1();
    Type(typed);
    form.Command1_Click();
    ExpectGraded(typed, U"97,9166666666667");
  }
}

TEST_F(FormTest, PressingAgainShowsTheSameResult) {
  Cells typed;
  for (std::size_t i = 0; i < 24; ++i) typed[i] = kRight[i];
  // The right value here is И, but the doubled letter doesn't match. With the other cells from 24
  // on left empty, 24 of 48 are right at each press, as the count starts again from zero.
  typed[30] = kTrue + kTrue;
  Type(typed);
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(testing::Message() << "press " << press);
    form.Command1_Click();
    ExpectGraded(typed, U"50");
  }
}

}  // namespace
}  // namespace truthtable
