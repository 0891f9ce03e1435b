#include "data/records/traderecords.h"

#include "base/language.h"
#include "base/money.h"
#include "base/numberkinds.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/animals/salepurchase.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace traderecords {

namespace {

using rowWrite::Outcome;

using language::gl;

// A date field that holds something the reader cannot take for a date.
bool badDate(const QString& typed)
{
    return !typed.isEmpty() && !mysystem::IsDate(typed);
}

// A price or deposit is an amount from 0; none typed passes.
bool badAmount(const QString& typed)
{
    return !typed.isEmpty() && !numberKinds::holds(numberKinds::Kind::Money, typed);
}

QString missingName(const QString& animalWord, const char* deed)
{
    return gl("Please enter the name of the") + QLatin1Char(' ') + animalWord + QLatin1Char(' ') + gl(deed)
           + QLatin1Char('.');
}

QString sqlDate(const QString& typed)
{
    return mysystem::convDisplayDateToSql(typed);
}

// Each step of a write: none while it goes well, else the failure with the
// database's words, read before the rollback replaces them.
using Step = std::optional<Outcome>;

Step run(db::Connection& connection, const QString& sql, const QVariantList& values)
{
    if (connection.exec(sql, values)) return std::nullopt;
    return rowWrite::failed(connection);
}

// The contact a new trade's note goes to: the chosen one while it exists,
// else the first of that name. Its id and notes in display form.
struct NoteTarget {
    qint64 id = 0;
    QString notes;
};

std::optional<NoteTarget> firstContact(db::Connection& connection, const QString& sql, const QVariant& value,
                                       bool& failed)
{
    db::Statement row = connection.prepare(sql);
    if (!row.isValid() || !row.bind(1, value)) {
        failed = true;
        return std::nullopt;
    }
    const db::Statement::Step step = row.step();
    if (step == db::Statement::Step::Error) failed = true;
    if (step != db::Statement::Step::Row) return std::nullopt;
    return NoteTarget{row.integer(0), validate::rpa(row.text(1))};
}

Step addNote(db::Connection& connection, const Party& party, const std::function<QString(const QString&)>& note)
{
    bool failed = false;
    std::optional<NoteTarget> target;
    if (!party.id.trimmed().isEmpty())
        target = firstContact(connection, QStringLiteral("SELECT id, notes FROM contacts WHERE id = ?"),
                              party.id.trimmed(), failed);
    if (!target && !failed)
        target = firstContact(connection,
                              QStringLiteral("SELECT id, notes FROM contacts WHERE name = ? ORDER BY id LIMIT 1"),
                              validate::rma(party.name), failed);
    if (failed) return rowWrite::failed(connection);
    if (!target) return std::nullopt; // nobody of that name to tell
    return run(connection, QStringLiteral("UPDATE contacts SET notes = ? WHERE id = ?"),
               {validate::rma(note(target->notes)), target->id});
}

Step finance(db::Connection& connection, dataConnect::FinanceWrite written)
{
    if (written == dataConnect::FinanceWrite::Failed) return rowWrite::failed(connection);
    return std::nullopt;
}

QString shownPrice(const QString& stored, const QString& moneyPattern)
{
    return Money::read(stored).shown(moneyPattern);
}

// The first row of the animal in the table, the one an update rewrites.
const char* const firstOfAnimal = "(SELECT id FROM %1 WHERE nameId = ? ORDER BY id LIMIT 1)";

// The animal's own marks and sale date follow the sale she has.
Step markSale(db::Connection& connection, const Sale& sale)
{
    const bool sold = paidInFull(sale);
    return run(connection, QStringLiteral("UPDATE tree SET Sold = ?, forSale = ?, DateSold = ? WHERE id = ?"),
               {sold ? QStringLiteral("True") : QStringLiteral("False"),
                sold ? QStringLiteral("False") : QStringLiteral("True"), sqlDate(sale.dateSold), sale.animalId});
}

// A row's animal as stored; empty when the row is gone. A failed look-up sets `failed`.
QString animalOfRow(db::Connection& connection, const char* table, const QString& rowId, bool& failed)
{
    db::Statement row = connection.prepare(QStringLiteral("SELECT nameId FROM %1 WHERE id = ?").arg(QLatin1String(table)));
    if (!row.isValid() || !row.bind(1, rowId)) {
        failed = true;
        return QString();
    }
    const db::Statement::Step step = row.step();
    failed = step == db::Statement::Step::Error;
    return step == db::Statement::Step::Row ? row.text(0) : QString();
}

// Deletes the row and, for the animal it named, runs `treeUpdate` (bound to its id).
Outcome deleteRow(db::Connection& connection, const User& user, const char* table, const QString& rowId, const QString& treeUpdate)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        bool failed = false;
        const QString animal = animalOfRow(connection, table, rowId, failed);
        if (failed) return rowWrite::failed(connection);
        if (Step fault = run(connection, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(QLatin1String(table)),
                             {rowId}))
            return fault;
        if (!animal.isEmpty())
            if (Step fault = run(connection, treeUpdate, {animal})) return fault;
        return rowWrite::written();
    });
}

