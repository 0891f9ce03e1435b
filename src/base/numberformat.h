#pragma once
// The one pattern formatter behind every money and percentage text, so that the
// same pattern gives the same text in every window.
//
// Pattern notation:
//   #   a digit shown only when it is significant (no leading or trailing zeros)
//   0   a digit always shown (0 where the number has none)
//   .   the locale's decimal separator
//   ,   asks for the locale's thousands separator between groups of three
//       integer digits
//   \   shows the next character unchanged
// Every other character is shown as it stands.
//
// How the open cases are rendered:
//   - The number part is the first unbroken run of # 0 . , in the pattern; the
//     literal text before it is the prefix and everything after it the suffix
//     (placeholder characters in the suffix are shown as they stand).
//   - The last "." of the number part is the decimal separator. An earlier "."
//     asks for thousands separators like ",": "###.###.00" is a money amount with
//     two decimals and grouped integer digits (1234.5 -> "1,234.50" in en_GB,
//     "1.234,50" in de_DE).
//   - Integer digits: the leftmost "0" before the decimal separator and every
//     placeholder to its right are always shown, so "0#.000" gives at least two
//     integer digits (6.25 -> "06.250") and "###,###0.00" at least one
//     (0.5 -> "0.50"). With no "0" there, a number below 1 has no integer digits
//     ("###.00": 0.5 -> ".50"). Integer digits beyond the placeholders are shown
//     in full.
//   - Fraction digits: rounded, half away from zero, to the number of
//     placeholders after the separator; places up to the rightmost "0" are always
//     shown, trailing zeros in "#" places are dropped, and the separator is left
//     out when no fraction digit remains.
//   - A "," after the decimal separator is ignored.
//   - A negative number gets the locale's minus sign in front of the whole text,
//     prefix included, unless every digit shown is 0.
//   - Digits are ASCII digits; the separators come from the given locale.
//   - A trailing lone backslash is dropped. A value that is not finite gives the
//     empty text.

#include <QLocale>
#include <QString>

namespace numberformat {

QString format(double value, const QString& pattern, const QLocale& locale = QLocale());

} // namespace numberformat
