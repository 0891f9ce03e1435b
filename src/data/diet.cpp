#include "data/diet.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/rowwrite.h"
#include "data/dataconnect.h"
#include "data/sqlcondition.h"
#include "data/undodata.h"

#include <exception>

namespace diet {

namespace {

constexpr int daysInWeek = 7;

// A whole number below 100 in two digits; any other text as it is.
QString twoDigits(const QString& text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (!number || value < 0 || value > 99) return text;
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The stored form of a typed text; an empty text stays a text, never NULL.
QString storedText(const QString& text)
{
    const QString stored = validate::rma(text);
    return stored.isNull() ? QStringLiteral("") : stored;
}

} // namespace

int weekdayNumber(const QDate& date)
{
    return date.dayOfWeek() % daysInWeek + 1;
}

QStringList storedDays(int dayPosition)
{
    if (dayPosition == 0) {
        QStringList days;
        for (int day = 1; day <= daysInWeek; ++day) days << QString::number(day);
        return days;
    }
    if (dayPosition < 1 || dayPosition > daysInWeek) return {};
    return {QString::number(dayPosition)};
}

TimeOfDay splitTime(const QString& stored)
{
    const qsizetype colon = stored.indexOf(QLatin1Char(':'));
    if (colon < 0) return {stored.left(2), stored.right(2)};
    return {twoDigits(stored.left(colon)), stored.mid(colon + 1)};
}

QString storedTime(const QString& hour, const QString& minutes)
{
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minutes);
}

SaveOutcome insertFeedings(db::Connection& connection, const QStringList& animalIds, const QStringList& days,
                           const FeedingForm& form)
{
    if (days.isEmpty()) return rowWrite::insertRows(connection, {}, 0, {});
    const QString feed = storedText(form.feed);
    const int perAnimal = int(days.size());
    // Animal by animal, and each animal's days in their order.
    return rowWrite::insertRows(connection,
                                QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES (?, ?, ?, ?)"),
                                int(animalIds.size()) * perAnimal, [&](int row) {
                                    return QVariantList{animalIds.at(row / perAnimal), days.at(row % perAnimal),
                                                        form.time, feed};
                                });
}

UpdateOutcome updateFeeding(const QString& id, const QString& day, const FeedingForm& form)
{
    return rowWrite::editRow(QStringLiteral("diet"), id,
                             {{QStringLiteral("day"), day},
                              {QStringLiteral("time"), form.time},
                              {QStringLiteral("feed"), storedText(form.feed)}},
                             QStringLiteral("the record lacks a diet column"));
}

bool deleteFeeding(const QString& id)
{
    return dataConnect::DeleteRecord(QStringLiteral("diet"), sql::Condition::equals("id", id));
}

} // namespace diet
