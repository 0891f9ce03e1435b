/*
 * Reads, checks, adds, changes and deletes rows of the `weights` table and keeps the weight field
 * of the animals concerned in step. The three writes share one path: each hands a lambda to
 * asOneAction, and when its outcome is a written row the weight fields of the animals it named are
 * refreshed within the same action. An empty optional means the database refused, while a missing
 * row is an ordinary outcome with its own text. The writes do not call problems(), so a caller
 * that wants the checks must run them first.
 */
#include "data/health/weighings.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/numberkinds.h"
#include "base/typedtime.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/animals/mysystem_weights.h"
#include "data/repair/repair.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace weighings {

namespace {

Outcome noSuchRow(const QString& id)
{
    return {Result::NoSuchRow, 0, QStringLiteral("no weighing has the id ") + id};
}

// The values are bound by position, so their order must match the column lists of both the INSERT
// and the UPDATE; the UPDATE appends the id as a seventh value.
QVariantList values(const Weighing& weighing)
{
    return {weighing.animalId,
            weighing.date,
            weighing.time,
            numberKinds::storedForm(numberKinds::Kind::Weight, weighing.weight),
            weighing.pregnant ? QStringLiteral("True") : QStringLiteral("False"),
            validate::rma(weighing.notes)};
}

// The weight fields of the animals follow their latest weighings.
bool refreshWeightFields(db::Connection& connection, const User& user, const QStringList& animalIds)
{
    for (const QString& id : animalIds) {
        // A row without an animal has no weight field to bring up to date.
        if (id.isEmpty()) continue;
        // The weight is worked out after the row was written, so it must be read through the same
        // connection. The first failure ends the loop, and asOneAction then answers as for a
        // refused write.
        if (!repair::updateWeightField(connection, user, id, mysystem::GetWeight(connection, user, id))) return false;
    }
    return true;
}

// The animal the row belongs to; none when there is no such row. False when
// the look-up itself failed.
bool animalOf(db::Connection& connection, const QString& id, std::optional<QString>& animal)
{
    db::Statement rows = connection.prepare(QStringLiteral("SELECT nameId FROM weights WHERE id = ?"));
    if (!rows.isValid() || !rows.bind(1, id)) return false;
    const db::Statement::Step step = rows.step();
    if (step == db::Statement::Step::Error) return false;
    // An optional that holds an empty string is a row without an animal; nullopt is no row at all.
    // Callers rely on the difference.
    animal = step == db::Statement::Step::Row ? std::optional<QString>(rows.text(0)) : std::nullopt;
    return true;
}

// Runs one write and the weight fields it touches in a transaction of their
// own that takes the auto-save copy once. `write` returns the outcome and
// the animals whose fields follow, or none when the database refused.
struct Written {
    Outcome outcome;
    QStringList animals;
};

Outcome asOneAction(db::Connection& connection, const User& user, const std::function<std::optional<Written>()>& write)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<Written> done = write();
        if (!done) return std::nullopt;
        // An outcome that wrote nothing, such as an unknown id, is passed on without touching a
        // weight field.
        if (done->outcome.written() && !refreshWeightFields(connection, user, done->animals)) return std::nullopt;
        return done->outcome;
    });
}

using language::gl;

// The weight as one box holds it: typed, and a weight (a number above 0);
// a 0 or a negative number is told what it must be.
QStringList weightProblems(const QString& weight)
{
    if (weight.isEmpty()) return {gl("Please enter a weight")};
    // This test must come before the next one, or a 0 would be told only that a number is wanted.
    if (numberKinds::belowLeast(numberKinds::Kind::Weight, weight)) return {gl("Weight must be a number above 0")};
    if (!numberKinds::holds(numberKinds::Kind::Weight, weight)) return {gl("Weight must be a number")};
    return {};
}

} // namespace

