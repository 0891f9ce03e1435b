#include "windows/mainwindow/showlist.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"

#include <QHash>

#include <algorithm>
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
enum Column { Id, NameId, StoredName, Show, ShowDate, Class, Entries, Judge, Place, Points, Awards, AnimalName,
              AnimalPrefix, DateType };

// A row's place in the list: the stored date as SQLite orders it, newest
// first. Ascending, SQLite puts NULL before numbers, numbers before text and
// text before bytes; text compares by its UTF-8 bytes, which for the dates'
// characters is the order QString compares in.
struct DateKey {
    int kind = 0;
    double number = 0;
    QString text;

    static DateKey of(const db::Statement& statement)
    {
        const QString type = statement.text(DateType);
        DateKey key;
        key.kind = type == QLatin1String("null") ? 0 : type == QLatin1String("text") ? 2 : type == QLatin1String("blob") ? 3 : 1;
        if (key.kind == 1) key.number = statement.text(ShowDate).toDouble();
        else key.text = statement.text(ShowDate);
        return key;
    }

    bool after(const DateKey& other) const
    {
        if (kind != other.kind) return kind > other.kind;
        if (kind == 1) return number > other.number;
        return QString::compare(text, other.text, Qt::CaseSensitive) > 0;
    }
};

// Stored text read back; most cells hold no escape, and skip the work.
QString unescaped(const QString& text)
{
    const bool escaped = text.contains(QLatin1Char('`')) || text.contains(QLatin1String("-chr"));
    return escaped ? validate::rpa(text) : text;
}

class RowReader {
public:
    explicit RowReader(const db::Statement& statement) : statement_(statement) {}

    QStringList row()
    {
        const QString date = text(ShowDate);
        return {statement_.text(Id), date, animalName(), text(Show), shortDate(date), text(Class),
                text(Entries), text(Judge), text(Place), text(Points), text(Awards), QString()};
    }

private:
    QString text(Column column) const { return unescaped(statement_.text(column)); }

    QString animalName() const
    {
        if (statement_.text(NameId).isEmpty()) return text(StoredName);
        const QString name = text(AnimalName);
        const QString prefix = text(AnimalPrefix);
        return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
    }

    // Shows share their dates: each is turned into display text once.
    QString shortDate(const QString& date)
    {
        if (date.isEmpty()) return {};
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }

    const db::Statement& statement_;
    QHash<QString, QString> shortDates_;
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
    QString sql = QStringLiteral(
        "SELECT s.id, s.nameId, s.name, s.show, s.showDate, s.class, s.competitorNum, s.judge, s.place, s.points, "
        "s.awards, t.name AS animalName, t.prefix AS animalPrefix, typeof(s.showDate) AS dateType "
        "FROM shows s LEFT JOIN tree t ON t.id = s.nameId");
    if (!where.sql.isEmpty()) sql += QStringLiteral(" WHERE ") + where.sql;
    return {sql, where.values};
}

std::vector<QStringList> rows(const Request& request)
{
    std::vector<QStringList> result;
    if (!publicVar.db || !publicVar.db->isOpen()) return result;
    const Query asked = query(request);
    db::Statement statement = publicVar.db->prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) {
        Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), publicVar.db->lastError());
        return result;
    }
    RowReader reader(statement);
    std::vector<std::pair<DateKey, QStringList>> keyed;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row)
        keyed.emplace_back(DateKey::of(statement), reader.row());
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("frmTree.FillShowList"), publicVar.db->lastError());
    // Sorted here rather than by SQL: SQLite's sorter is several times slower
    // over the joined rows than this.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.after(b.first); });
    result.reserve(keyed.size());
    for (auto& [key, row] : keyed) result.push_back(std::move(row));
    return result;
}

} // namespace showlist
