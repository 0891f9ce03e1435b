#include "data/treatments.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/undodata.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>

namespace treatments {

namespace {

// Far beyond any span of calendar days, and still a safe whole number.
constexpr double largestInterval = 1e12;

QString sqlDateOf(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString doneText(bool done)
{
    return done ? QStringLiteral("yes") : QStringLiteral("no");
}

std::optional<QDate> readDate(const QString& text)
{
    // The SQL form of a display date, then that read as a date: one reading
    // for both forms, and nothing for a text neither of them can read.
    const mysystem::Date date = mysystem::convSqlToDate(mysystem::convDisplayDateToSql(text.trimmed()));
    if (!date || !date->date().isValid()) return std::nullopt;
    return date->date();
}

std::optional<qint64> intervalDays(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return static_cast<qint64>(std::clamp(std::trunc(value), -largestInterval, largestInterval));
}

std::vector<QDate> scheduleDates(const QDate& first, const QDate& last, qint64 interval)
{
    std::vector<QDate> dates;
    if (interval < 1 || !first.isValid() || !last.isValid()) return dates;
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(interval)) dates.push_back(day);
    return dates;
}

SaveOutcome insertSeries(db::Connection& connection, const TreatmentForm& form, const QStringList& animalIds,
                         const std::vector<QDate>& dates, const std::function<void(int animal)>& beforeRow)
{
    SaveOutcome outcome;
    if (dates.empty() || animalIds.isEmpty()) {
        outcome.saved = true;
        return outcome;
    }
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    const bool copied = dataConnect::startAutoSave(false);
    db::Statement insert = connection.prepare(QStringLiteral(
        "INSERT INTO vaccinations (nameId, dueDate, vaccination, category, done, notes) VALUES (?, ?, ?, ?, ?, ?)"));
    if (!insert.isValid()) {
        outcome.error = connection.lastError();
        return outcome;
    }
    const QString vaccination = validate::rma(form.vaccination);
    const QString category = validate::rma(form.category);
    const QString done = doneText(form.done);
    const QString notes = validate::rma(form.notes);
    int rows = 0;
    for (const QDate& date : dates) {
        const QString due = sqlDateOf(date);
        for (int animal = 0; animal < animalIds.size(); ++animal) {
            if (beforeRow) beforeRow(animal);
            insert.reset();
            if (!insert.bindAll({animalIds.at(animal), due, vaccination, category, done, notes})
                || insert.step() != db::Statement::Step::Done) {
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

UpdateOutcome updateTreatment(const QString& id, const QDate& due, const TreatmentForm& form)
{
    UpdateOutcome outcome;
    try {
        const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM vaccinations WHERE id = ?"), {id});
        if (!row || !row->edit()) {
            outcome.failure = QStringLiteral("the record no longer exists");
            return outcome;
        }
        const bool set = row->setValue(QStringLiteral("dueDate"), sqlDateOf(due))
                         && row->setValue(QStringLiteral("vaccination"), validate::rma(form.vaccination))
                         && row->setValue(QStringLiteral("category"), validate::rma(form.category))
                         && row->setValue(QStringLiteral("done"), doneText(form.done))
                         && row->setValue(QStringLiteral("notes"), validate::rma(form.notes));
        if (!set) {
            outcome.failure = QStringLiteral("the record lacks a treatment column");
            return outcome;
        }
        // Its own message tells why a write was refused.
        outcome.written = dataConnect::UpdateEdits(row.get(), false);
    } catch (const std::exception& error) {
        outcome.failure = QString::fromLocal8Bit(error.what());
    }
    return outcome;
}

bool deleteTreatment(const QString& id)
{
    return dataConnect::DeleteRecord(QStringLiteral("vaccinations"), sql::Condition::equals("id", id));
}

} // namespace treatments
