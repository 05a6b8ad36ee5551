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

// The number written at the start of a text, blanks anywhere ignored; 0 when
// the text does not start with one. The decimal point is always '.'.
double LeadingNumber(const std::u32string& text);

// The whole text (blanks around it allowed) as a number written with the
// locale separator; nothing when it is not one.
std::optional<double> TextToNumber(const std::u32string& text);

// " 7", "-5", " .5": blank before non-negatives, '.' point, no zero before it.
std::u32string SignedText(double number);

// "45", "0,5": the locale separator and a zero before it.
std::u32string PlainText(double number);

// Rounds towards minus infinity.
double WholePart(double number);

// Positions count from 1.
std::size_t TextLength(const std::u32string& text);
std::u32string FirstCharacters(const std::u32string& text, std::size_t count);
std::u32string CharacterAt(const std::u32string& text, std::size_t position);

}  // namespace quizcore
