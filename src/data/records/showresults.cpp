#include "data/records/showresults.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/numberkinds.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <functional>

namespace showresults {

namespace {

// The row's values from nameId to awards, in the columns' order: every text in
// the stored form, as every reader of the table unescapes them (a text that
// earlier versions stored as typed reads back the same), a number as its
// check read it.
QVariantList storedValues(const ShowResult& result)
{
    return {result.animalId,
            validate::rma(result.show),
            result.date,
            validate::rma(result.className),
            validate::rma(numberKinds::storedForm(numberKinds::Kind::Count, result.entries)),
            validate::rma(result.judge),
            validate::rma(result.place),
            validate::rma(numberKinds::storedForm(numberKinds::Kind::Quantity, result.points)),
            validate::rma(result.awards)};
}

// A write of a row that must exist: NoSuchRow when it does not.
Outcome onExistingRow(db::Connection& connection, const User& user, const QString& table, const QString& id,
                      const std::function<bool()>& write)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, table, id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no %1 row has the id %2").arg(table, id)};
        if (!write()) return std::nullopt;
        return rowWrite::written();
    });
}

using language::gl;

// The columns of the one row of `sql` (the id bound) as stored; none when no
// row has the id or the database refused, which the error log holds under
// `source`.
std::optional<QStringList> storedRow(db::Connection& connection, const QString& sql, const QString& id,
                                     const char* source)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement statement = connection.prepare(sql);
    if (statement.isValid() && statement.bindAll({id})) {
        const db::Statement::Step step = statement.step();
        if (step == db::Statement::Step::Done) return std::nullopt;
        if (step == db::Statement::Step::Row) {
            QStringList cells;
            for (int column = 0; column < statement.columnCount(); ++column) cells << statement.text(column);
            return cells;
        }
    }
    Error::writeErrorLog(QString::fromLatin1(source), connection.lastError());
    return std::nullopt;
}

// A stored text as the user wrote it.
QString typed(const QString& stored)
{
    return validate::rpa(stored);
}

} // namespace

// The animal counts by its id: a name typed without choosing an animal would
// store a result no list shows. The date is checked in its stored form, into
// which a date typed in the user's form has turned and a text that is no
// date has not.
QStringList problems(const ShowResult& result)
{
    QStringList found;
    if (result.animalId.trimmed().isEmpty()) found << gl("Please choose a name from the Search list first");
    if (!mysystem::IsDate(result.date))
        found << gl("Please enter the show date in the same date format as your Operating System Settings.")
                     + QLatin1Char('\n') + gl("Use yyyy-mm-dd if your local date format causes errors.");
    if (result.show.isEmpty()) found << gl("Please choose a show or enter one in the box.");
    return found;
}

std::optional<ShowResult> read(db::Connection& connection, const QString& id)
{
    const std::optional<QStringList> row = storedRow(
        connection,
        QStringLiteral("SELECT nameId, show, showDate, class, competitorNum, judge, place, points, awards "
                       "FROM shows WHERE id = ?"),
        id, "showresults.read");
    if (!row) return std::nullopt;
    const QStringList& cells = *row;
    return ShowResult{.animalId = cells[0],
                      .show = typed(cells[1]),
                      .date = cells[2],
                      .className = typed(cells[3]),
                      .entries = typed(cells[4]),
                      .judge = typed(cells[5]),
                      .place = typed(cells[6]),
                      .points = typed(cells[7]),
                      .awards = typed(cells[8])};
}

Outcome addShowResult(db::Connection& connection, const User& user, const ShowResult& result)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, judge, "
                                            "place, points, awards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             storedValues(result)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateShowResult(db::Connection& connection, const User& user, const QString& id, const ShowResult& result)
{
    return onExistingRow(connection, user, QStringLiteral("shows"), id, [&] {
        return connection.exec(QStringLiteral("UPDATE shows SET nameId = ?, show = ?, showDate = ?, class = ?, "
                                              "competitorNum = ?, judge = ?, place = ?, points = ?, awards = ? "
                                              "WHERE id = ?"),
                               storedValues(result) << id)
               && connection.exec(QStringLiteral("UPDATE shows SET nameId = ? WHERE id = ?"), {result.animalId, id});
    });
}

Outcome deleteShowResult(db::Connection& connection, const User& user, const QString& id)
{
    return onExistingRow(connection, user, QStringLiteral("shows"), id,
                         [&] { return connection.exec(QStringLiteral("DELETE FROM shows WHERE id = ?"), {id}); });
}

std::optional<QString> readAwards(db::Connection& connection, const QString& animalId)
{
    const std::optional<QStringList> row = storedRow(connection, QStringLiteral("SELECT notes FROM tree WHERE id = ?"),
                                                     animalId, "showresults.readAwards");
    if (!row) return std::nullopt;
    return typed(row->front());
}

Outcome saveAwards(db::Connection& connection, const User& user, const QString& animalId, const QString& text)
{
    return onExistingRow(connection, user, QStringLiteral("tree"), animalId, [&] {
        return connection.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {validate::rma(text), animalId});
    });
}

} // namespace showresults
