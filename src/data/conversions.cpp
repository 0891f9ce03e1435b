#include "data/conversions.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/errorlog.h"

#include <QVector>

#include <utility>

namespace conversions {
namespace {

QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

void convertIdRecord(db::Connection& connection, const QString& table, const QString& idColumn,
                     const QString& nameColumn, const Progress& progress)
{
    // The rows are read in full first, so the writes below do not disturb the read.
    QVector<std::pair<qint64, QString>> rows;
    {
        db::Statement select = connection.prepare(QStringLiteral("SELECT id, %1 FROM %2")
                                                      .arg(quoted(idColumn), quoted(table)));
        if (!select.isValid()) return;
        for (;;) {
            const db::Statement::Step step = select.step();
            if (step == db::Statement::Step::Error) return;
            if (step == db::Statement::Step::Done) break;
            rows.append({select.text(0).toLongLong(), select.text(1)});
        }
    }

    db::Statement lookup = connection.prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?"));
    db::Statement update = connection.prepare(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(quoted(table), quoted(nameColumn)));
    if (!lookup.isValid() || !update.isValid()) return;

    // One transaction for the whole table; rows written before a failure stay.
    db::Transaction transaction(connection);
    const int count = static_cast<int>(rows.size());
    bool stopped = false;
    for (int i = 0; i < count && !stopped; ++i) {
        const auto& [rowId, animalId] = rows.at(i);
        if (animalId.isEmpty()) continue;
        lookup.reset();
        const db::Statement::Step found = lookup.bind(1, animalId) ? lookup.step() : db::Statement::Step::Error;
        stopped = found == db::Statement::Step::Error;
        if (stopped) break;
        const QString name = found == db::Statement::Step::Row ? lookup.text(0) : QString();
        if (progress) {
            progress(count, i + 1,
                     QStringLiteral("Please wait while record information is updated for the new version\n"
                                    "Linking records - table ")
                         + table + QStringLiteral(" - ") + name);
        }
        if (name.isEmpty()) continue;
        update.reset();
        stopped = !update.bind(1, name) || !update.bind(2, rowId) || update.step() != db::Statement::Step::Done;
    }
    // The user is told nothing; the log keeps why the relinking stopped.
    const QString failure = stopped ? connection.lastError() : QString();
    lookup.reset();
    update.reset();
    if (!transaction.commit() || stopped) {
        Error::writeErrorLog(QStringLiteral("conversions.convertIdRecord"),
                             QStringLiteral("Linking records of the table %1 stopped: ").arg(table)
                                 + (stopped ? failure : connection.lastError()));
    }
}

bool unlinkedNameLines(db::Connection& connection, const QString& table, const QString& nameColumn,
                       const QString& idColumn, qint64 aboveId, QStringList& lines)
{
    lines.clear();
    db::Statement rows = connection.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE id > ? AND %1 <> '' AND coalesce(%3, '') = '' ORDER BY id")
            .arg(quoted(nameColumn), quoted(table), quoted(idColumn)));
    if (!rows.isValid() || !rows.bind(1, aboveId)) return false;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        const QString text = rows.text(0).trimmed();
        if (text.isEmpty() || text.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("* all animals"), Qt::CaseInsensitive) == 0)
            continue;
        lines << validate::rpa(text) + QStringLiteral(" appears in table - ") + table.toUpper()
                     + QStringLiteral(" but there is no individual record created.");
    }
    if (step != db::Statement::Step::Error) return true;
    lines.clear();
    return false;
}

} // namespace conversions
