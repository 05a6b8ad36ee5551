/*
 * Pins down the texts that numbers are written as and the numbers that texts are read as, mostly
 * as tables of cases. Tests on the ValuesTest fixture run under both separators: tables with one
 * expected column hold for either, and those with two choose by Comma(). TextToNumber accepts a
 * text only as a whole, while LeadingNumber takes what it can from the start, so similar inputs
 * appear in both tables with different results. The separator is shared state, so whatever sets it
 * also puts the old one back.
 */
#include "values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quizcore {
namespace {

// Runs each test once with a comma and once with a point as the separator,
// and leaves the separator as it found it.
class ValuesTest : public ::testing::TestWithParam<char32_t> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator(saved_); }

  bool Comma() const { return GetParam() == U','; }

 private:
  // Initialised during construction, which comes before SetUp changes the separator.
  char32_t saved_ = DecimalSeparator();
};

// The names end in Comma or Point because a test name may not contain the separator characters
// themselves.
INSTANTIATE_TEST_SUITE_P(Separators, ValuesTest, ::testing::Values(U',', U'.'),
                         [](const auto& info) { return info.param == U',' ? "Comma" : "Point"; });

TEST_P(ValuesTest, SignedTextIsTheSameInEveryLocale) {
  struct Case {
    double number;
    std::u32string text;
  };
  // Fifteen significant digits hide binary error: 3.4 * 3 is slightly off 10.2 but is written as
  // 10.2. The form changes with the decimal exponent: 123456789012345 has exponent 14 and stays
  // plain, 1e15 has 15 and does not; .0001 has -4 and stays plain, 0.00001 has -5 and does not.
  const std::vector<Case> cases = {
      {7, U" 7"},
      {-5, U"-5"},
      {0, U" 0"},
      {-0.0, U" 0"},
      {0.5, U" .5"},
      {-0.5, U"-.5"},
      {13.6, U" 13.6"},
      {2.0 / 3, U" .666666666666667"},
      {5.0 / 6 * 100, U" 83.3333333333333"},
      {7.0 / 12 * 100, U" 58.3333333333333"},
      {3.4 * 3, U" 10.2"},
      {1.5, U" 1.5"},
      {3, U" 3"},
      {-1234.25, U"-1234.25"},
      {0.99999999999999999, U" 1"},
      {123456789012345, U" 123456789012345"},
      {0.0001, U" .0001"},
      {1e15, U" 1E+15"},
      {-1e20, U"-1E+20"},
      {0.00001, U" 1E-05"},
      {-2.5e-5, U"-2.5E-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignedText(c.number), c.text) << c.number;
  }
}

TEST_P(ValuesTest, PlainTextWritesTheLocaleSeparator) {
  struct Case {
    double number;
    std::u32string comma;
    std::u32string point;
  };
  // Only the point is exchanged, so texts without a fraction are equal in both columns, and an
  // exponent form changes in its first part alone: "2,5E-05".
  const std::vector<Case> cases = {
      {45, U"45", U"45"},
      {0.5, U"0,5", U"0.5"},
      {5.0 / 7 * 100, U"71,4285714285714", U"71.4285714285714"},
      {-0.5, U"-0,5", U"-0.5"},
      {1.5, U"1,5", U"1.5"},
      {3, U"3", U"3"},
      {0, U"0", U"0"},
      {-0.0, U"0", U"0"},
      {-59, U"-59", U"-59"},
      {1.0 / 3, U"0,333333333333333", U"0.333333333333333"},
      {3.4 * 3, U"10,2", U"10.2"},
      {1e15, U"1E+15", U"1E+15"},
      {2.5e-5, U"2,5E-05", U"2.5E-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlainText(c.number), Comma() ? c.comma : c.point) << c.number;
  }
}

TEST_P(ValuesTest, NonFiniteNumbersGiveTextsThatDoNotReadBack) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(SignedText(infinity), U" inf");
  EXPECT_EQ(SignedText(-infinity), U"-inf");
  // These texts hold no digit, and the scan yields nothing without one.
  for (const double number : {infinity, -infinity, std::nan("")}) {
    EXPECT_FALSE(TextToNumber(PlainText(number))) << number;
  }
}

TEST_P(ValuesTest, TextToNumberReadsTheWholeText) {
  struct Case {
    std::u32string text;
    std::optional<double> comma;
    std::optional<double> point;
  };
  // An empty optional compares equal only to another empty one, so a 0 returned in place of a
  // failure is caught.
  const std::optional<double> fails;
  // The scan stops at the first character that does not fit, and anything but blanks and tabs
  // after it rejects the text. With a point as separator "1,5" stops after the 1; "1E" stops there
  // too, since an exponent needs a digit. A digit on one side of the separator is enough, so ",5"
  // and "5," pass but "," does not. "1e400" converts to an infinity and is rejected, while
  // "1e-400" gives 0.
  const std::vector<Case> cases = {
      {U"59", 59, 59},
      {U"  59 ", 59, 59},
      {U"\t7\t", 7, 7},
      {U"05", 5, 5},
      {U"+3", 3, 3},
      {U"-4", -4, -4},
      {U"1,5", 1.5, fails},
      {U"1.5", fails, 1.5},
      {U"-0,1", -0.1, fails},
      {U",5", 0.5, fails},
      {U"5,", 5, fails},
      {U"1E3", 1000, 1000},
      {U"1e-2", 0.01, 0.01},
      {U"2,5E+2", 250, fails},
      {U"1E+15", 1e15, 1e15},
      {U"1e-400", 0, 0},
      {U"0e99999999999999999999", 0, 0},
      {U"1e400", fails, fails},
      {U"-1e400", fails, fails},
      {U"", fails, fails},
      {U"   ", fails, fails},
      {U"abc", fails, fails},
      {U"12abc", fails, fails},
      {U"1 2", fails, fails},
      {U"-", fails, fails},
      {U"+", fails, fails},
      {U",", fails, fails},
      {U".", fails, fails},
      {U"1,5,5", fails, fails},
      {U"1.5.5", fails, fails},
      {U"1,5.5", fails, fails},
      {U"1E", fails, fails},
      {U"1E+", fails, fails},
      {U"E5", fails, fails},
      {U"1E2,5", fails, fails},
      {U"1D2", fails, fails},
      {U"--1", fails, fails},
      {U"+-1", fails, fails},
      {U"- 1", fails, fails},
      {U"inf", fails, fails},
      {U"nan", fails, fails},
      {U"0x1A", fails, fails},
      {U"\u0665", fails, fails},  // an Arabic-Indic five
      {U"\uFF15", fails, fails},  // a full-width five
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToNumber(c.text), Comma() ? c.comma : c.point)
        << ::testing::PrintToString(c.text);
  }
}

