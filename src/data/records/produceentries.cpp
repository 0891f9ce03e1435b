#include "data/records/produceentries.h"

#include "base/language.h"
#include "base/numberkinds.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <sqlite3.h>

#include <optional>

using language::gl;

namespace produceEntries {

namespace {

QVariantList storedValues(const TypedEntry& entry)
{
    return {entry.animalId, mysystem::convDisplayDateToSql(entry.date), validate::rma(entry.product),
            numberKinds::storedForm(numberKinds::Kind::Money, entry.amount),
            validate::rma(entry.notes)};
}

} // namespace

QString problems(const TypedEntry& entry, const QString& animalWord)
{
    const QChar lineEnd = QLatin1Char('\n');
    QString found;
    if (entry.animalName.isEmpty())
        found += gl("Please enter the name of the") + QLatin1Char(' ') + animalWord + QLatin1Char('.') + lineEnd;
    if (!numberKinds::holds(numberKinds::Kind::Money, entry.amount)) found += QStringLiteral("Please enter the amount as a number") + lineEnd;
    if (!mysystem::IsDate(entry.date)) found += QStringLiteral("Please enter the produce date in a date format") + lineEnd;
    return found;
}

std::optional<TypedEntry> read(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement row =
        connection.prepare(QStringLiteral("SELECT nameId, produceDate, product, amount, notes FROM produce WHERE id = ?"));
    const db::Statement::Step step = row.isValid() && row.bind(1, id) ? row.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("produceEntries.read"), connection.lastError());
    if (step != db::Statement::Step::Row) return std::nullopt;
    return TypedEntry{.animalId = row.text(0),
                      .date = row.text(1),
                      .product = validate::rpa(row.text(2)),
                      .amount = validate::rpa(row.text(3)),
                      .notes = validate::rpa(row.text(4))};
}

Outcome addEntry(db::Connection& connection, const User& user, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO produce (nameId, produceDate, product, amount, notes) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             storedValues(entry)))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("produce"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no produce entry has the id ") + id};
        if (!connection.exec(QStringLiteral("UPDATE produce SET nameId = ?, produceDate = ?, product = ?, amount = ?, "
                                            "notes = ? WHERE id = ?"),
                             storedValues(entry) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM produce WHERE id = ?"), {id})) return std::nullopt;
        return rowWrite::written();
    });
}

} // namespace produceEntries

namespace products {

QString problems(const QString& name, const QString& measure)
{
    QString found;
    if (name.isEmpty()) found += gl("Please enter the name of the product") + QLatin1Char('\n');
    if (measure.isEmpty()) found += gl("Please enter the unit of measure") + QLatin1Char('\n');
    return found;
}

rowWrite::Outcome addProduct(db::Connection& connection, const User& user, const QString& name, const QString& measure)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES (?, ?)"),
                             {validate::rma(name), validate::rma(measure)}))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

bool isDefined(db::Connection& connection, const QString& name)
{
    db::Statement rows = connection.prepare(QStringLiteral("SELECT 1 FROM productInfo WHERE productName = ? LIMIT 1"));
    if (!rows.isValid() || !rows.bind(1, validate::rma(name))) return true;
    return rows.step() != db::Statement::Step::Done;
}

Removal removeProduct(db::Connection& connection, const User& user, const QString& name)
{
    Removal removal;
    int removed = 0;
    const rowWrite::Outcome outcome = rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM productInfo WHERE productName = ?"), {validate::rma(name)}))
            return std::nullopt;
        removed = sqlite3_changes(connection.handle());
        return rowWrite::written();
    });
    removal.ok = outcome.written();
    removal.removed = removal.ok ? removed : 0;
    removal.error = outcome.error;
    return removal;
}

} // namespace products
