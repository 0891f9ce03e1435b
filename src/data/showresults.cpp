#include "data/showresults.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/lists/rowreader.h"

#include <functional>

namespace showresults {

namespace {

// The row's values from nameId to awards, in the columns' order: every text in
// the stored form, as every reader of the table unescapes them (a text that
// earlier versions stored as typed reads back the same).
QVariantList storedValues(const ShowResult& result)
{
    return {result.animalId,
            validate::rma(result.show),
            result.date,
            validate::rma(result.className),
            validate::rma(result.entries),
            validate::rma(result.judge),
            validate::rma(result.place),
            validate::rma(result.points),
            validate::rma(result.awards)};
}

// A write of a row that must exist: NoSuchRow when it does not.
Outcome onExistingRow(db::Connection& connection, const QString& table, const QString& id,
                      const std::function<bool()>& write)
{
    return rowWrite::asOneAction(connection, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, table, id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no %1 row has the id %2").arg(table, id)};
        if (!write()) return std::nullopt;
        return rowWrite::written();
    });
}

QString gl(const char* text)
{
    return language::gl(QString::fromUtf8(text));
}

// The one row of `sql` (one id bound) made into a value by `read`.
template <typename Value>
std::optional<Value> readOne(db::Connection& connection, const QString& sql, const QString& id, const char* source,
                             const std::function<Value(const lists::Row&)>& read)
{
    std::optional<Value> found;
    const bool complete = lists::forEachRow(connection, sql, {id}, QString::fromLatin1(source),
                                            [&](const lists::Row& row) { found = read(row); });
    return complete ? found : std::nullopt;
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
    return readOne<ShowResult>(
        connection,
        QStringLiteral("SELECT nameId, show, showDate, class, competitorNum, judge, place, points, awards "
                       "FROM shows WHERE id = ?"),
        id, "showresults.read", [](const lists::Row& row) {
            return ShowResult{.animalId = row.stored(0),
                              .show = row.text(1),
                              .date = row.stored(2),
                              .className = row.text(3),
                              .entries = row.text(4),
                              .judge = row.text(5),
                              .place = row.text(6),
                              .points = row.text(7),
                              .awards = row.text(8)};
        });
}

Outcome addShowResult(db::Connection& connection, const ShowResult& result)
{
    return rowWrite::asOneAction(connection, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, judge, "
                                            "place, points, awards) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             storedValues(result)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateShowResult(db::Connection& connection, const QString& id, const ShowResult& result)
{
    return onExistingRow(connection, QStringLiteral("shows"), id, [&] {
        return connection.exec(QStringLiteral("UPDATE shows SET nameId = ?, show = ?, showDate = ?, class = ?, "
                                              "competitorNum = ?, judge = ?, place = ?, points = ?, awards = ? "
                                              "WHERE id = ?"),
                               storedValues(result) << id)
               && connection.exec(QStringLiteral("UPDATE shows SET nameId = ? WHERE id = ?"), {result.animalId, id});
    });
}

Outcome deleteShowResult(db::Connection& connection, const QString& id)
{
    return onExistingRow(connection, QStringLiteral("shows"), id,
                         [&] { return connection.exec(QStringLiteral("DELETE FROM shows WHERE id = ?"), {id}); });
}

std::optional<QString> readAwards(db::Connection& connection, const QString& animalId)
{
    return readOne<QString>(connection, QStringLiteral("SELECT notes FROM tree WHERE id = ?"), animalId,
                            "showresults.readAwards", [](const lists::Row& row) { return row.text(0); });
}

Outcome saveAwards(db::Connection& connection, const QString& animalId, const QString& text)
{
    return onExistingRow(connection, QStringLiteral("tree"), animalId, [&] {
        return connection.exec(QStringLiteral("UPDATE tree SET notes = ? WHERE id = ?"), {validate::rma(text), animalId});
    });
}

} // namespace showresults
