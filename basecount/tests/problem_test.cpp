// The problem a tick of the timer draws: its sentence, its three questions and
// the answers it expects.
#include <string>
#include <vector>

#include "problem_fixture.h"

namespace basecount {
namespace {

// The percentage text brings its own leading blank, so the blank that closes this piece makes two
// in a row in the sentence, while the % sign of kEnd follows the last digit directly.
const std::u32string kMiddle = U" нуклеотидов, что состовляет ";
const std::u32string kEnd = U"% от всех нуклеотидов ДНК. Найдите количество других нуклеотидов.";

// The captions are the system's own Russian texts: a Latin look-alike letter
// anywhere would be a different caption.
bool LettersAreCyrillic(const std::u32string& text) {
  for (char32_t c : text) {
    const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    // ASCII digits, blanks and punctuation pass, since the count and the percentage need them.
    // Beyond ASCII only U+0400 to U+04FF passes, so a no-break space, U+00A0, would fail too.
    const bool outside = c > 0x7F && (c < 0x0400 || c > 0x04FF);
    if (latin || outside) return false;
  }
  return true;
}

TEST_F(ProblemTest, BeforeTheFirstTickOnlyTheDesignCaptionsShow) {
  Form1 form;
  for (const quizcore::Label* question : {&form.Label4, &form.Label5, &form.Label6}) {
    EXPECT_EQ(question->Caption, U"Label4");
  }
  EXPECT_EQ(form.Label2.Caption, U"");
  EXPECT_EQ(form.Label10.Caption, U"");
  for (const quizcore::TextBox* box : {&form.Text1, &form.Text2, &form.Text3}) {
    EXPECT_EQ(box->Text, U"");
    EXPECT_TRUE(box->Visible);
    EXPECT_TRUE(box->Enabled);
  }
  for (const quizcore::TextBox* hidden : {&form.Text4, &form.Text5}) {
    EXPECT_EQ(hidden->Text, U"");
    EXPECT_FALSE(hidden->Visible);
  }
  EXPECT_TRUE(form.Timer1.Enabled);
  EXPECT_EQ(form.Timer1.Interval, 1);
}

TEST_F(ProblemTest, SentenceWithTwoBlanksBeforeThePercentage) {
  Form1 form;
  ShowProblem(form, kAdenine, 123, 2000);
  // 123 / 2000 * 100 is 6.15, and each nucleotide of the other pair has 2000 / 2 - 123 = 877. The
  // sentence is written out whole, so this check does not depend on kMiddle and kEnd.
  EXPECT_EQ(form.Label2.Caption,
            U"Количество аденина- 123 нуклеотидов, что состовляет  6.15% от всех нуклеотидов "
            U"ДНК. Найдите количество других нуклеотидов.");
  EXPECT_TRUE(LettersAreCyrillic(form.Label2.Caption));
  EXPECT_EQ(form.Text4.Text, U"123");
  EXPECT_EQ(form.Text5.Text, U"877");
}

struct QuestionsCase {
  Given given;
  std::u32string opening, row1, row2, row3;
};

TEST_F(ProblemTest, GivenNucleotideDecidesOpeningAndQuestions) {
  // Row 1 asks for the partner of the given nucleotide, rows 2 and 3 for the other pair. Questions
  // about аденин have no closing "=", and the comparison is exact, so adding one to the caption
  // fails the test.
  const std::vector<QuestionsCase> cases = {
      {kAdenine, U"Количество аденина-", U"Количество тимина=", U"Количество цитозина=",
       U"Количество гуанина="},
      {kThymine, U"Количество тимина-", U"Количество аденина", U"Количество цитозина=",
       U"Количество гуанина="},
      {kCytosine, U"Количество цитозина-", U"Количество гуанина=", U"Количество тимина=",
       U"Количество аденина"},
      {kGuanine, U"Количество гуанина-", U"Количество цитозина=", U"Количество тимина=",
       U"Количество аденина"},
  };
  for (const QuestionsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "given " << c.given);
    Form1 form;
    ShowProblem(form, c.given, 500, 2000);
    EXPECT_EQ(form.Label2.Caption, c.opening + U" 500" + kMiddle + U" 25" + kEnd);
    EXPECT_EQ(form.Label4.Caption, c.row1);
    EXPECT_EQ(form.Label5.Caption, c.row2);
    EXPECT_EQ(form.Label6.Caption, c.row3);
    for (const quizcore::Label* label : {&form.Label2, &form.Label4, &form.Label5, &form.Label6}) {
      EXPECT_TRUE(LettersAreCyrillic(label->Caption)) << "look-alike letter in a caption";
    }
    // The answers do not depend on which nucleotide is given.
    EXPECT_EQ(form.Text4.Text, U"500");
    EXPECT_EQ(form.Text5.Text, U"500");
  }
}

// Both texts carry the leading blank that stands in the place of a sign. A percentage below 1
// starts with the point, with no zero before it.
struct NumbersCase {
  int count, total;
  std::u32string countText, percentText, expectedRow1, expectedRows2And3;
};

TEST_F(ProblemTest, CountAndPercentageInTheSentenceAndTheExpectedAnswers) {
  // Row 1 expects the count itself, rows 2 and 3 half the total less the count: 1502 / 2 - 749 =
  // 2. Percentages show up to fifteen significant digits without closing zeros, so
  // 49.8668442077230 appears as 49.866844207723.
  const std::vector<NumbersCase> cases = {
      // The smallest and the largest count for the smallest and the largest
      // total: rows 2 and 3 expect from 1 to 999.
      {1, 1500, U" 1", U" .0666666666666667", U"1", U"749"},
      {749, 1500, U" 749", U" 49.9333333333333", U"749", U"1"},
      {1, 2000, U" 1", U" .05", U"1", U"999"},
      {749, 2000, U" 749", U" 37.45", U"749", U"251"},
      {749, 1502, U" 749", U" 49.866844207723", U"749", U"2"},
      {7, 1504, U" 7", U" .465425531914894", U"7", U"745"},
      {333, 1998, U" 333", U" 16.6666666666667", U"333", U"666"},
      {500, 2000, U" 500", U" 25", U"500", U"500"},
      // Dividing before multiplying by 100 decides the last digit here.
      {1, 1544, U" 1", U" .0647668393782384", U"1", U"771"},
      {111, 1502, U" 111", U" 7.3901464713715", U"111", U"640"},
  };
  // The expected texts are the same for both separators: the percentage keeps its point even when
  // the separator is set to a comma.
  for (const char32_t separator : {U',', U'.'}) {
    quizcore::SetDecimalSeparator(separator);
    for (const NumbersCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.count << " of " << c.total << ", separator "
                                      << static_cast<char>(separator));
      Form1 form;
      ShowProblem(form, kCytosine, c.count, c.total);
      EXPECT_EQ(form.Label2.Caption,
                U"Количество цитозина-" + c.countText + kMiddle + c.percentText + kEnd);
      EXPECT_EQ(form.Text4.Text, c.expectedRow1);
      EXPECT_EQ(form.Text5.Text, c.expectedRows2And3);
    }
  }
}

