#include "data/lineage/lineagefacts.h"

#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/sqlcondition.h"

#include <QSet>

#include <algorithm>

namespace lineage {
namespace {

// Bound values one statement takes at most.
constexpr qsizetype chunkSize = 999;

// A stored yes/no column, read in place.
bool isTrue(const db::Statement& statement, int column)
{
    const QByteArray flag = statement.textInPlace(column);
    return QLatin1String(flag).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString selectFacts(int customField)
{
    QString sql = QStringLiteral("SELECT id, prefix, name, suffix, sex, DOB, coi, colour, owner, sold, deceased");
    // The column's number is the program's own, checked to be one of the fields.
    if (customField >= 1 && customField <= customFieldCount)
        sql += QStringLiteral(", customField%1 AS flag").arg(customField);
    return sql + QStringLiteral(" FROM tree");
}

// The reader sees fewer rows; the reason goes to the log, as for any query.
void logFailure(db::Connection& connection)
{
    // A log that cannot be written leaves nothing more to tell.
    (void)Error::writeErrorLog(QStringLiteral("lineage.readFacts"), connection.lastError());
}

// The columns of selectFacts, in order.
enum Column { Id, Prefix, Name, Suffix, Sex, Dob, Coi, Colour, Owner, Sold, Deceased, Flag };

// One chunk's rows, keyed by the id as stored, through a statement prepared
// for that many ids. It is stepped and read by position: a chunk is up to 999
// rows, and going through a record set by column names costs more than the
// read itself.
void readChunk(db::Connection& connection, db::Statement& statement, const QVariantList& ids, int customField,
               QHash<QString, AnimalFacts>& facts)
{
    if (!statement.isValid() || !statement.bindAll(ids)) {
        logFailure(connection);
        return;
    }
    const bool withFlag = customField >= 1 && customField <= customFieldCount;
    const auto shown = [&statement](Column column) { return validate::rpa(statement.text(column), false); };
    db::Statement::Step step = statement.step();
    for (; step == db::Statement::Step::Row; step = statement.step()) {
        AnimalFacts row;
        row.titleName = animalsDictionary::titleName(statement.text(Prefix), statement.text(Name), statement.text(Suffix));
        row.sex = statement.text(Sex);
        row.dob = statement.text(Dob);
        row.coi = textnumbers::databaseReading(statement.text(Coi));
        row.colour = shown(Colour);
        row.myStock = isTrue(statement, Owner) && !isTrue(statement, Sold) && !isTrue(statement, Deceased);
        if (withFlag) row.flag = shown(Flag);
        facts.insert(statement.text(Id), row);
    }
    if (step == db::Statement::Step::Error) logFailure(connection);
}

} // namespace

QHash<QString, AnimalFacts> readFacts(db::Connection& connection, const QStringList& ids, int customField)
{
    QVariantList wanted;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        wanted << id;
    }
    QHash<QString, AnimalFacts> facts;
    facts.reserve(wanted.size());
    // Full chunks share one statement: parsing 999 placeholders costs about
    // as much as reading the rows.
    db::Statement full;
    for (qsizetype start = 0; start < wanted.size(); start += chunkSize) {
        const sql::Condition condition = sql::Condition::in("id", wanted.mid(start, chunkSize));
        const QString sql = selectFacts(customField) + condition.where();
        if (condition.values().size() < chunkSize) {
            db::Statement last = connection.prepare(sql);
            readChunk(connection, last, condition.values(), customField, facts);
            continue;
        }
        if (full.isValid()) full.reset();
        else full = connection.prepare(sql);
        readChunk(connection, full, condition.values(), customField, facts);
    }
    return facts;
}

} // namespace lineage
