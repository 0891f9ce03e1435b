#include "windows/mainwindow/showlist.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animalnames.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "widgets/controls/recordrowsource.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace showlist {

namespace {

// Only a stored "yyyy-mm-dd" (anything after it ignored) counts as a date.
// A modifier makes SQLite's date() carry an impossible day into the next
// month, so a date that comes back different was none.
const QString storedDay = QStringLiteral("substr(s.showDate, 1, 10)");
const QString isDated = QStringLiteral("coalesce(date(%1, '+0 days') = %1, 0)").arg(storedDay);

// A year as the year combo must read to match it: its decimal text.
bool isYearText(const QString& text)
{
    bool number = false;
    const int year = text.toInt(&number);
    return number && year >= 0 && year <= 9999 && QString::number(year) == text;
}

Query condition(const Request& request)
{
    switch (request.filter) {
    case Filter::LastTwelveMonths:
        return {isDated + QStringLiteral(" AND ") + storedDay + QStringLiteral(" >= ?"),
                {firstDayOfLastYear(request.now).toString(QStringLiteral("yyyy-MM-dd"))}};
    case Filter::Year:
        if (!isYearText(request.yearText)) return {QStringLiteral("0"), {}};
        // A date that cannot be read has the year 0.
        if (request.yearText == QLatin1String("0")) return {QStringLiteral("NOT ") + isDated, {}};
        return {isDated + QStringLiteral(" AND substr(s.showDate, 1, 4) = ?"),
                {request.yearText.rightJustified(4, QLatin1Char('0'))}};
    case Filter::Animal:
        return {QStringLiteral("s.nameId = ?"), {request.animalId}};
    case Filter::All:
        break;
    }
    return {};
}

// The query's columns, in its order.
enum Column { Id, NameId, StoredName, Show, ShowDate, Class, Entries, Judge, Place, Points, Awards, Animal };

// The stored cells of one show as read, in Column order from Show on.
constexpr int storedCells = Awards - Show + 1;

struct ShowEntry {
    QString id;
    QString storedName;
    std::array<QString, storedCells> cells; // Show to Awards, stored form
    db::SortValue date;
    bool named = false; // an animal id is stored
    std::optional<qint64> animal;
};


// One fill's shows in list order, written into cells as the list asks.
class ShowRows : public RecordRowSource {
public:
    std::vector<ShowEntry> entries;
    animalNames::Names names;

    int rowCount() const override { return static_cast<int>(entries.size()); }

    QStringList cells(int row) const override
    {
        const ShowEntry& entry = entries[static_cast<size_t>(row)];
        const QString date = cell(entry, ShowDate);
        return {entry.id, date, animalName(entry), cell(entry, Show), shortDate(date), cell(entry, Class),
                cell(entry, Entries), cell(entry, Judge), cell(entry, Place), cell(entry, Points), cell(entry, Awards),
                QString()};
    }

private:
    static QString cell(const ShowEntry& entry, Column column)
    {
        return validate::rpa(entry.cells[static_cast<size_t>(column - Show)]);
    }

    // The name stored with the show, or the animal's "name (prefix)".
    QString animalName(const ShowEntry& entry) const
    {
        if (!entry.named) return validate::rpa(entry.storedName);
        return entry.animal ? names.byId.value(*entry.animal) : QString();
    }

    // Shows share their dates: each is turned into display text once.
    QString shortDate(const QString& date) const
    {
        if (date.isEmpty()) return {};
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }

    mutable QHash<QString, QString> shortDates_;
};

} // namespace

Filter filterFor(int option)
{
    switch (option) {
    case 0: return Filter::LastTwelveMonths;
    case 1: return Filter::Year;
    case 2: return Filter::Animal;
    default: return Filter::All;
    }
}

QDate firstDayOfLastYear(const QDateTime& now)
{
    const QDateTime yearBack = now.addYears(-1);
    return yearBack.time() == QTime(0, 0) ? yearBack.date() : yearBack.date().addDays(1);
}

Query query(const Request& request)
{
    const Query where = condition(request);
    // Without the animals' names: they are added after the read, far faster
    // than a join for a list of every show.
    QString sql = QStringLiteral(
                      "SELECT s.id, s.nameId, s.name, s.show, s.showDate, s.class, s.competitorNum, s.judge, s.place, "
                      "s.points, s.awards, %1 FROM shows s")
                      .arg(animalNames::keyColumn(QStringLiteral("s.nameId")));
    if (!where.sql.isEmpty()) sql += QStringLiteral(" WHERE ") + where.sql;
    return {sql, where.values};
}

std::shared_ptr<RecordRowSource> rows(const Request& request)
{
    auto result = std::make_shared<ShowRows>();
    if (!publicVar.db || !publicVar.db->isOpen()) return result;
    const Query asked = query(request);
    db::Statement statement = publicVar.db->prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) {
        Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), publicVar.db->lastError());
        return result;
    }
    QSet<qint64> animals;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        ShowEntry entry{statement.text(Id), statement.text(StoredName), {}, statement.sortValue(ShowDate),
                        !statement.textInPlace(NameId).isEmpty(), {}};
        for (int column = Show; column <= Awards; ++column)
            entry.cells[static_cast<size_t>(column - Show)] = statement.text(column);
        if (!statement.isNull(Animal)) animals.insert(*(entry.animal = statement.integer(Animal)));
        result->entries.push_back(std::move(entry));
    }
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), publicVar.db->lastError());
    result->names = animalNames::namesOf(*publicVar.db, animals, animalNames::Form::NameThenPrefix);
    if (!result->names.error.isEmpty()) Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), result->names.error);
    // Newest first, as SQL orders the stored dates; sorted here rather than by
    // SQL, whose sorter is several times slower over these rows.
    std::stable_sort(result->entries.begin(), result->entries.end(),
                     [](const ShowEntry& a, const ShowEntry& b) { return compare(a.date, b.date) > 0; });
    return result;
}

} // namespace showlist