TEST_F(ProblemTest, TickDrawsThreeNumbersClearsAnswersAndVerdictAndStopsTheTimer) {
  Form1 form;
  ShowProblem(form, kThymine, 40, 1600);
  // 1600 / 2 - 40 is 760, so rows 1 and 2 are right and only row 3 is wrong. That leaves a verdict
  // and three filled boxes for the next tick to clear.
  Answer(form, U"40", U"760", U"x");
  form.Command1_Click();
  // Without a verdict on show, the empty Label10 expected below would prove nothing.
  ASSERT_EQ(form.Label10.Caption, U"Неверно");

  form.Command2_Click();
  ShowProblem(form, kGuanine, 749, 1500);
  // Three draws for each of the two problems; the click on Command2 draws nothing itself.
  EXPECT_EQ(uniforms_.Drawn(), 6);
  EXPECT_EQ(ShownOn(form),
            (Shown{.label2 = U"Количество гуанина- 749" + kMiddle + U" 49.9333333333333" + kEnd,
                   .label4 = U"Количество цитозина=",
                   .label5 = U"Количество тимина=",
                   .label6 = U"Количество аденина",
                   .label10 = U"",
                   .text1 = U"",
                   .text2 = U"",
                   .text3 = U"",
                   .text4 = U"749",
                   .text5 = U"1",
                   .timer = false}));
}

}  // namespace
}  // namespace basecount