std::optional<Weighing> read(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement row = connection.prepare(
        QStringLiteral("SELECT nameId, weightDate, weightTime, weight, pregnant, notes FROM weights WHERE id = ?"));
    // A statement that could not be prepared or bound is not stepped; it counts as an Error, so
    // the three failures share one log entry.
    const db::Statement::Step step =
        row.isValid() && row.bind(1, id) ? row.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("weighings.read"), connection.lastError());
    // A missing row ends here as well, but without a log entry.
    if (step != db::Statement::Step::Row) return std::nullopt;
    return Weighing{.animalId = row.text(0),
                    .date = row.text(1),
                    .time = validate::rpa(row.text(2)),
                    .weight = row.text(3),
                    .pregnant = mysystem::CBool(validate::rpa(row.text(4))),
                    .notes = validate::rpa(row.text(5))};
}

QStringList problems(const Weighing& weighing, const std::optional<QStringList>& typedWeight, bool timeStoredEmpty)
{
    QStringList found;
    if (weighing.animalId.isEmpty()) found << gl("Please select a name to add this weight to");
    // An empty list in `typedWeight` means the window found the weight good, so no line is added;
    // only nullopt brings in the check made here.
    found << typedWeight.value_or(weightProblems(weighing.weight));
    // A date the window could not read reaches here empty.
    if (!mysystem::IsDate(weighing.date)) found << gl("Please enter the weight date in a date format");
    // Lines found so far are still returned; just the time checks are skipped.
    if (timeStoredEmpty && weighing.time.isEmpty()) return found;
    // A time of hour 24 is told its hours; its format only when too short.
    const bool hour24 = weighing.time.left(2) == QLatin1String("24");
    if (hour24) found << gl("Weight time hours must be 0 to 23");
    // For example "24:10" gets the hours line alone, "24" gets both lines because it is shorter
    // than four characters, and "1:2" or an empty time gets this one alone.
    if (weighing.time.size() < 4 || (!hour24 && !typedTime::isTime(weighing.time)))
        found << gl("Please enter time in valid time format eg 1:23pm, 13:23, 13.23");
    return found;
}

Outcome addWeighing(db::Connection& connection, const User& user, const Weighing& weighing)
{
    return asOneAction(connection, user, [&]() -> std::optional<Written> {
        if (!connection.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight, pregnant, "
                                            "notes) VALUES (?, ?, ?, ?, ?, ?)"),
                             values(weighing)))
            return std::nullopt;
        // The new id is taken right after the INSERT, before the refresh of the weight fields runs
        // further statements.
        return Written{rowWrite::written(connection.lastInsertId()), {weighing.animalId}};
    });
}

Outcome updateWeighing(db::Connection& connection, const User& user, const QString& id, const Weighing& weighing)
{
    return asOneAction(connection, user, [&]() -> std::optional<Written> {
        std::optional<QString> before;
        // The former animal must be read before the UPDATE overwrites nameId; afterwards nothing
        // here could tell whose field is out of date.
        if (!animalOf(connection, id, before)) return std::nullopt;
        if (!before) return Written{noSuchRow(id), {}};
        if (!connection.exec(QStringLiteral("UPDATE weights SET nameId = ?, weightDate = ?, weightTime = ?, "
                                            "weight = ?, pregnant = ?, notes = ? WHERE id = ?"),
                             values(weighing) << id))
            return std::nullopt;
        QStringList animals{weighing.animalId};
        // A weighing moved from animal A to animal B refreshes B and then A; one that stays with
        // its animal refreshes that one once.
        if (*before != weighing.animalId) animals << *before;
        return Written{rowWrite::written(), animals};
    });
}

Outcome deleteWeighing(db::Connection& connection, const User& user, const QString& id)
{
    return asOneAction(connection, user, [&]() -> std::optional<Written> {
        std::optional<QString> animal;
        // Once the row is deleted its animal could no longer be looked up, so this comes first.
        if (!animalOf(connection, id, animal)) return std::nullopt;
        if (!animal) return Written{noSuchRow(id), {}};
        if (!connection.exec(QStringLiteral("DELETE FROM weights WHERE id = ?"), {id})) return std::nullopt;
        return Written{rowWrite::written(), {*animal}};
    });
}

} // namespace weighings
