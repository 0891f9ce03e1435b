#include "data/lists/animallooks.h"

#include "data/lists/choicelists.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QVariantList>

namespace lists {
namespace {

// Ids go to the database in groups of this many, well inside the limit of
// bound values of one statement.
constexpr qsizetype idsPerQuery = 500;

} // namespace

std::vector<AnimalLook> animalLooks(db::Connection& connection, const QStringList& ids)
{
    std::vector<AnimalLook> looks;
    const QString columns = QStringLiteral("SELECT id, sex, (%1) FROM tree").arg(QLatin1String(myStockCondition));
    for (qsizetype first = 0; first < ids.size(); first += idsPerQuery) {
        const QStringList some = ids.mid(first, idsPerQuery);
        const sql::Condition listed = sql::Condition::in("id", QVariantList(some.cbegin(), some.cend()));
        const bool complete = forEachRow(connection, columns + listed.where(), listed.values(),
                                         QStringLiteral("lists.animalLooks"), [&looks](const Row& row) {
                                             looks.push_back({row.stored(0), row.stored(1), row.integer(2) == 1});
                                         });
        if (!complete) break; // logged; the looks read so far stand
    }
    return looks;
}

QImage firstStoredPhoto(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen() || id.isEmpty()) return {};
    const sql::Condition holding = sql::Condition::equals("nameId", id).and_(sql::Condition::isNotNull("pic0"));
    db::Statement select =
        connection.prepare(QStringLiteral("SELECT pic0 FROM pictures") + holding.where() + QStringLiteral(" LIMIT 1"));
    if (!select.isValid() || !holding.bindTo(select)) {
        Error::writeErrorLog(QStringLiteral("lists.firstStoredPhoto"), connection.lastError());
        return {};
    }
    switch (select.step()) {
    case db::Statement::Step::Row:
        return QImage::fromData(select.blob(0));
    case db::Statement::Step::Done:
        return {};
    case db::Statement::Step::Error:
        break;
    }
    Error::writeErrorLog(QStringLiteral("lists.firstStoredPhoto"), connection.lastError());
    return {};
}

} // namespace lists
