#pragma once
// The ways the program reads a number from a text.

#include <QString>

#include <optional>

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

// Whether the whole text is a number to the user: read with the user's
// locale separators or in the plain notation ("12", "12.5", "-3"), blanks
// around it allowed; an empty or blank text, "nan" and "inf" are none.
bool isNumeric(const QString& text); // typedNumber gives one

// The number a user typed: the whole text (blanks around it ignored) read
// with the user's locale, or else with a point as the decimal separator, so
// "2,5" and "2.5" are both two and a half in a comma locale. None when the
// text holds no finite number.
std::optional<double> typedNumber(const QString& text);

// A number the program stored: a point as the decimal separator first, so a
// file reads the same in every locale; a text an older version wrote in the
// user's notation is read with the locale (as localeReading). 0 for none.
double storedReading(const QString& text);

// An id as the database writes its integer ids ("05" and " 5" are "5"), for
// matching the ids of rows read back to those asked for; a text that holds no
// whole number comes back as it is.
QString canonicalId(const QString& id);

} // namespace textnumbers
