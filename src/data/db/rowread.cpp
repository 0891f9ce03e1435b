#include "data/db/rowread.h"

#include "data/db/errorlog.h"

namespace rowRead {

std::optional<db::Statement> byId(db::Connection& connection, const QString& sql, const QString& id,
                                  const QString& logSource)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement statement = connection.prepare(sql);
    if (statement.isValid() && statement.bindAll({id})) {
        const db::Statement::Step step = statement.step();
        if (step == db::Statement::Step::Row) return statement;
        if (step == db::Statement::Step::Done) return std::nullopt;
    }
    Error::writeErrorLog(logSource, connection.lastError());
    return std::nullopt;
}

} // namespace rowRead
