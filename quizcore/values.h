#pragma once
// Conversions between texts and numbers in the suite's exact on-screen forms,
// and the few text helpers the programs' handlers use.
#include <cstddef>
#include <optional>
#include <string>

namespace quizcore {

// The separator PlainText writes and TextToNumber reads. The window layer sets
// it once from the user's locale; tests set it to ',' or '.' themselves.
void SetDecimalSeparator(char32_t separator);
char32_t DecimalSeparator();

// The number written at the start of a text, blanks, tabs and line feeds
// anywhere ignored; 0 when the text does not start with one. The decimal point
// is always '.'; the exponent is written with E or D. Too large a number gives
// an infinity, too small a one 0.
double LeadingNumber(const std::u32string& text);

// The whole text (blanks and tabs around it allowed) as a number written with
// the locale separator and an optional E exponent; nothing when it is not one,
// or when it is too large for a double (too small a one gives 0).
std::optional<double> TextToNumber(const std::u32string& text);

// " 7", "-5", " .5": blank before non-negatives, '.' point, no zero before it.
// Both forms round to 15 significant digits, write -0 as 0, and give magnitudes
// of 1E+15 and above or below .0001 an exponent: " 1E+15", "-2.5E-05".
std::u32string SignedText(double number);

// "45", "0,5": the locale separator and a zero before it.
std::u32string PlainText(double number);

// Rounds towards minus infinity.
double WholePart(double number);

// The share of `part` in `whole`, in percent: divided first, then multiplied
// by 100, an order that fixes the last of the fifteen digits shown.
double Percentage(double part, double whole);

// The number of characters, as a strand's letters are counted.
std::size_t TextLength(const std::u32string& text);

}  // namespace quizcore
