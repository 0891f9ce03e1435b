/*
 * Keeps the animal names written in a table's rows and the ids beside them in step, in both
 * directions. One direction loads the names of the tree table into a hash and updates the rows
 * whose stored name differs, in one transaction. The other hands the id filling to the relinking
 * code, then reads the rows again and turns names still without an id into lines for the user.
 * Table and column names go into the SQL as quoted text, values that vary by row are bound, and a
 * refused read or write ends the run with a failure result.
 */
#include "data/herd/conversions.h"

#include "base/progresspace.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/repair/namerelink.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <utility>

namespace conversions {
namespace {

// Identifiers cannot be bound as parameters, so they are quoted here; an inner quote is doubled,
// and a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

std::optional<int> convertIdRecord(db::Connection& connection, const QString& table, const QString& idColumn,
                                   const QString& nameColumn, const Progress& progress)
{
    // Reads lastError when called, so it must run before another statement on the connection
    // replaces the message.
    const auto refused = [&]() -> std::optional<int> {
        (void)Error::writeErrorLog(QStringLiteral("conversions.convertIdRecord"),
                                   QStringLiteral("Linking records of the table %1 stopped: ").arg(table)
                                       + connection.lastError());
        return std::nullopt;
    };
    // The animals' names, read once; then the rows in full, so that the
    // writes below do not disturb the reads.
    QHash<QString, QString> names;
    {
        db::Statement animals = connection.prepare(QStringLiteral("SELECT id, name FROM tree"));
        if (!animals.isValid()) return refused();
        db::Statement::Step step;
        while ((step = animals.step()) == db::Statement::Step::Row) names.insert(animals.text(0), animals.text(1));
        // The loop also ends on an error; without this test a half-read list would pass for the
        // whole, and rows of the animals left out would silently keep their old names.
        if (step == db::Statement::Step::Error) return refused();
    }
    struct Row {
        qint64 id;
        QString animalId;
        QString name;
    };
    QVector<Row> rows;
    {
        db::Statement select = connection.prepare(QStringLiteral("SELECT id, %1, %2 FROM %3")
                                                      .arg(quoted(idColumn), quoted(nameColumn), quoted(table)));
        if (!select.isValid()) return refused();
        db::Statement::Step step;
        while ((step = select.step()) == db::Statement::Step::Row)
            rows.append({select.integer(0), select.text(1), select.text(2)});
        if (step == db::Statement::Step::Error) return refused();
    }

    // Every return before the commit below leaves the transaction uncommitted, so no count is
    // given for writes that did not last.
    db::Transaction transaction(connection);
    db::Statement update = connection.prepare(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(quoted(table), quoted(nameColumn)));
    if (!transaction.isActive() || !update.isValid()) return refused();
    const int count = static_cast<int>(rows.size());
    progress::Pace pace;
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        const Row& row = rows.at(i);
        // Skipped before the progress call, so the reported value can jump; it is the row's
        // position, not the number of changes.
        if (row.animalId.isEmpty()) continue;
        const QString name = names.value(row.animalId);
        if (progress && pace.due()) {
            progress(count, i + 1,
                     QStringLiteral("Please wait while record information is updated for the new version\n"
                                    "Linking records - table ")
                         + table + QStringLiteral(" - ") + name);
        }
        // The hash gives an empty text for an unknown id, so this covers both an id of no animal
        // and an animal without a name: neither may blank the stored name. Equal names are not
        // written, which keeps the count to real changes.
        if (name.isEmpty() || name == row.name) continue;
        update.reset();
        if (!update.bind(1, name) || !update.bind(2, row.id) || update.step() != db::Statement::Step::Done)
            return refused();
        ++changed;
    }
    update.reset();
    if (!transaction.commit()) return refused();
    return changed;
}

namespace {

// Stored names and refused parents both pass through here, so that their lines can be compared as
// text.
QString unlinkedNameLine(const QString& storedName, const QString& table)
{
    return validate::rpa(storedName.trimmed()) + QStringLiteral(" appears in table - ") + table.toUpper()
        + QStringLiteral(" but there is no individual record created.");
}

} // namespace

NameLinking convertNameRecord(db::Connection& connection, const User& settings, const QString& table,
                              const QString& nameColumn, const QString& idColumn, qint64 aboveId)
{
    NameLinking linking;
    const convert::RelinkResult relinked = convert::convertNameRecordToNewId(
        connection, settings, table, nameColumn, idColumn, true, aboveId, convert::Fill::Unlinked);
    if (!relinked.ok) {
        linking.ok = false;
        linking.error = relinked.error;
        return linking;
    }
    linking.linked = relinked.linked;
    linking.refused = relinked.refused;
    QStringList lines;
    // Must follow the relinking: the rows are chosen by their id still being empty, so an earlier
    // read would list names about to be linked.
    if (!unlinkedNameLines(connection, table, nameColumn, idColumn, aboveId, lines)) {
        linking.ok = false;
        linking.error = connection.lastError();
        return linking;
    }
    // A refused parent has a record: it is told with the refused ones. A
    // name repeated row after row is told once.
    QSet<QString> refusedLines;
    for (const convert::RefusedParent& refused : linking.refused) refusedLines.insert(unlinkedNameLine(refused.parent, table));
    for (const QString& line : lines) {
        if (refusedLines.contains(line)) continue;
        // Only the last line kept is compared, ignoring case: Rex, rex, Bella, Rex gives Rex,
        // Bella, Rex.
        if (!linking.lines.isEmpty() && linking.lines.constLast().compare(line, Qt::CaseInsensitive) == 0) continue;
        linking.lines << line;
    }
    return linking;
}

bool unlinkedNameLines(db::Connection& connection, const QString& table, const QString& nameColumn,
                       const QString& idColumn, qint64 aboveId, QStringList& lines)
{
    lines.clear();
    // A NULL id counts as empty through coalesce, while a NULL name fails the comparison and drops
    // out. The order by id decides which repeats are consecutive for the caller.
    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE id > ? AND %1 <> '' AND coalesce(%3, '') = '' ORDER BY id")
            .arg(quoted(nameColumn), quoted(table), quoted(idColumn)));
    if (!rows.isValid() || !rows.bind(1, aboveId)) return false;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        const QString text = rows.text(0).trimmed();
        // A name of blanks passes the SQL test and is empty only once trimmed.
        if (text.isEmpty() || text.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("* all animals"), Qt::CaseInsensitive) == 0)
            continue;
        lines << unlinkedNameLine(text, table);
    }
    if (step != db::Statement::Step::Error) return true;
    lines.clear();
    return false;
}

} // namespace conversions
