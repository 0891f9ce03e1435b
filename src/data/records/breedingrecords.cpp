/*
 * Reads and writes `breeding` rows and inserts a litter's young into `tree`. Stored and typed
 * dates are brought to a plain day or an SQL date by the date functions, which the row reader and
 * the young's insert also use. Every write opens a db::Transaction, asks the command's CommandCopy
 * for the auto-save copy before its first statement, and reports to that copy after its commit.
 * storeLitter wraps a row write and insertYoung in one outer transaction and hands both the same
 * CommandCopy, so the second write asks for no second copy. An early return leaves a transaction
 * uncommitted, which is how a failure discards the work.
 */
#include "data/records/breedingrecords.h"

#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/animals/caseblindnames.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/db/schema.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QMap>
#include <QTime>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace breedingRecords {

namespace {

QString sqlText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Builds the marks of a bound list: 3 gives "?, ?, ?". The count must equal the number of values
// bound to them.
QString placeholders(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

// The whole part of a number read from the start of a text, kept within the
// range of the caller's integer.
qint64 wholePart(const QString& text, qint64 limit)
{
    const double number = std::trunc(textnumbers::plainReading(text));
    // NaN and infinity have no integer value, and casting them is undefined in C++, so they count
    // as 0.
    if (!std::isfinite(number)) return 0;
    // The range is cut before the cast, because converting a double that does not fit is undefined
    // as well. With a limit of 1000000, "2500000" gives 1000000 and "-2500000" gives -1000000.
    if (number > static_cast<double>(limit)) return limit;
    if (number < -static_cast<double>(limit)) return -limit;
    return static_cast<qint64>(number);
}

// The mother's cage as stored, to be stored again unchanged.
QString storedCage(db::Connection& connection, const QString& motherId)
{
    // No mother, an unknown mother and a refused query all give an empty cage, so none of them
    // stops the young from being inserted.
    if (motherId.isEmpty()) return {};
    db::Statement query = connection.prepare(QStringLiteral("SELECT cage FROM tree WHERE id = ?"));
    if (!query.isValid() || !query.bind(1, motherId) || query.step() != db::Statement::Step::Row) return {};
    return query.text(0);
}

} // namespace

// ---- dates

QString storedDay(const QString& stored)
{
    // Only a real date with a real time of day loses its time: anything else
    // stays as it is, so the lists still log and show a broken value.
    if (stored.size() <= 10 || (stored.at(10) != QLatin1Char(' ') && stored.at(10) != QLatin1Char('T'))) return stored;
    const QString day = stored.left(10);
    // "2024-02-30 00:00:00" has the right shape but names no calendar day, so it is returned
    // whole.
    if (!QDate::fromString(day, QStringLiteral("yyyy-MM-dd")).isValid()) return stored;
    const QString time = stored.mid(11);
    // The time must fit one of these forms completely: "13:45" and "00:00:00" are cut off, while
    // "2024-03-01 25:00" keeps its tail.
    for (const char* form : {"HH:mm:ss", "HH:mm", "HH:mm:ss.zzz"})
        if (QTime::fromString(time, QLatin1String(form)).isValid()) return day;
    return stored;
}

mysystem::Date storedDate(const QString& stored)
{
    return mysystem::convSqlToDate(storedDay(stored));
}

QString shownDate(const QString& stored)
{
    return mysystem::convSqlToShortDate(storedDay(stored));
}

// Tries the SQL forms before the user's locale, so a stored value is not read by local day and
// month order. The first reading that succeeds wins.
std::optional<QDate> readDate(const QString& text)
{
    if (const mysystem::Date withTime = mysystem::convSqlToDateTime(text)) return withTime->date();
    // Only a text of exactly 10 characters is accepted as a bare SQL date; one of another length
    // goes on to the locale reading.
    if (const mysystem::Date sql = mysystem::convSqlToDate(text); sql && text.size() == 10) return sql->date();
    if (const mysystem::Date local = mysystem::CDate(text)) return local->date();
    return std::nullopt;
}

QString sqlDate(const QString& text)
{
    const std::optional<QDate> date = readDate(text);
    return date ? sqlText(*date) : QString();
}

qint64 gestationDays(const QString& setting)
{
    // Beyond any calendar's reach, so the sum below stays a date.
    constexpr qint64 longestPeriod = 1'000'000;
    return wholePart(setting, longestPeriod);
}

// Traced: "2024-03-01" with the setting "63.9" adds 63 days and gives 2024-05-03. A setting
// without a leading number adds 0 days, so the due date is then the first date itself.
std::optional<QDate> dueDate(const QString& firstDate, const QString& gestationSetting)
{
    const std::optional<QDate> first = readDate(firstDate);
    if (!first) return std::nullopt;
    const QDate due = first->addDays(gestationDays(gestationSetting));
    return due.isValid() ? std::optional<QDate>(due) : std::nullopt;
}

// ---- one command's auto-save copy

void CommandCopy::takeOnce(db::Connection& connection)
{
    if (asked_) return;
    // Set before the copy is attempted, so a command asks once even when startAutoSave reports
    // that it took none.
    asked_ = true;
    copied_ = dataConnect::startAutoSave(connection, user_, false);
}

void CommandCopy::written(db::Connection& connection) const
{
    // Without a copy taken by this command there is nothing to prepare, and undoData is left
    // alone.
    if (copied_) undoData::written(connection, user_);
}

// ---- the breeding row

namespace {

// The columns the windows show, then each parent's name parts.
constexpr const char* formColumns =
    "b.id, b.breed, b.fatherId, b.motherId, b.mated, b.born, b.notes, b.unsuccessful, b.numEggs, b.numBoars, "
    "b.numSows, b.numInfertile, b.stillBorn, b.undefined, "
    "f.prefix, f.name, f.suffix, m.prefix, m.name, m.suffix";

// The stored text of a column, and the text the user wrote.
QString stored(const db::Statement& row, int column)
{
    return row.text(column);
}

QString decoded(const db::Statement& row, int column)
{
    return validate::rpa(row.text(column));
}

// Prefix, name and suffix from `first` on, joined by blanks and trimmed;
// empty where the join found no animal.
QString titleName(const db::Statement& row, int first)
{
    return (decoded(row, first) + QLatin1Char(' ') + decoded(row, first + 1) + QLatin1Char(' ')
            + decoded(row, first + 2))
        .trimmed();
}

// The numbers are positions in formColumns, so a column added or moved there must be moved here
// too. The name parts start at 14 for the father and 17 for the mother, three columns each.
Form formOf(const db::Statement& row)
{
    Form form;
    form.id = stored(row, 0);
    form.breed = decoded(row, 1);
    form.fatherId = stored(row, 2);
    form.motherId = stored(row, 3);
    form.mated = storedDay(stored(row, 4));
    form.born = storedDay(decoded(row, 5));
    form.notes = decoded(row, 6);
    form.unsuccessful = mysystem::CBool(decoded(row, 7));
    form.numEggs = decoded(row, 8);
    form.numBoars = stored(row, 9);
    form.numSows = stored(row, 10);
    form.numInfertile = decoded(row, 11);
    form.stillBorn = decoded(row, 12);
    form.undefined = decoded(row, 13);
    form.fatherName = titleName(row, 14);
    form.motherName = titleName(row, 17);
    return form;
}

} // namespace

// The joins are LEFT joins, so a row whose parent id matches no animal is still returned, with an
// empty name for that parent. An unknown id returns none without a log entry; only a refused or
// failed query is logged.
std::optional<Form> read(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen()) return std::nullopt;
    // A parent is the animal whose id the stored id text equals, as a
    // look-up of that animal by its id finds it.
    db::Statement row = connection.prepare(
        QStringLiteral("SELECT %1 FROM breeding b LEFT JOIN tree f ON f.id = b.fatherId "
                       "LEFT JOIN tree m ON m.id = b.motherId WHERE b.id = ?")
            .arg(QLatin1String(formColumns)));
    if (!row.isValid() || !row.bindAll({id})) {
        Error::writeErrorLog(QStringLiteral("breedingRecords.read"), connection.lastError());
        return std::nullopt;
    }
    switch (row.step()) {
    case db::Statement::Step::Row: return formOf(row);
    case db::Statement::Step::Done: return std::nullopt;
    case db::Statement::Step::Error: break;
    }
    Error::writeErrorLog(QStringLiteral("breedingRecords.read"), connection.lastError());
    return std::nullopt;
}