// The one row of `sql` (bound to the id), or none after writing a refusal
// to the error log under `source`.
template <typename Form>
std::optional<Form> readRow(db::Connection& connection, const QString& sql, const QString& id, const char* source,
                            const std::function<Form(const db::Statement&)>& form)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement row = connection.prepare(sql);
    const db::Statement::Step step = row.isValid() && row.bind(1, id) ? row.step() : db::Statement::Step::Error;
    if (step == db::Statement::Step::Error) Error::writeErrorLog(QString::fromLatin1(source), connection.lastError());
    if (step != db::Statement::Step::Row) return std::nullopt;
    return form(row);
}

} // namespace

std::optional<Purchase> readPurchase(db::Connection& connection, const QString& id)
{
    return readRow<Purchase>(
        connection, QStringLiteral("SELECT nameId, DatePurchased, Price, purchasedFrom, Notes FROM purchases WHERE id = ?"),
        id, "traderecords.readPurchase", [](const db::Statement& row) {
            return Purchase{.animalId = row.text(0),
                            .date = row.text(1),
                            .price = row.text(2),
                            .seller = {.id = QString(), .name = validate::rpa(row.text(3))},
                            .notes = validate::rpa(row.text(4))};
        });
}

std::optional<Sale> readSale(db::Connection& connection, const QString& id)
{
    return readRow<Sale>(connection,
                         QStringLiteral("SELECT nameId, DateForSale, DateSold, Collected, Price, Deposit, SoldTo, Notes "
                                        "FROM soldstock WHERE id = ?"),
                         id, "traderecords.readSale", [](const db::Statement& row) {
                             return Sale{.animalId = row.text(0),
                                         .dateForSale = row.text(1),
                                         .dateSold = row.text(2),
                                         .dateCollected = validate::rpa(row.text(3)),
                                         .price = row.text(4),
                                         .deposit = validate::rpa(row.text(5)),
                                         .buyer = {.id = QString(), .name = validate::rpa(row.text(6))},
                                         .notes = validate::rpa(row.text(7))};
                         });
}

bool hasPurchase(db::Connection& connection, const QString& animalId)
{
    return dataConnect::checkForIdRecord(connection, QStringLiteral("purchases"), animalId);
}

bool hasSale(db::Connection& connection, const QString& animalId)
{
    return dataConnect::checkForIdRecord(connection, QStringLiteral("soldstock"), animalId);
}

std::optional<QString> purchaseOf(db::Connection& connection, const QString& animalId)
{
    return readRow<QString>(connection, QStringLiteral("SELECT id FROM purchases WHERE nameId = ? ORDER BY id LIMIT 1"),
                            animalId, "traderecords.purchaseOf", [](const db::Statement& row) { return row.text(0); });
}

std::optional<QString> saleOf(db::Connection& connection, const QString& animalId)
{
    return readRow<QString>(connection, QStringLiteral("SELECT id FROM soldstock WHERE nameId = ? ORDER BY id LIMIT 1"),
                            animalId, "traderecords.saleOf", [](const db::Statement& row) { return row.text(0); });
}

bool paidInFull(const Sale& sale)
{
    return !sqlDate(sale.dateSold).isEmpty();
}

QString problems(const Purchase& purchase, const QString& animalWord)
{
    QString text;
    if (purchase.animalName.isEmpty()) text += missingName(animalWord, "you have purchased") + QLatin1Char('\n');
    if (badDate(purchase.date))
        text += gl("Please enter the date purchased in the same date format as your Operating System Settings.")
                + QLatin1Char('\n') + gl("Use yyyy-mm-dd if your local date format causes errors.")
                + QLatin1Char('\n');
    if (badAmount(purchase.price)) text += gl("Please enter the price as a numeric value.");
    return text;
}

QString problems(const Sale& sale, const QString& animalWord)
{
    QStringList lines;
    if (sale.animalName.isEmpty()) lines << missingName(animalWord, "you have sold");
    const struct {
        const QString& typed;
        const char* message;
    } dates[] = {
        {sale.dateForSale,
         "Please enter the date available for sale in the same date format as your Operating System Settings."},
        {sale.dateSold, "Please enter the date paid in full in the same date format as your Operating System Settings."},
        {sale.dateCollected,
         "Please enter the date collected in the same date format as your Operating System Settings."},
    };
    for (const auto& date : dates)
        if (badDate(date.typed)) lines << gl(date.message);
    if (badAmount(sale.price)) lines << gl("Please enter the price as a numeric value");
    if (badAmount(sale.deposit)) lines << gl("Please enter the deposit amount as a numeric value");
    QString text;
    for (const QString& line : lines) text += line + QLatin1Char('\n');
    return text;
}

QString storedPrice(const QString& typed)
{
    return Money::read(typed).plainText();
}

QString contactNote(const QString& oldNotes, const QString& date, const char* verb, const QString& animal,
                    const QString& priceShown, const QString& notes)
{
    return oldNotes + QLatin1Char('\n') + date + QLatin1String(verb) + animal + QLatin1Char(' ') + priceShown
           + QLatin1Char('\n') + notes;
}

