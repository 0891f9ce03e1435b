#include "data/diet.h"

#include "base/validate.h"
#include "data/database.h"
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
    SaveOutcome outcome;
    if (animalIds.isEmpty() || days.isEmpty()) {
        outcome.saved = true;
        return outcome;
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    const bool copied = dataConnect::startAutoSave(false);
    db::Statement insert =
        connection.prepare(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES (?, ?, ?, ?)"));
    if (!insert.isValid()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    const QString feed = storedText(form.feed);
    int rows = 0;
    for (const QString& animal : animalIds) {
        for (const QString& day : days) {
            insert.reset();
            if (!insert.bindAll({animal, day, form.time, feed}) || insert.step() != db::Statement::Step::Done) {
                // Read before the rollback replaces the connection's last message.
                outcome.error = connection.lastError();
                return outcome;
            }
            ++rows;
        }
    }
    if (!transaction.commit()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    if (copied) undoData::written(connection);
    outcome.saved = true;
    outcome.rows = rows;
    return outcome;
}

UpdateOutcome updateFeeding(const QString& id, const QString& day, const FeedingForm& form)
{
    UpdateOutcome outcome;
    try {
        const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM diet WHERE id = ?"), {id});
        if (!row || !row->edit()) {
            outcome.failure = QStringLiteral("the record no longer exists");
            return outcome;
        }
        const bool set = row->setValue(QStringLiteral("day"), day) && row->setValue(QStringLiteral("time"), form.time)
                         && row->setValue(QStringLiteral("feed"), storedText(form.feed));
        if (!set) {
            outcome.failure = QStringLiteral("the record lacks a diet column");
            return outcome;
        }
        // Its own message tells why a write was refused.
        outcome.written = dataConnect::UpdateEdits(row.get(), false);
    } catch (const std::exception& error) {
        outcome.failure = QString::fromLocal8Bit(error.what());
    }
    return outcome;
}

bool deleteFeeding(const QString& id)
{
    return dataConnect::DeleteRecord(QStringLiteral("diet"), sql::Condition::equals("id", id));
}

} // namespace diet