// The column names are put into the SQL text itself, so they must come from the program and not
// from user input. At least one column is needed: an empty list makes a statement SQLite refuses.
rowWrite::Outcome insertRow(db::Connection& connection, const Columns& columns, CommandCopy& copy)
{
    if (!connection.isOpen()) return rowWrite::failed(connection);
    QStringList names;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        names << column;
        values << value;
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return rowWrite::failed(connection);
    // Asked for only once the transaction is active, so a command that could not begin has not
    // used up its single request.
    copy.takeOnce(connection);
    const QString sql = QStringLiteral("INSERT INTO breeding (%1) VALUES (%2)")
                            .arg(names.join(QStringLiteral(", ")), placeholders(names.size()));
    if (!connection.exec(sql, values)) return rowWrite::failed(connection);
    // Read straight after the insert, before copy.written is given the same connection, since
    // another insert there would change the last id.
    const qint64 id = connection.lastInsertId();
    if (!transaction.commit()) return rowWrite::failed(connection);
    copy.written(connection);
    return rowWrite::written(id);
}

rowWrite::Outcome updateRow(db::Connection& connection, const QString& id, const Columns& columns,
                            CommandCopy& copy)
{
    if (!connection.isOpen()) return rowWrite::failed(connection);
    QStringList settings;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        settings << column + QStringLiteral(" = ?");
        values << value;
    }
    // The id goes last because its mark, in the WHERE clause, follows those of all the columns.
    values << id;
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return rowWrite::failed(connection);
    copy.takeOnce(connection);
    const QString sql =
        QStringLiteral("UPDATE breeding SET %1 WHERE id = ?").arg(settings.join(QStringLiteral(", ")));
    if (!connection.exec(sql, values)) return rowWrite::failed(connection);
    // SQLite counts the rows an UPDATE matched, even when the new values equal the old ones, so 0
    // means that no row has this id. The count belongs to the latest statement and must be read
    // before another one runs. Returning here leaves the transaction uncommitted.
    if (sqlite3_changes(connection.handle()) != 1) return {.result = rowWrite::Result::NoSuchRow, .id = 0, .error = {}};
    if (!transaction.commit()) return rowWrite::failed(connection);
    copy.written(connection);
    return rowWrite::written();
}