// ---- purchases ----

Outcome insertPurchase(db::Connection& connection, const User& user, const Purchase& purchase, const QString& moneyPattern)
{
    const QString price = storedPrice(purchase.price);
    const QString date = sqlDate(purchase.date);
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (Step fault = run(connection,
                             QStringLiteral("INSERT INTO purchases (nameId, purchasedFrom, Notes, DatePurchased, Price) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {purchase.animalId, validate::rma(purchase.seller.name), validate::rma(purchase.notes),
                              date, price}))
            return fault;
        const qint64 id = connection.lastInsertId();
        // The finance rows live on the program's database: the one written here.
        if (!purchase.price.isEmpty())
            if (Step fault = finance(connection, dataConnect::keepPurchaseFinance(connection, user, purchase.animalId, date, price)))
                return fault;
        if (Step fault = addNote(connection, purchase.seller, [&](const QString& old) {
                return contactNote(old, purchase.date, " - sold ", purchase.animalName,
                                   shownPrice(price, moneyPattern), purchase.notes);
            }))
            return fault;
        return rowWrite::written(id);
    });
}

Outcome updatePurchase(db::Connection& connection, const User& user, const Purchase& purchase)
{
    const QString date = sqlDate(purchase.date);
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (Step fault = run(connection,
                             QStringLiteral("UPDATE purchases SET nameId = ?, DatePurchased = ?, purchasedFrom = ?, "
                                            "Notes = ?, Price = ? WHERE id = ")
                                 + QString::fromLatin1(firstOfAnimal).arg(QStringLiteral("purchases")),
                             {purchase.animalId, date, validate::rma(purchase.seller.name),
                              validate::rma(purchase.notes), storedPrice(purchase.price), purchase.animalId}))
            return fault;
        if (Step fault =
                finance(connection, dataConnect::keepPurchaseFinance(connection, user, purchase.animalId, date, purchase.price)))
            return fault;
        return rowWrite::written();
    });
}

Outcome deletePurchase(db::Connection& connection, const User& user, const QString& rowId)
{
    return deleteRow(connection, user, "purchases", rowId, QStringLiteral("UPDATE tree SET DateBought = '' WHERE id = ?"));
}

// ---- sales ----

Outcome insertSale(db::Connection& connection, const User& user, const Sale& sale, const QString& moneyPattern)
{
    const QString price = storedPrice(sale.price);
    const QString dateSold = sqlDate(sale.dateSold);
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (Step fault = run(connection,
                             QStringLiteral("INSERT INTO soldstock (nameId, SoldTo, DateForSale, DateSold, Collected, "
                                            "Notes, Price, Deposit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {sale.animalId, validate::rma(sale.buyer.name), sqlDate(sale.dateForSale), dateSold,
                              sqlDate(sale.dateCollected), validate::rma(sale.notes), price,
                              storedPrice(sale.deposit)}))
            return fault;
        const qint64 id = connection.lastInsertId();
        if (Step fault = markSale(connection, sale)) return fault;
        if (!paidInFull(sale)) return rowWrite::written(id);
        if (!sale.price.isEmpty())
            if (Step fault = finance(connection, dataConnect::keepSaleFinance(connection, user, sale.animalId, dateSold, price)))
                return fault;
        if (Step fault = addNote(connection, sale.buyer, [&](const QString& old) {
                return contactNote(old, sale.dateSold, " - purchased ", sale.animalName,
                                   shownPrice(price, moneyPattern), sale.notes);
            }))
            return fault;
        return rowWrite::written(id);
    });
}

Outcome updateSale(db::Connection& connection, const User& user, const Sale& sale)
{
    const QString dateSold = sqlDate(sale.dateSold);
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (Step fault = run(connection,
                             QStringLiteral("UPDATE soldstock SET nameId = ?, DateSold = ?, DateForSale = ?, "
                                            "SoldTo = ?, Notes = ?, Price = ?, Deposit = ?, Collected = ? WHERE id = ")
                                 + QString::fromLatin1(firstOfAnimal).arg(QStringLiteral("soldstock")),
                             {sale.animalId, dateSold, sqlDate(sale.dateForSale), validate::rma(sale.buyer.name),
                              validate::rma(sale.notes), sale.price, sale.deposit, sqlDate(sale.dateCollected),
                              sale.animalId}))
            return fault;
        if (Step fault = markSale(connection, sale)) return fault;
        if (paidInFull(sale))
            if (Step fault = finance(connection, dataConnect::keepSaleFinance(connection, user, sale.animalId, dateSold, sale.price)))
                return fault;
        return rowWrite::written();
    });
}

Outcome deleteSale(db::Connection& connection, const User& user, const QString& rowId)
{
    return deleteRow(connection, user, "soldstock", rowId,
                     QStringLiteral("UPDATE tree SET Sold = '', DateSold = '' WHERE id = ?"));
}

} // namespace traderecords
