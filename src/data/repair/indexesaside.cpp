#include "data/repair/indexesaside.h"

#include "data/db/database.h"
#include "data/db/schema.h"

#include <algorithm>

namespace repair {
namespace {

bool indexExists(db::Connection& connection, const QString& name)
{
    db::Statement query =
        connection.prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'index' AND name = ?"));
    return query.isValid() && query.bindAll({name}) && query.step() == db::Statement::Step::Row;
}

} // namespace

IndexesAside::IndexesAside(db::Connection& connection, const QString& table, const QStringList& columns)
    : connection_(connection)
{
    for (const schema::Index& index : schema::indexes()) {
        if (QString::fromLatin1(index.table).compare(table, Qt::CaseInsensitive) != 0) continue;
        // One led by the id takes the rows' entries in the order they are written.
        if (!index.columns.empty() && qstrcmp(index.columns.front(), "id") == 0) continue;
        const bool covers = std::any_of(index.columns.begin(), index.columns.end(), [&columns](const char* column) {
            return columns.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
        });
        if (covers && indexExists(connection, QString::fromLatin1(index.name))) indexes_.push_back(&index);
    }
}

std::optional<bool> IndexesAside::setAside()
{
    dropped_ = true;
    const bool dropped = std::all_of(indexes_.begin(), indexes_.end(), [this](const schema::Index* index) {
        return connection_.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(index->name)));
    });
    if (dropped) return true;
    if (!makeAgain()) return std::nullopt;
    dropped_ = false;
    return false;
}

bool IndexesAside::makeAgain()
{
    if (!dropped_) return true;
    return std::all_of(indexes_.begin(), indexes_.end(), [this](const schema::Index* index) {
        return connection_.exec(schema::indexStatement(*index));
    });
}

} // namespace repair