// Unlike updateRow, this does not check how many rows were touched: deleting an id that no row has
// also reports a written outcome.
rowWrite::Outcome deleteRow(db::Connection& connection, const QString& id, CommandCopy& copy)
{
    if (!connection.isOpen()) return rowWrite::failed(connection);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return rowWrite::failed(connection);
    copy.takeOnce(connection);
    if (!connection.exec(QStringLiteral("DELETE FROM breeding WHERE id = ?"), {id})) return rowWrite::failed(connection);
    if (!transaction.commit()) return rowWrite::failed(connection);
    copy.written(connection);
    return rowWrite::written();
}

// ---- the young

int countOf(const QString& text)
{
    const qint64 count = wholePart(text, std::numeric_limits<int>::max());
    return count > 0 ? static_cast<int>(count) : 0;
}

QString youngName(const QString& litterName, const QString& sexWord, int number)
{
    return validate::rma(litterName) + QLatin1Char(' ') + sexWord + QLatin1Char('(') + QString::number(number)
           + QLatin1Char(')');
}

namespace {

// The lowered names a statement over `tree` finds among these lowered names.
std::optional<QStringList> foundNames(db::Connection& connection, const QStringList& lowered)
{
    const QString test = QStringLiteral("lower(name) IN (%1)").arg(placeholders(lowered.size()));
    const QVariantList testValues(lowered.begin(), lowered.end());
    QVariantList values;
    const QString sql =
        caseBlindNames::narrowedSelect(lowered.front(), QStringLiteral("lower(name)"), test, testValues, values)
            .value_or(QStringLiteral("SELECT lower(name) FROM tree WHERE %1 AND %2")
                          .arg(QLatin1String(schema::wholeHerd), test));
    // When no values were filled in for a narrowed statement, the only marks are those of the IN
    // list.
    if (values.isEmpty()) values = testValues;
    db::Statement query = connection.prepare(sql);
    if (!query.isValid() || !query.bindAll(values)) return std::nullopt;
    QStringList found;
    while (query.step() == db::Statement::Step::Row) found << query.text(0);
    return found;
}

} // namespace

