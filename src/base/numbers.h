#pragma once
// Reading numbers the user typed and writing computed ones back.

#include <QString>
#include <QStringView>

namespace tarvel::shell {

// The number a typed text begins with, 0 when there is none. Blanks, tabs and line
// feeds are skipped wherever they stand ("1 500" is 1500); "." is the only decimal
// point, so "1,5" reads 1; an exponent may use E or D in either case; "&H" and "&O"
// start hexadecimal and octal whole numbers. Reading stops at the first character
// that cannot continue the number. Too large a number reads as an infinity.
double leadingNumber(QStringView text);

// An amount typed into a converter: read as leadingNumber() reads a number, except
// that a comma separates the fraction as well as ".", so "1,5" and "1.5" are both one
// and a half. A result shown with the Russian decimal comma reads back as itself.
// Only one separator counts: "1,2.3" reads 1.2.
double amountNumber(QStringView text);

// A result as the user reads it: at most 15 significant digits, the user's decimal
// separator, no group separators, exponent form ("1E-05", "9,37382827146607E-07",
// "1E+15") below 1E-04 and from 1E+15 on. A value beyond the range of a double
// (an infinity or not-a-number) is shown as overflowText().
QString numberText(double value);

// What numberText() shows for a value that left the range of a double.
QString overflowText();

// True when the value can be shown as a number (neither infinite nor NaN).
bool isShowable(double value);

// The first n characters of a text, the whole text when it is shorter: the part of the
// input that a prefix key of n characters is compared with, character for character.
inline QStringView prefixOf(QStringView text, qsizetype n)
{
    return text.left(n);
}

} // namespace tarvel::shell
