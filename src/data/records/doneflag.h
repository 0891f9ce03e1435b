#pragma once
// The one reading of a reminder's or treatment's stored "done" text, so that
// the reminders list, the health lists, the edit windows, Clean up and the
// calendar agree on what is done. Writers keep their own words ("yes", "n",
// "no"); any of them, in any case and with blanks around, reads the same.

#include <QString>
#include <QVariant>

namespace doneFlag {

// Done when the text, trimmed, is "yes" or "y" in any case; NULL, empty and
// every other text are not done.
bool isDone(const QString& stored);
bool isDone(const QVariant& stored);

// The same test as an SQL condition on `column` (a trusted column name, never
// outside text): lower(trim(ifnull(column,''))) IN ('yes','y').
QString sqlIsDone(const QString& column);
QString sqlIsNotDone(const QString& column);

} // namespace doneFlag
