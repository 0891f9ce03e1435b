#include "data/animallinks.h"

#include "data/database.h"
#include "data/identifiers.h"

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

// A table or column an older file lacks holds no link to clear. Prepared
// once per column and run per id, over the column's index where it has one.
bool clear(db::Connection& connection, std::span<const Link> links, const QStringList& ids, QString* error)
{
    if (ids.isEmpty()) return true;
    for (const Link& link : links) {
        const QString table = QString::fromLatin1(link.table);
        const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
        const std::optional<QString> quotedColumn =
            quotedTable ? identifiers::quotedColumn(connection, table, QString::fromLatin1(link.column)) : std::nullopt;
        if (!quotedColumn) continue;
        db::Statement update =
            connection.prepare(QStringLiteral("UPDATE %1 SET %2 = '' WHERE %2 = ?").arg(*quotedTable, *quotedColumn));
        if (!update.isValid()) return failed(connection, error);
        for (const QString& id : ids) {
            if (id.isEmpty()) continue;
            update.reset();
            if (!update.bind(1, id) || update.step() != db::Statement::Step::Done) return failed(connection, error);
        }
    }
    return true;
}

} // namespace

bool clearParentLinks(db::Connection& connection, const QStringList& ids, QString* error)
{
    return clear(connection, parentLinks, ids, error);
}

bool clearAllLinks(db::Connection& connection, const QStringList& ids, QString* error)
{
    return clear(connection, parentLinks, ids, error) && clear(connection, otherLinks, ids, error);
}

} // namespace animalLinks
