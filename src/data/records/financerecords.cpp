#include "data/records/financerecords.h"

#include "base/language.h"
#include "base/numberkinds.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/rowread.h"
#include "data/animals/salepurchase.h"

#include <sqlite3.h>

#include <optional>

namespace financeRecords {

namespace {

using language::gl;

QString storedAnimal(const TypedRecord& record)
{
    return record.namesAnimal ? record.animalId : QString();
}

enum class CarryOver { None, Sale, Purchase };

CarryOver carryOverOf(const TypedRecord& record)
{
    if (storedAnimal(record).isEmpty()) return CarryOver::None;
    const QString category = validate::rma(record.category);
    if (category.compare(QLatin1String("Sales"), Qt::CaseInsensitive) == 0) return CarryOver::Sale;
    if (category.compare(QLatin1String("Initial Purchase"), Qt::CaseInsensitive) == 0) return CarryOver::Purchase;
    return CarryOver::None;
}

// The animal's sale or purchase record takes the finance record's date and
// amount; it writes on `connection`, inside this action.
bool carryOver(db::Connection& connection, const User& user, const TypedRecord& record, const QString& sqlDate)
{
    switch (carryOverOf(record)) {
    case CarryOver::Sale:
        return dataConnect::addSoldRecord(connection, user, true, sqlDate, record.animalId, record.amount, false);
    case CarryOver::Purchase:
        return dataConnect::addPurchaseRecord(connection, user, true, sqlDate, record.animalId, record.amount, false);
    case CarryOver::None:
        break;
    }
    return true;
}

// The amount as its check read it: blanks around it are no part of it.
QString storedAmount(const TypedRecord& record)
{
    return numberKinds::storedForm(numberKinds::Kind::Money, record.amount);
}

Outcome noSuchRow(const QString& id)
{
    return {Result::NoSuchRow, 0, QStringLiteral("no finance record has the id ") + id};
}

} // namespace

std::optional<StoredRecord> read(db::Connection& connection, const QString& id)
{
    // The animal is the one its id text names under SQLite's comparison, as a
    // look-up of that id finds it.
    const std::optional<db::Statement> found = rowRead::byId(
        connection,
        QStringLiteral("SELECT e.nameId, e.expense_date, e.details, e.category, e.expense, e.income, t.prefix, t.name "
                       "FROM expenditure e LEFT JOIN tree t ON t.id = e.nameId WHERE e.id = ?"),
        id, QStringLiteral("financeRecords.read"));
    if (!found) return std::nullopt;
    const auto text = [&row = *found](int column) { return validate::rpa(row.text(column)); };
    StoredRecord record{.animalId = text(0),
                        .date = text(1),
                        .details = text(2),
                        .category = text(3),
                        .expense = text(4),
                        .income = text(5)};
    if (!record.animalId.isEmpty()) {
        const QString prefix = text(6);
        record.animalName = prefix.isEmpty() ? text(7) : text(7) + QStringLiteral(" (") + prefix + QLatin1Char(')');
    }
    return record;
}

QString withoutDollar(const QString& amount)
{
    QString shown = amount;
    const qsizetype dollar = shown.indexOf(QLatin1Char('$'));
    if (dollar >= 0) shown.remove(dollar, 1);
    return shown;
}

QString problems(const TypedRecord& record)
{
    QString found;
    const auto add = [&found](const char* sentence) { mysystem::appendSentence(found, gl(sentence)); };
    if (record.namesAnimal && record.animalName.isEmpty()) add("Please choose a name from the list.");
    if (!mysystem::IsDate(record.date)) add("Please enter the expense date in a valid format.");
    if (record.details.isEmpty()) add("Please enter an expense description.");
    if (record.category.isEmpty()) add("Please enter an expense category eg. 'Feed'");
    // The Income/Expense choice says which way the amount goes: no sign.
    if (!numberKinds::holds(numberKinds::Kind::Money, record.amount)) add("Please enter an amount in a numerical format.");
    return found;
}

Outcome addRecord(db::Connection& connection, const User& user, const TypedRecord& record)
{
    const QString amountColumn = record.income ? QStringLiteral("income") : QStringLiteral("expense");
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO expenditure (nameId, expense_date, details, category, %1) "
                                            "VALUES (?, ?, ?, ?, ?)")
                                 .arg(amountColumn),
                             {storedAnimal(record), mysystem::convDisplayDateToSql(record.date),
                              validate::rma(record.details), validate::rma(record.category), storedAmount(record)}))
            return std::nullopt;
        return rowWrite::written(connection.lastInsertId());
    });
}

Outcome updateRecord(db::Connection& connection, const User& user, const QString& id, const TypedRecord& record)
{
    const QString sqlDate = mysystem::convDisplayDateToSql(record.date);
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("expenditure"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE expenditure SET nameId = ?, expense_date = ?, category = ?, "
                                            "details = ?, income = ?, expense = ? WHERE id = ?"),
                             {storedAnimal(record), sqlDate, validate::rma(record.category),
                              validate::rma(record.details), record.income ? storedAmount(record) : QString(),
                              record.income ? QString() : storedAmount(record), id}))
            return std::nullopt;
        // Not written: the transaction rolls the finance row back with it.
        if (!carryOver(connection, user, record, sqlDate))
            return Outcome{Result::Failed, 0, QStringLiteral("the animal's sale or purchase record was not written")};
        return rowWrite::written();
    });
}

Outcome deleteRecord(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM expenditure WHERE id = ?"), {id})) return std::nullopt;
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

} // namespace financeRecords
