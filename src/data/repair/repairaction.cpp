#include "data/repair/repairaction.h"

#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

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
    const bool copied = startCopy ? startCopy() : dataConnect::startAutoSave(connection, user, false);
    const std::optional<int> changed = work();
    if (!changed) {
        // The message is read before the rollback can replace it.
        const QString error = connection.lastError();
        return failedWith(error.isEmpty() ? QStringLiteral("The database refused the change") : error);
    }
    if (!transaction.commit()) return failedWith(connection.lastError());
    if (copied) undoData::written(connection, user);
    Outcome outcome;
    outcome.changed = *changed;
    return outcome;
}

Plan endedWith(Outcome outcome)
{
    Plan plan;
    plan.ended = std::move(outcome);
    return plan;
}

Plan planned(db::Connection& herd, const User& user, const CopyStarter& startCopy,
             std::function<std::optional<int>(db::Connection& connection)> write,
             std::function<Outcome(Outcome written)> after)
{
    if (!herd.isOpen()) return endedWith(failedWith(QStringLiteral("No database is open")));
    Plan plan;
    plan.copied = startCopy ? startCopy() : dataConnect::startAutoSave(herd, user, false);
    plan.write = std::move(write);
    plan.after = std::move(after);
    return plan;
}

Outcome writePlan(db::Connection& connection, const Plan& plan)
{
    if (plan.ended) return *plan.ended;
    if (!connection.isOpen()) return failedWith(QStringLiteral("No database is open"));
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failedWith(connection.lastError());
    const std::optional<int> changed = plan.write ? plan.write(connection) : std::optional<int>(0);
    if (!changed) {
        // The message is read before the rollback can replace it.
        const QString error = connection.lastError();
        return failedWith(error.isEmpty() ? QStringLiteral("The database refused the change") : error);
    }
    if (!transaction.commit()) return failedWith(connection.lastError());
    if (plan.committed) plan.committed();
    Outcome outcome;
    outcome.changed = *changed;
    return outcome;
}

Outcome finishPlan(db::Connection& herd, const User& user, const Plan& plan, const Outcome& written)
{
    if (plan.ended) return *plan.ended;
    if (!written.failed() && plan.copied) undoData::written(herd, user);
    return plan.after ? plan.after(written) : written;
}

Outcome runPlan(db::Connection& connection, const User& user, const Plan& plan)
{
    return finishPlan(connection, user, plan, writePlan(connection, plan));
}

} // namespace repair
