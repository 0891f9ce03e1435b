#pragma once
// The ways the program reads a number from a text.

#include <QString>

namespace textnumbers {

// The decimal number at the start of the text: leading blanks skipped, an
// optional sign, digits, an optional point and digits. 0 when the text does
// not begin with a number ("12 am" reads 12, "£12" reads 0).
double plainReading(const QString& text);

// The number the whole text holds, read with the user's locale decimal and
// thousands separators; 0 when it holds none.
double localeReading(const QString& text);

// The number at the start of a text as SQLite reads text as a number: blanks
// skipped, a sign, digits with an optional point and digits, an optional
// exponent; 0 when the text does not start with a number.
double databaseReading(const QString& text);

// Whether the whole text (blanks around it aside) is a number, written plainly
// ("28", "28.5") or with the user's locale separators; an empty or blank text
// is none.
bool isNumber(const QString& text);

} // namespace textnumbers
