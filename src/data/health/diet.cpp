#include "data/health/diet.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowread.h"
#include "data/db/rowwrite.h"
#include "data/db/sqlcondition.h"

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

// The day list's position of a stored day: "1" to "7" name their weekday,
// anything else no entry.
int listPositionOf(const QString& stored)
{
    for (int day = 1; day <= daysInWeek; ++day)
        if (stored == QString::number(day)) return day;
    return -1;
}

constexpr int everyDay = 0;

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

QStringList problems(const FeedingForm& form, Write write)
{
    QStringList found;
    // A day no list entry names would be stored as a day nothing shows.
    const bool noDay = form.day < everyDay || form.day > daysInWeek;
    if (noDay || (write == Write::OneFeeding && form.day == everyDay))
        found << language::gl(QStringLiteral("Please choose a day"));
    if (form.feed.isEmpty()) found << language::gl(QStringLiteral("Please enter a short description of the diet"));
    if (form.hour.isEmpty()) found << language::gl(QStringLiteral("Please choose the hour of the feeding"));
    if (form.minutes.isEmpty()) found << language::gl(QStringLiteral("Please choose the minutes of the feeding"));
    return found;
}

std::optional<StoredFeeding> readFeeding(db::Connection& connection, const QString& id)
{
    const std::optional<db::Statement> row = rowRead::byId(
        connection,
        QStringLiteral("SELECT d.id, d.day, d.time, d.feed, t.name FROM diet d LEFT JOIN tree t ON t.id = d.nameId "
                       "WHERE d.id = ?"),
        id, QStringLiteral("diet"));
    if (!row) return std::nullopt;
    const auto shown = [&row](int column) { return validate::rpa(row->text(column)); };
    const TimeOfDay time = splitTime(shown(2));
    return StoredFeeding{row->text(0), {listPositionOf(shown(1)), time.hour, time.minutes, shown(3)}, shown(4)};
}

SaveOutcome insertFeedings(db::Connection& connection, const User& user, const QStringList& animalIds, const FeedingForm& form)
{
    const QStringList days = storedDays(form.day);
    if (days.isEmpty()) return rowWrite::insertRows(connection, user, {}, 0, {});
    const QString time = storedTime(form.hour, form.minutes);
    const QString feed = storedText(form.feed);
    const int perAnimal = int(days.size());
    // Animal by animal, and each animal's days in their order.
    return rowWrite::insertRows(connection, user,
                                QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES (?, ?, ?, ?)"),
                                int(animalIds.size()) * perAnimal, [&](int row) {
                                    return QVariantList{animalIds.at(row / perAnimal), days.at(row % perAnimal), time,
                                                        feed};
                                });
}

UpdateOutcome updateFeeding(db::Connection& connection, const User& user, const QString& id, const FeedingForm& form)
{
    return rowWrite::editRow(connection, user, QStringLiteral("diet"), id,
                             {{QStringLiteral("day"), QString::number(form.day)},
                              {QStringLiteral("time"), storedTime(form.hour, form.minutes)},
                              {QStringLiteral("feed"), storedText(form.feed)}},
                             QStringLiteral("the record lacks a diet column"));
}

bool deleteFeeding(db::Connection& connection, const QString& id)
{
    return dataConnect::DeleteRecord(connection, QStringLiteral("diet"), sql::Condition::equals("id", id));
}

} // namespace diet
