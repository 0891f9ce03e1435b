#include "windows/mainwindow/showlist.h"

#include "base/mysystem_dates.h"
#include "data/dataconnect.h"
#include "data/recordset.h"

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

QString animalName(const RecordSet* rs)
{
    if (dataConnect::GetFieldString(rs, QStringLiteral("nameId"), true).isEmpty())
        return dataConnect::GetFieldString(rs, QStringLiteral("name"));
    const QString name = dataConnect::GetFieldString(rs, QStringLiteral("animalName"));
    const QString prefix = dataConnect::GetFieldString(rs, QStringLiteral("animalPrefix"));
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QStringList row(const RecordSet* rs)
{
    const auto text = [rs](const char* column) { return dataConnect::GetFieldString(rs, QLatin1String(column)); };
    const QString date = text("showDate");
    return {dataConnect::GetFieldString(rs, QStringLiteral("id"), true),
            date,
            animalName(rs),
            text("show"),
            date.isEmpty() ? QString() : mysystem::convSqlToShortDate(date),
            text("class"),
            text("competitorNum"),
            text("judge"),
            text("place"),
            text("points"),
            text("awards"),
            QString()};
}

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
        "s.awards, t.name AS animalName, t.prefix AS animalPrefix "
        "FROM shows s LEFT JOIN tree t ON t.id = s.nameId");
    if (!where.sql.isEmpty()) sql += QStringLiteral(" WHERE ") + where.sql;
    // Stored date texts: newest first, empty dates last.
    sql += QStringLiteral(" ORDER BY s.showDate DESC");
    return {sql, where.values};
}

std::vector<QStringList> rows(const Request& request)
{
    const Query asked = query(request);
    const std::unique_ptr<RecordSet> rs = dataConnect::GetRecordset(asked.sql, asked.values);
    std::vector<QStringList> result;
    if (!rs) return result;
    result.reserve(static_cast<size_t>(rs->recordCount()));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) result.push_back(row(rs.get()));
    return result;
}

} // namespace showlist