QStringList takenNames(db::Connection& connection, const QStringList& storedNames)
{
    QStringList taken;
    if (storedNames.isEmpty() || !connection.isOpen()) return taken;
    // The names that begin alike (a litter's all do) are looked for together,
    // in the stretches of the index by name where they can lie; a statement
    // holds a bounded number of them.
    static constexpr qsizetype perStatement = 100;
    QMap<QString, QStringList> byFirst;
    for (const QString& name : storedNames) {
        const QString lowered = name.toLower();
        // Names are grouped by their lowered first character, because each statement is narrowed
        // by one name's beginning. An empty name gets a group of its own.
        byFirst[lowered.left(1)] << lowered;
    }
    QStringList found;
    for (const QStringList& lowered : std::as_const(byFirst)) {
        // A group of 250 names is asked for in runs of 100, 100 and 50; mid() shortens the last
        // one.
        for (qsizetype first = 0; first < lowered.size(); first += perStatement) {
            const std::optional<QStringList> some = foundNames(connection, lowered.mid(first, perStatement));
            // A refused query ends the search with an empty list, which a caller cannot tell from
            // no name being taken.
            if (!some) return taken;
            found += *some;
        }
    }
    // Going through the given names again returns them in their own spelling and order, with
    // duplicates kept.
    for (const QString& name : storedNames)
        if (found.contains(name.toLower())) taken << name;
    return taken;
}

YoungResult insertYoung(db::Connection& connection, const Litter& litter, const QList<Young>& young,
                        CommandCopy& copy)
{
    if (young.isEmpty()) return {};
    if (!connection.isOpen()) return {0, QStringLiteral("No database is open")};
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return {0, connection.lastError()};
    copy.takeOnce(connection);
    // Read once for the whole litter, so all the young get the same cage.
    const QString cage = storedCage(connection, litter.motherId);
    db::Statement insert = connection.prepare(QStringLiteral(
        "INSERT INTO tree (name, sex, breed, ps, pd, fatherId, motherId, dob, cage, owner, breeder, deceased, sold) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'True', 'True', 'False', 'False')"));
    if (!insert.isValid()) return {0, connection.lastError()};
    // The order must follow the INSERT's columns after name and sex: breed, ps, pd, fatherId,
    // motherId, dob, cage. The parents' names are encoded here, whereas each young's name arrives
    // in stored form already. A birth date that cannot be read is stored as an empty text.
    const QVariantList shared{litter.breed,    validate::rma(litter.fatherName), validate::rma(litter.motherName),
                              litter.fatherId, litter.motherId,                  sqlDate(litter.born),
                              cage};
    for (const Young& one : young) {
        // The one prepared statement serves every young, and it must be reset before new values
        // can be bound.
        insert.reset();
        if (!insert.bindAll(QVariantList{one.name, one.sex} + shared) || insert.step() != db::Statement::Step::Done)
            return {0, connection.lastError()};
    }
    if (!transaction.commit()) return {0, connection.lastError()};
    copy.written(connection);
    return {static_cast<int>(young.size()), {}};
}

LitterResult storeLitter(db::Connection& connection, const QString& id, const Columns& columns,
                         const Litter& litter, const QList<Young>& young, CommandCopy& copy)
{
    LitterResult result;
    if (!connection.isOpen()) {
        result.row = rowWrite::failed(connection);
        return result;
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        result.row = rowWrite::failed(connection);
        return result;
    }
    // The called functions open and commit their own transactions inside the outer one, so their
    // success is not final until the commit below.
    result.row = id.isEmpty() ? insertRow(connection, columns, copy) : updateRow(connection, id, columns, copy);
    if (!result.row.written()) return result;
    result.young = insertYoung(connection, litter, young, copy);
    // The row's outcome still says written here although the outer transaction is abandoned.
    // Callers should therefore test LitterResult::stored(), which looks at both parts. An empty
    // list of young is no error and goes on to the commit.
    if (!result.young.error.isEmpty()) return result;
    // Nothing of the two is in the file before this commit.
    if (!transaction.commit()) result.row = rowWrite::failed(connection);
    return result;
}

} // namespace breedingRecords
