#include "data/animals/salepurchase.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"
#include "data/db/user.h"

namespace dataConnect {

namespace {

// What differs between the sale and the purchase side.
struct Side {
    const char* table;
    const char* dateColumn;
    const char* recordError;
    const char* category;
    const char* details;
    const char* moneyColumn;  // the finance column that takes the price
};

const Side sale{.table = "soldstock",
                .dateColumn = "DateSold",
                .recordError = "An error has occurred making a sold record",
                .category = "Sales",
                .details = "Sale of ",
                .moneyColumn = "income"};
const Side purchase{.table = "purchases",
                    .dateColumn = "DatePurchased",
                    .recordError = "An error has occurred making a purchase record",
                    .category = "Initial Purchase",
                    .details = "Purchase of ",
                    .moneyColumn = "expense"};

QString word(const char* text) { return QString::fromLatin1(text); }

using Outcome = FinanceWrite;

// The tables named here are the program's own.
bool deleteWhere(db::Connection& connection, const QString& table, const sql::Condition& condition)
{
    return connection.isOpen()
           && connection.exec(QStringLiteral("DELETE FROM %1").arg(table) + condition.where(), condition.values());
}

bool hasRecordOf(db::Connection& connection, const QString& table, const QString& id)
{
    return !id.isEmpty() && connection.isOpen()
           && GetRecordset(connection, QStringLiteral("SELECT 1 FROM %1 WHERE nameId = ? LIMIT 1").arg(table), {id});
}

// The animal's records of this side and their finance rows.
bool deleteRecords(db::Connection& connection, const Side& side, const QString& id)
{
    return deleteWhere(connection, word(side.table), sql::Condition::equals("nameId", id))
           && deleteWhere(connection, QStringLiteral("expenditure"),
                          sql::Condition::equals("nameId", id)
                              .and_(sql::Condition::equals("category", word(side.category))));
}

bool addRecord(db::Connection& connection, const User& user, const Side& side, bool present, const QString& date, const QString& id,
               const QString& price, bool deleteMark, bool noAutoSave = false)
{
    const QString sqlDate = present ? mysystem::convDisplayDateToSql(date) : QString();
    const QString money = present && !price.isEmpty() ? mysystem::moneyFormat(price) : QString();
    const QString table = word(side.table);

    if (!present) return !deleteMark || deleteRecords(connection, side, id);

    if (hasRecordOf(connection, table, id)) {
        const auto rs = GetRecordset(connection, QStringLiteral("SELECT * FROM %1 WHERE nameId = ?").arg(table), {id});
        if (!rs || !rs->edit()) return false;
        rs->setValue(QStringLiteral("nameId"), id);
        rs->setValue(word(side.dateColumn), sqlDate);
        rs->setValue(QStringLiteral("Price"), money);
        return UpdateEdits(connection, user, rs.get(), noAutoSave);
    }

    // A new row names the animal and its parents, as every other row of the
    // table does.
    const AnimalSummary animal = readAnimal(connection, id);
    RowRecord record;
    record.setValue(QStringLiteral("nameId"), id);
    record.setValue(QStringLiteral("Offspring"), animal.storedName);
    record.setValue(QStringLiteral("motherId"), animal.motherId);
    record.setValue(QStringLiteral("fatherId"), animal.fatherId);
    record.setValue(word(side.dateColumn), sqlDate);
    record.setValue(QStringLiteral("Price"), money);
    if (connection.isOpen() && saveToFile(connection, user, record, table, noAutoSave)) return true;
    messages::msgBox(language::gl(word(side.recordError)));
    return false;
}

Outcome addToFinance(db::Connection& connection, const User& user, const Side& side, const QString& id, const QString& date,
                     const QString& price, bool noAutoSave = false)
{
    const QString category = word(side.category);
    const QString details = word(side.details) + getName(connection, id, QStringLiteral("titleName"));
    const QString money = mysystem::moneyFormat(price);

    const auto rs =
        GetRecordset(connection, QStringLiteral("SELECT * FROM expenditure WHERE nameId = ? AND category = ?"),
                     {id, category});
    if (!rs) {
        if (mysystem::makeNumeric(price) == 0) return Outcome::NothingToWrite;
        RowRecord record;
        record.setValue(QStringLiteral("nameId"), id);
        record.setValue(QStringLiteral("expense_date"), date);
        record.setValue(QStringLiteral("details"), details);
        record.setValue(QStringLiteral("category"), category);
        record.setValue(word(side.moneyColumn), money);
        return connection.isOpen() && saveToFile(connection, user, record, QStringLiteral("expenditure"), noAutoSave)
                   ? Outcome::Written
                   : Outcome::Failed;
    }

    // The first row is rewritten from the record, whatever the price.
    const bool written = rs->edit() && rs->setValue(QStringLiteral("expense_date"), date)
                         && rs->setValue(QStringLiteral("details"), details)
                         && rs->setValue(QStringLiteral("category"), category)
                         && rs->setValue(word(side.moneyColumn), money) && UpdateEdits(connection, user, rs.get(), noAutoSave);
    if (written) return Outcome::Written;
    messages::msgBox(QStringLiteral("Unable to update Finance record"));
    return Outcome::Failed;
}

bool copyToFinance(db::Connection& connection, const User& user, const Side& side)
{
    if (!connection.isOpen()) return false;
    const QString dateColumn = word(side.dateColumn);
    const auto rs =
        GetRecordset(connection, QStringLiteral("SELECT nameId, %1, Price FROM %2").arg(dateColumn, word(side.table)));
    if (!rs) return true;
    // One transaction for the whole run; a failing row ends it, and the rows
    // before it are kept.
    db::Transaction transaction(connection);
    for (; !rs->eof(); rs->moveNext()) {
        const Outcome outcome = addToFinance(connection, user, side, GetFieldString(rs.get(), QStringLiteral("nameId"), true),
                                             GetFieldString(rs.get(), dateColumn, true),
                                             GetFieldString(rs.get(), QStringLiteral("Price"), true));
        if (outcome == Outcome::Failed) break;
    }
    if (transaction.commit()) return true;
    messages::msgBox(QStringLiteral("Unable to update Finance record - ") + connection.lastError());
    return false;
}

// A column of the animal's first sale or purchase record.
QString firstRecordValue(db::Connection& connection, const char* table, const char* column, const QString& id,
                         bool raw)
{
    const QString name = word(column);
    const auto rs =
        GetRecordset(connection, QStringLiteral("SELECT %1 FROM %2 WHERE nameId = ?").arg(name, word(table)), {id});
    return GetFieldString(rs.get(), name, raw);
}

bool saveTrade(db::Connection& connection, const User& user, const Side& side, const QString& id, const TradeEntry& entry)
{
    if (!addRecord(connection, user, side, entry.ticked, entry.date, id, entry.price, entry.deleteMark)) return false;
    if (!entry.ticked) return true;
    return addToFinance(connection, user, side, id, mysystem::convDisplayDateToSql(entry.date), entry.price)
           != Outcome::Failed;
}

}  // namespace

bool addSoldRecord(db::Connection& connection, const User& user, bool sold, const QString& date, const QString& id, const QString& price,
                   bool deleteMark)
{
    return addRecord(connection, user, sale, sold, date, id, price, deleteMark);
}

bool addSoldRecord(db::Connection& connection, const User& user, bool sold, const QString& date, const QString& id, const QString& price,
                   bool deleteMark, bool noAutoSave)
{
    return addRecord(connection, user, sale, sold, date, id, price, deleteMark, noAutoSave);
}

bool addPurchaseRecord(db::Connection& connection, const User& user, bool purchased, const QString& date, const QString& id,
                       const QString& price, bool deleteMark)
{
    return addRecord(connection, user, purchase, purchased, date, id, price, deleteMark);
}

bool saveSale(db::Connection& connection, const User& user, const QString& id, const TradeEntry& entry)
{
    return saveTrade(connection, user, sale, id, entry);
}

bool savePurchase(db::Connection& connection, const User& user, const QString& id, const TradeEntry& entry)
{
    return saveTrade(connection, user, purchase, id, entry);
}

bool addSaleToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date, const QString& price)
{
    return addToFinance(connection, user, sale, id, date, price) == Outcome::Written;
}

