#pragma once
// Numbers, money and yes/no values: stored and typed texts to values and back.
// Pure functions, safe on any thread.

#include <QString>
#include <QVariant>

namespace mysystem {

// The amount with two decimals and no thousands separators ("12.5" -> "12.50",
// "0.5" -> ".50"); empty when the text does not begin with a non-zero number.
QString moneyFormat(const QString& amount);

// The currency pattern of the breeder's country (case-blind); the dollar
// pattern for any country without its own.
QString getMoneyFormat(const QString& country);

// The number in a price text after a non-numeric beginning such as a currency
// sign: "£12.50" -> 12.5. A number followed by letters gives 0 ("12abc").
double makeNumeric(const QString& text);

// 0 to 99 in lower-case English words ("twenty-one"); "Out of range" otherwise.
QString NumberToText(int number);

// A coefficient of inbreeding as a percentage text ("06.250%", "12.500%"):
// from the coefficient when it is not 0, else from the stored text. Empty for
// 0 percent, "Error" when the value cannot be formatted.
QString formatCoiAsPercentage(double coefficient, const QString& text);

// Stored flags. CBool: true for the Boolean true, a non-zero number, "True"
// (any case) and a text holding a non-zero number; false for everything else.
bool CBool(const QVariant& value);
bool intToBool(int value);
int strBoolToInt(const QString& text);
QString getBooleanString(const QVariant& value);
QString GetCheckboxString(bool value);

} // namespace mysystem
