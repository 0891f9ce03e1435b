#include "data/records/heatcycles.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/animals/lookups.h"
#include "data/records/parentlink.h"

#include <QDate>

#include <sqlite3.h>

namespace heatCycles {

namespace {

QVariantList values(const Cycle& cycle)
{
    QVariantList bound{cycle.femaleId};
    for (const QString& date : cycle.startDates) bound << date;
    return bound;
}

Outcome noSuchRow(const QString& id)
{
    return {Result::NoSuchRow, 0, QStringLiteral("no heat cycle has the id ") + id};
}

// What each stage's date must be, in stage order.
constexpr const char* stageProblems[stageCount] = {
    "Please enter a valid date for the start of the Proestrus stage",
    "Please enter a valid date for the start of the Estrus stage",
    "Please enter a valid date for the start of the Diestrus stage",
    "Please enter a valid date for the start of the Anestrus stage",
};

// "yyyy-mm-dd" of a real day, as the window hands over a date it showed.
bool isStoredDate(const QString& date)
{
    return date.size() == 10 && QDate::fromString(date, Qt::ISODate).isValid();
}

} // namespace

std::optional<userAnswers::YesNoQuestion> sexQuestion(db::Connection& connection, const User& settings,
                                                      const QString& femaleId)
{
    if (femaleId.isEmpty()) return std::nullopt;
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(connection, femaleId);
    if (parentLink::fitsAs(settings, animal.sex) != parentLink::Parent::Father) return std::nullopt;
    const QString text = animal.titleName() + QLatin1Char(' ')
                         + language::gl(QStringLiteral("is recorded as male. Store a heat cycle for him?"));
    return userAnswers::YesNoQuestion{text.trimmed(), language::gl(QStringLiteral("Heat Cycle"))};
}

std::optional<Cycle> read(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement row = connection.prepare(
        QStringLiteral("SELECT nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate FROM heat WHERE id = ?"));
    const db::Statement::Step step =
        row.isValid() && row.bind(1, id) ? row.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("heatCycles.read"), connection.lastError());
    if (step != db::Statement::Step::Row) return std::nullopt;
    Cycle cycle{.femaleId = row.text(0), .startDates = {}};
    for (int stage = 0; stage < stageCount; ++stage)
        cycle.startDates[static_cast<size_t>(stage)] = validate::rpa(row.text(stage + 1));
    return cycle;
}

QStringList problems(const Cycle& cycle)
{
    QStringList found;
    if (cycle.femaleId.isEmpty()) found << language::gl(QStringLiteral("Please select a name to add this heat cycle to"));
    for (int stage = 0; stage < stageCount; ++stage)
        if (!isStoredDate(cycle.startDates[static_cast<size_t>(stage)]))
            found << language::gl(QString::fromLatin1(stageProblems[stage]));
    return found;
}

Outcome insertCycle(db::Connection& connection, const User& user, const Cycle& cycle)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, "
                                            "anestrusDate) VALUES (?, ?, ?, ?, ?)"),
                             values(cycle)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateCycle(db::Connection& connection, const User& user, const QString& id, const Cycle& cycle)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("heat"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE heat SET nameId = ?, proestrusDate = ?, estrusDate = ?, "
                                            "diestrusDate = ?, anestrusDate = ? WHERE id = ?"),
                             values(cycle) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

Outcome deleteCycle(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM heat WHERE id = ?"), {id})) return std::nullopt;
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

} // namespace heatCycles