bool addSaleToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date, const QString& price,
                      bool noAutoSave)
{
    return addToFinance(connection, user, sale, id, date, price, noAutoSave) == Outcome::Written;
}

bool addPurchaseToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date, const QString& price)
{
    return addToFinance(connection, user, purchase, id, date, price) == Outcome::Written;
}

FinanceWrite keepSaleFinance(db::Connection& connection, const User& user, const QString& id, const QString& date, const QString& price)
{
    return addToFinance(connection, user, sale, id, date, price);
}

FinanceWrite keepSaleFinance(db::Connection& connection, const User& user, const QString& id, const QString& date, const QString& price,
                             bool noAutoSave)
{
    return addToFinance(connection, user, sale, id, date, price, noAutoSave);
}

FinanceWrite keepPurchaseFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                 const QString& price)
{
    return addToFinance(connection, user, purchase, id, date, price);
}

bool copySalestoFinance(db::Connection& connection, const User& user) { return copyToFinance(connection, user, sale); }

bool copyPurchasesToFinance(db::Connection& connection, const User& user) { return copyToFinance(connection, user, purchase); }

QString getSoldPrice(db::Connection& connection, const QString& id)
{
    return firstRecordValue(connection, "soldstock", "Price", id, true);
}

QString getSoldDate(db::Connection& connection, const QString& id)
{
    return firstRecordValue(connection, "soldstock", "DateSold", id, true);
}

QString getPurchaseDate(db::Connection& connection, const QString& id)
{
    return firstRecordValue(connection, "purchases", "DatePurchased", id, true);
}

QString getPurchasePrice(db::Connection& connection, const QString& id)
{
    return firstRecordValue(connection, "purchases", "Price", id, true);
}

QString getPurchasedFrom(db::Connection& connection, const QString& id)
{
    // Read in display form, then unescaped once more, as the callers expect.
    return validate::rpa(firstRecordValue(connection, "purchases", "purchasedFrom", id, false), false);
}

}  // namespace dataConnect
