#include "data/lists/breedinglists.h"

#include "data/lists/rowreader.h"

namespace lists::breeding {

sql::Condition testedOrOdd(const DatedColumn& column, const sql::Condition& test)
{
    const sql::Condition dated = sql::Condition::expression(column.dated);
    return dated.and_(test).or_(dated.not_());
}

sql::Condition fromLastYear(const DatedColumn& column, const QDateTime& now)
{
    return testedOrOdd(column, sql::Condition::expression(column.fromDay, {firstDayOfLastYear(now)}));
}

sql::Condition ofYear(const DatedColumn& column, const QString& yearText)
{
    return testedOrOdd(column, sql::Condition::expression(column.ofYear, {yearDigits(yearText)}));
}

QString firstDayOfLastYear(const QDateTime& now)
{
    const QDateTime yearBack = now.addYears(-1);
    const QDate first = yearBack.time() == QTime(0, 0) ? yearBack.date() : yearBack.date().addDays(1);
    return first.toString(QStringLiteral("yyyy-MM-dd"));
}

bool withinLastYear(const QDateTime& date, const QDateTime& now)
{
    return now.addYears(-1).secsTo(date) >= 0;
}

QString yearDigits(const QString& yearText)
{
    bool number = false;
    const int year = yearText.toInt(&number);
    if (!number || year < 1 || year > 9999 || QString::number(year) != yearText) return {};
    return yearText.rightJustified(4, QLatin1Char('0'));
}

bool inYear(const mysystem::Date& date, const QString& yearText)
{
    // No date has the year 0, which names no year of the combo.
    return date && QString::number(mysystem::Year(date)) == yearText;
}

QString StoredName::bracketTitleName() const
{
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QString StoredName::titleName() const
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

StoredName storedName(const Row& row, int first)
{
    return {row.text(first), row.text(first + 1), row.text(first + 2), row.integer(first + 3) != 0};
}

QString nameColumns(const QString& alias)
{
    return QStringLiteral("%1.prefix, %1.name, %1.suffix, %1.id IS NOT NULL").arg(alias);
}

} // namespace lists::breeding
