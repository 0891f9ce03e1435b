#include "data/animals/animallinks.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace animalLinks {

namespace {

struct Link {
    const char* table;
    const char* column;
};

constexpr Link parentLinks[] = {{"tree", "fatherId"}, {"tree", "motherId"}};

constexpr Link otherLinks[] = {
    {"breeding", "fatherId"},     {"breeding", "motherId"},    {"soldstock", "nameId"},  {"soldstock", "fatherId"},
    {"soldstock", "motherId"},    {"purchases", "nameId"},     {"purchases", "fatherId"}, {"purchases", "motherId"},
    {"waiting", "father"},        {"waiting", "mother"},       {"weights", "nameId"},    {"vaccinations", "nameId"},
    {"shows", "nameId"},          {"expenditure", "nameId"},   {"journal", "nameId"},    {"diet", "nameId"},
    {"produce", "nameId"},        {"pictures", "nameId"},      {"heat", "nameId"},       {"recent", "nameId"},
};

bool failed(db::Connection& connection, QString* error)
{
    if (error) *error = connection.lastError();
    return false;
}

// Row by row (a condition keeps SQLite from emptying the table at once), so
// that the connection counts no write to the herd's own tables.
bool emptyIds(db::Connection& connection)
{
    return connection.exec(QStringLiteral("DELETE FROM temp.departedAnimalIds WHERE id IS NOT NULL"));
}

// The ids that leave, in a table of this connection's own: each column is
// then cleared in one statement, over its index where it has one and in one
// pass over its table where it has none, however many ids leave. The column
// has no type, so each id compares with a link as the bound id would.
bool holdIds(db::Connection& connection, const QStringList& ids)
{
    if (!connection.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS departedAnimalIds (id PRIMARY KEY)"))
        || !emptyIds(connection))
        return false;
    db::Statement insert =
        connection.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.departedAnimalIds (id) VALUES (?)"));
    if (!insert.isValid()) return false;
    for (const QString& id : ids) {
        if (id.isEmpty()) continue;
        insert.reset();
        if (!insert.bind(1, id) || insert.step() != db::Statement::Step::Done) return false;
    }
    return true;
}

bool clearOne(db::Connection& connection, const Link& link)
{
    const QString table = QString::fromLatin1(link.table);
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> quotedColumn =
        quotedTable ? identifiers::quotedColumn(connection, table, QString::fromLatin1(link.column)) : std::nullopt;
    // A table or column an older file lacks holds no link to clear.
    if (!quotedColumn) return true;
    return connection.exec(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %2 IN (SELECT id FROM temp.departedAnimalIds)")
                               .arg(*quotedTable, *quotedColumn));
}

bool clear(db::Connection& connection, std::initializer_list<std::span<const Link>> linkLists, const QStringList& ids,
           QString* error, const LinkProgress& progress = {})
{
    if (std::all_of(ids.cbegin(), ids.cend(), [](const QString& id) { return id.isEmpty(); })) return true;
    if (!holdIds(connection, ids)) return failed(connection, error);
    int total = 0;
    for (const std::span<const Link> links : linkLists) total += static_cast<int>(links.size());
    int done = 0;
    for (const std::span<const Link> links : linkLists)
        for (const Link& link : links) {
            if (!clearOne(connection, link)) return failed(connection, error);
            if (progress) progress(++done, total);
        }
    return emptyIds(connection) || failed(connection, error);
}

} // namespace

bool clearParentLinks(db::Connection& connection, const QStringList& ids, QString* error)
{
    return clear(connection, {parentLinks}, ids, error);
}

bool clearAllLinks(db::Connection& connection, const QStringList& ids, QString* error, const LinkProgress& progress)
{
    return clear(connection, {parentLinks, otherLinks}, ids, error, progress);
}

int linkCount() { return static_cast<int>(std::size(parentLinks) + std::size(otherLinks)); }

} // namespace animalLinks
