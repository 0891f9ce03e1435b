#include "data/health/treatments.h"

#include "data/records/doneflag.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowread.h"
#include "data/db/rowwrite.h"
#include "data/db/sqlcondition.h"
#include "data/settings/words.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace treatments {

namespace {

// Far beyond any span of calendar days, and still a safe whole number.
constexpr double largestInterval = 1e12;

QString sqlDateOf(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QStringList problems(const TreatmentForm& form)
{
    if (!form.vaccination.isEmpty()) return {};
    return {language::gl(QStringLiteral("Please enter a short description of the treatment"))};
}

std::optional<StoredTreatment> readTreatment(db::Connection& connection, const QString& id)
{
    const std::optional<db::Statement> row = rowRead::byId(
        connection,
        QStringLiteral("SELECT id, nameId, dueDate, vaccination, category, done, notes FROM vaccinations WHERE id = ?"),
        id, QStringLiteral("treatments"));
    if (!row) return std::nullopt;
    const auto shown = [&row](int column) { return validate::rpa(row->text(column)); };
    return StoredTreatment{row->text(0), row->text(1), shown(2),
                           {shown(3), shown(4), doneFlag::isDone(row->text(5)), shown(6)}};
}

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

SaveOutcome insertSeries(db::Connection& connection, const User& user, const TreatmentForm& form, const QStringList& animalIds,
                         const std::vector<QDate>& dates, const std::function<void(int animal)>& beforeRow)
{
    if (animalIds.isEmpty()) return rowWrite::insertRows(connection, user, {}, 0, {});
    const QString vaccination = validate::rma(form.vaccination);
    const QString category = validate::rma(form.category);
    const QString done = doneText(form.done);
    const QString notes = validate::rma(form.notes);
    const int animals = int(animalIds.size());
    // Date by date, and within a date animal by animal.
    return rowWrite::insertRows(
        connection, user,
        QStringLiteral("INSERT INTO vaccinations (nameId, dueDate, vaccination, category, done, notes) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        int(dates.size()) * animals, [&](int row) {
            const int animal = row % animals;
            if (beforeRow) beforeRow(animal);
            return QVariantList{animalIds.at(animal), sqlDateOf(dates.at(std::size_t(row / animals))), vaccination,
                                category, done, notes};
        });
}

UpdateOutcome updateTreatment(db::Connection& connection, const User& user, const QString& id, const QDate& due, const TreatmentForm& form)
{
    return rowWrite::editRow(connection, user, QStringLiteral("vaccinations"), id,
                             {{QStringLiteral("dueDate"), sqlDateOf(due)},
                              {QStringLiteral("vaccination"), validate::rma(form.vaccination)},
                              {QStringLiteral("category"), validate::rma(form.category)},
                              {QStringLiteral("done"), doneText(form.done)},
                              {QStringLiteral("notes"), validate::rma(form.notes)}},
                             QStringLiteral("the record lacks a treatment column"));
}

bool deleteTreatment(db::Connection& connection, const QString& id)
{
    return dataConnect::DeleteRecord(connection, QStringLiteral("vaccinations"), sql::Condition::equals("id", id));
}

} // namespace treatments
