/*
 * Runs the list as a stack: push and take both work at its front, and repeated ids stay.
 */
#include "windows/mainwindow/backhistory.h"

void BackHistory::push(const QString& id)
{
    if (!id.isEmpty()) ids_.prepend(id);
}

QString BackHistory::take()
{
    return ids_.isEmpty() ? QString() : ids_.takeFirst();
}

QString BackHistory::text() const
{
    QString result;
    for (const QString& id : ids_) result += id + QLatin1Char(',');
    return result;
}
