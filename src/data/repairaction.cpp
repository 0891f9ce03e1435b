/*
 * Frames the writes of a repair in one transaction and turns each way it can end into an Outcome.
 * asOneRepair opens the transaction, takes the auto-save copy, runs the work and commits; an early
 * return leaves the transaction uncommitted, so nothing of the work stays.
 */
#include "data/repairaction.h"

#include "data/database.h"
#include "data/dataconnect.h"
#include "data/undodata.h"
#include "data/user.h"

namespace repair {

Outcome declined()
{
    Outcome outcome;
    outcome.end = Outcome::End::Declined;
    return outcome;
}

Outcome notWriting()
{
    Outcome outcome;
    outcome.writes = false;
    return outcome;
}

Outcome failedWith(const QString& error)
{
    Outcome outcome;
    outcome.end = Outcome::End::Failed;
    outcome.error = error;
    return outcome;
}

Outcome asOneRepair(db::Connection& connection, const User& user,
                    const std::function<std::optional<int>()>& work, const CopyStarter& startCopy)
{
    if (!connection.isOpen()) return failedWith(QStringLiteral("No database is open"));
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failedWith(connection.lastError());
    // The copy comes before the work so that it holds the state before the repair. A false result
    // does not stop the repair.
    const bool copied = startCopy ? startCopy() : dataConnect::startAutoSave(connection, user, false);
    const std::optional<int> changed = work();
    if (!changed) {
        // The message is read before the rollback can replace it.
        const QString error = connection.lastError();
        return failedWith(error.isEmpty() ? QStringLiteral("The database refused the change") : error);
    }
    if (!transaction.commit()) return failedWith(connection.lastError());
    // Undo is told after the commit, and only when a copy was taken.
    if (copied) undoData::written(connection, user);
    Outcome outcome;
    outcome.changed = *changed;
    return outcome;
}

} // namespace repair
