#include "data/lists/shows.h"

#include "data/animals/animalnames.h"
#include "data/db/errorlog.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace lists::shows {

namespace {

const QString logSource = QStringLiteral("frmTree.FillShowList");

// A modifier makes SQLite's date() carry an impossible day into the next
// month, so a date that comes back different was none.
sql::Condition isDated()
{
    return sql::Condition::expression(
        "coalesce(date(substr(s.showDate, 1, 10), '+0 days') = substr(s.showDate, 1, 10), 0)");
}

// A year as the year combo must read to match it: its decimal text.
bool isYearText(const QString& text)
{
    bool number = false;
    const int year = text.toInt(&number);
    return number && year >= 0 && year <= 9999 && QString::number(year) == text;
}

std::optional<sql::Condition> condition(const Request& request)
{
    switch (request.filter) {
    case Filter::LastTwelveMonths:
        return isDated().and_(sql::Condition::expression(
            "substr(s.showDate, 1, 10) >= ?", {firstDayOfLastYear(request.now).toString(QStringLiteral("yyyy-MM-dd"))}));
    case Filter::Year:
        // No year is written so: no show (an id among none).
        if (!isYearText(request.yearText)) return sql::Condition::in("s.id", {});
        // A date that cannot be read has the year 0.
        if (request.yearText == QLatin1String("0")) return isDated().not_();
        return isDated().and_(sql::Condition::expression("substr(s.showDate, 1, 4) = ?",
                                                         {request.yearText.rightJustified(4, QLatin1Char('0'))}));
    case Filter::Animal: return sql::Condition::equals("s.nameId", request.animalId);
    case Filter::All: break;
    }
    return std::nullopt;
}

// The query's columns, in its order.
enum Column { Id, NameId, StoredName, Show, ShowDate, Class, Entries, Judge, Place, Points, Awards, Animal };

// A show as read, with what its order and its name are found from.
struct Read {
    ShowResult result;
    db::SortValue date;
    std::optional<qint64> animal; // when an animal id is stored
};

} // namespace

QDate firstDayOfLastYear(const QDateTime& now)
{
    const QDateTime yearBack = now.addYears(-1);
    return yearBack.time() == QTime(0, 0) ? yearBack.date() : yearBack.date().addDays(1);
}

std::vector<ShowResult> showResults(db::Connection& connection, const Request& request)
{
    const std::optional<sql::Condition> where = condition(request);
    // Without the animals' names: they are added after the read, far faster
    // than a join for a list of every show.
    QString sql = QStringLiteral(
                      "SELECT s.id, s.nameId, s.name, s.show, s.showDate, s.class, s.competitorNum, s.judge, s.place, "
                      "s.points, s.awards, %1 FROM shows s")
                      .arg(animalNames::keyColumn(QStringLiteral("s.nameId")));
    if (where) sql += where->where();

    std::vector<Read> read;
    QSet<qint64> animals;
    const bool complete =
        forEachRow(connection, sql, where ? where->values() : QVariantList(), logSource, [&](const Row& row) {
            Read show{{row.integer(Id), QString(), row.text(Show), row.text(ShowDate), row.text(Class),
                       row.text(Entries), row.text(Judge), row.text(Place), row.text(Points), row.text(Awards)},
                      row.sortValue(ShowDate),
                      std::nullopt};
            if (row.storedInPlace(NameId).isEmpty()) {
                show.result.name = row.text(StoredName);
            } else if (!row.isNull(Animal)) {
                show.animal = row.integer(Animal);
                animals.insert(*show.animal);
            }
            read.push_back(std::move(show));
        });
    static_cast<void>(complete); // logged; the shows read so far are listed

    const animalNames::Names names = animalNames::namesOf(connection, animals, animalNames::Form::NameThenPrefix);
    if (!names.error.isEmpty()) Error::writeErrorLog(logSource, names.error);
    // Newest first, as SQL orders the stored dates; sorted here rather than by
    // SQL, whose sorter is several times slower over these rows.
    std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) { return compare(a.date, b.date) > 0; });
    std::vector<ShowResult> results;
    results.reserve(read.size());
    for (Read& show : read) {
        if (show.animal) show.result.name = names.byId.value(*show.animal);
        results.push_back(std::move(show.result));
    }
    return results;
}

} // namespace lists::shows
