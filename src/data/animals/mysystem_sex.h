#pragma once
// Sex words and the checks on a planned mating.

#include <QString>

namespace db { class Connection; }

namespace mysystem {

// A breeder's sex word ("dog", "BITCH", " doe ") as the stored word: "male",
// "female" or "undefined".
QString convertSex(const QString& text);

// The warning text for a planned pair: a same-sex line and/or the warning that
// the two were never alive at the same time; empty when neither applies.
// Birth dates are SQL dates and may be empty.
QString checkpossibleMate(const QString& sex1, const QString& sex2, const QString& birth1, const QString& birth2);

// Gives the sex "male" or "female" to every animal whose earlier id other
// animals name as their father or mother, all in one transaction (nested in a
// caller's), showing the progress in the wait window, which stays open for the
// caller to close. A failed update rolls the whole run back and is written to
// the error log; false then. The text is not read.
bool findSex(db::Connection& connection, const QString& text = QString());

} // namespace mysystem