TEST_P(ValuesTest, TextToNumberReadsBackWhatPlainTextWrites) {
  for (const double number : {0.0, 59.0, -1.0, 0.5, 1.0 / 3, 1e15, -2.5e-5}) {
    const std::optional<double> read = TextToNumber(PlainText(number));
    ASSERT_TRUE(read) << number;
    // The texts are compared, not the numbers: 1.0 / 3 is written with 15 digits and reads back as
    // a slightly different double, which is written the same way again.
    EXPECT_EQ(PlainText(*read), PlainText(number));
  }
}

TEST_P(ValuesTest, LeadingNumberReadsAPointWhateverTheLocale) {
  struct Case {
    std::u32string text;
    double number;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  // Blanks, tabs and line feeds are removed before the scan, so "1 2" is 12 and "2 E 3" is 2000.
  // What follows the number is ignored: "1,5" gives 1 under either separator, and "1E" gives 1
  // because the incomplete exponent is left unread. Only one sign is taken, so "+-7" has no digit
  // where one is needed and gives 0.
  const std::vector<Case> cases = {
      {U" 7", 7},
      {U"0 .5", 0.5},
      {U" .5", 0.5},
      {U"1 2", 12},
      {U"\t4\n2", 42},
      {U"- 5", -5},
      {U"1,5", 1},
      {U"2,5", 2},
      {U"12abc", 12},
      {U"7-3", 7},
      {U"", 0},
      {U"abc", 0},
      {U"-", 0},
      {U".", 0},
      {U"-.5", -0.5},
      {U"+7", 7},
      {U"+-7", 0},
      {U"5.", 5},
      {U"1.2.3", 1.2},
      {U"010", 10},
      {U"1E3", 1000},
      {U"1e3", 1000},
      {U"1D3", 1000},
      {U"1d-2", 0.01},
      {U"2 E 3", 2000},
      {U"1E", 1},
      {U"1E+", 1},
      {U"1Ex", 1},
      {U"1e400", infinity},
      {U"-1e400", -infinity},
      {U"1e-400", 0},
      {U"0x1A", 0},
      {U"&H1A", 0},
      {U"\u0665", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.number) << ::testing::PrintToString(c.text);
  }
}

// A million characters must take no longer than reading them once.
TEST_P(ValuesTest, LongTextsAreReadInOnePass) {
  const std::size_t million = 1'000'000;
  // Built from the current separator, so that the long fraction is read as one in both runs.
  const std::u32string separator(1, DecimalSeparator());
  const double infinity = std::numeric_limits<double>::infinity();

  EXPECT_EQ(TextToNumber(std::u32string(million, U' ') + U"7"), 7);
  EXPECT_EQ(TextToNumber(std::u32string(million, U'0') + U"5"), 5);
  // A million zeros follow the separator, so the first significant digit has order -1000001. The
  // negative order marks the number as too small, not too large, and gives 0.
  EXPECT_EQ(TextToNumber(U"0" + separator + std::u32string(million, U'0') + U"1"), 0);
  // The order is 999999, which converts to an infinity. TextToNumber refuses it, while
  // LeadingNumber returns it below.
  EXPECT_FALSE(TextToNumber(std::u32string(million, U'9')));
  EXPECT_FALSE(TextToNumber(std::u32string(million, U'1') + U"x"));

  EXPECT_EQ(LeadingNumber(U"1" + std::u32string(million, U' ') + U"2"), 12);
  EXPECT_EQ(LeadingNumber(std::u32string(million, U'9')), infinity);
  // The first minus is taken as the sign and the second ends the scan before any digit.
  EXPECT_EQ(LeadingNumber(U"-" + std::u32string(million, U'-')), 0);
  EXPECT_EQ(LeadingNumber(std::u32string(million, U'a')), 0);
}

TEST(WholePartTest, RoundsTowardsMinusInfinity) {
  struct Case {
    double number;
    double whole;
  };
  // The negative cases tell rounding down from cutting off the fraction, which would turn -2.5
  // into -2.
  const std::vector<Case> cases = {{2.7, 2}, {9.4999, 9}, {-2.5, -3}, {-3, -3}, {0.5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(WholePart(c.number), c.whole) << c.number;
  }
}

// Shares as the programs show them; where multiplying first would change the
// last digit shown, the worked example says so.
TEST(PercentageTest, DividesFirstThenMultiplies) {
  struct Case {
    double part, whole;
    std::u32string shown;  // PlainText with a decimal point
  };
  const std::vector<Case> cases = {
      {0, 48, U"0"},
      {48, 48, U"100"},
      {6, 7, U"85.7142857142857"},
      {14, 27, U"51.8518518518518"},    // 14 * 100 / 27 gives ...519
      {27, 35, U"77.1428571428572"},    // ... 571
      {96, 1503, U"6.38722554890219"},  // ... 022
  };
  // Without the fixture, the test restores the separator itself. The loop uses EXPECT, which
  // carries on after a failure; an ASSERT would return before the last line.
  const char32_t saved = DecimalSeparator();
  SetDecimalSeparator(U'.');
  for (const Case& c : cases) {
    EXPECT_EQ(PlainText(Percentage(c.part, c.whole)), c.shown) << c.part << " of " << c.whole;
  }
  SetDecimalSeparator(saved);
}

TEST(TextHelpersTest, CountsCharactersNotBytes) {
  // Four Cyrillic letters are four char32_t elements, though they would take eight bytes in UTF-8.
  EXPECT_EQ(TextLength(U"ЦАТГ"), 4u);
  EXPECT_EQ(TextLength(U""), 0u);
}

}  // namespace
}  // namespace quizcore
