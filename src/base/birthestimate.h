#pragma once
// The date of birth of an animal whose age is only estimated: today less the
// age in years (365 days), months (30 days) and weeks (7 days).

#include <QDateTime>
#include <QString>

namespace birthEstimate {

// The estimated date of birth as a short display date (mysystem::cShortDate),
// or the empty text when it cannot be computed. The three texts are read
// with the user's decimal separator; an empty or non-numeric text counts as
// 0, fractions and negative ages are taken as they are. One further day is
// taken off in a year whose number is divisible by 4. The fractional day
// count is cut toward zero after it has been taken from the day of the
// month, so half a week early in a month reaches back one day further than
// late in it. A date outside the years 1 to 9999 counts as no result.
QString CalcDOB(const QString& years, const QString& months, const QString& weeks, const QDateTime& now);

} // namespace birthEstimate
