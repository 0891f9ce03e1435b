#include "data/lists/rowreader.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

namespace lists {

QString Row::text(int column) const
{
    return validate::rpa(statement_.text(column));
}

QString Row::stored(int column) const
{
    return statement_.text(column);
}

qint64 Row::integer(int column) const
{
    return statement_.integer(column);
}

double Row::real(int column) const
{
    return statement_.real(column);
}

bool Row::isNull(int column) const
{
    return statement_.isNull(column);
}

db::SortValue Row::sortValue(int column) const
{
    return statement_.sortValue(column);
}

void Row::appendSortValue(db::SortColumn& sortColumn, int column) const
{
    sortColumn.append(statement_, column);
}

db::SortValue::Kind Row::kind(int column) const
{
    return statement_.kind(column);
}

QByteArray Row::storedInPlace(int column) const
{
    return statement_.textInPlace(column);
}

bool forEachRow(db::Connection& connection, const QString& sql, const QVariantList& values,
                const QString& logSource, const std::function<void(const Row&)>& each, const std::atomic<bool>* stop)
{
    if (!connection.isOpen()) return true; // no herd open: an empty list, nothing failed
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) {
        Error::writeErrorLog(logSource, connection.lastError());
        return false;
    }
    const Row row(statement);
    db::Statement::Step step = db::Statement::Step::Done;
    while (!(stop && stop->load(std::memory_order_relaxed)) && (step = statement.step()) == db::Statement::Step::Row)
        each(row);
    if (step == db::Statement::Step::Error) {
        Error::writeErrorLog(logSource, connection.lastError());
        return false;
    }
    return true;
}

} // namespace lists
