/*
 * Keeps an animal's sale and purchase records and the matching rows of the expenditure table. Both
 * sides run through the same helpers, steered by a Side that names the table, columns and texts;
 * the public functions merely choose the side. Saving a trade writes the record first and its
 * finance row second, while the copy functions build finance rows from the records already stored.
 * All of it works on the shared connection and settings record in publicVar, and the connection
 * must be open before a write.
 */
#include "data/salepurchase.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/user.h"

namespace dataConnect {

namespace {

// What differs between the sale and the purchase side.
struct Side {
    const char* table;
    const char* dateColumn;
    const char* recordError;
    // Stored in the finance row and, together with nameId, used to find it again. With a changed
    // text, existing rows would no longer be found, and a further save would add a second row.
    const char* category;
    // Ends in a space because the animal's name is appended directly.
    const char* details;
    const char* moneyColumn;  // the finance column that takes the price
};

// A sale fills the income column, a purchase the expense column; the rest of the finance row is
// built alike.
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

// The animal's records of this side and their finance rows.
bool deleteRecords(const Side& side, const QString& id)
{
    // The finance rows go only if the record delete succeeded. The category condition spares the
    // animal's other finance rows, including those of the opposite side.
    return DeleteRecord(*publicVar.db, word(side.table), sql::Condition::equals("nameId", id))
           && DeleteRecord(*publicVar.db, QStringLiteral("expenditure"), sql::Condition::equals("nameId", id).and_(
                                                              sql::Condition::equals("category", word(side.category))));
}

// Adds or updates the record when `present` is set. Otherwise it deletes the record if
// `deleteMark` is set, and without the mark it changes nothing and still returns true.
bool addRecord(const Side& side, bool present, const QString& date, const QString& id, const QString& price,
               bool deleteMark, bool noAutoSave = false)
{
    // The date arrives in display form and is stored in SQL form.
    const QString sqlDate = present ? mysystem::convDisplayDateToSql(date) : QString();
    // An empty price stays empty instead of being formatted as an amount, so an unknown price can
    // be told from a price of zero.
    const QString money = present && !price.isEmpty() ? mysystem::moneyFormat(price) : QString();
    const QString table = word(side.table);

    if (!present) return !deleteMark || deleteRecords(side, id);

    // An existing row is edited in place, so columns not set here, such as purchasedFrom, keep
    // their values.
    if (checkForIdRecord(*publicVar.db, table, id)) {
        const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT * FROM %1 WHERE nameId = ?").arg(table), {id}) : nullptr;
        if (!rs || !rs->edit()) return false;
        rs->setValue(QStringLiteral("nameId"), id);
        rs->setValue(word(side.dateColumn), sqlDate);
        rs->setValue(QStringLiteral("Price"), money);
        // Without a loaded settings record, a default User stands in for it.
        return UpdateEdits(*publicVar.db, (publicVar.U ? *publicVar.U : User()), rs.get(), noAutoSave);
    }

    RowRecord record;
    record.setValue(QStringLiteral("nameId"), id);
    record.setValue(word(side.dateColumn), sqlDate);
    record.setValue(QStringLiteral("Price"), money);
    if (publicVar.db && saveToFile(*publicVar.db, (publicVar.U ? *publicVar.U : User()), record, table, noAutoSave)) return true;
    messages::msgBox(language::gl(word(side.recordError)));
    return false;
}

// Writes the finance row of one trade. Unlike addRecord it stores the date as given, so callers
// must pass it in SQL form. The three results let a caller tell a skipped zero price from a
// refused write.
Outcome addToFinance(const Side& side, const QString& id, const QString& date, const QString& price,
                     bool noAutoSave = false)
{
    const QString category = word(side.category);
    const QString details = word(side.details) + getName(id, QStringLiteral("titleName"));
    const QString money = mysystem::moneyFormat(price);

    const auto rs =
        GetRecordset(*publicVar.db, QStringLiteral("SELECT * FROM expenditure WHERE nameId = ? AND category = ?"), {id, category});
    // No recordset is taken to mean that the animal has no finance row of this category yet.
    if (!rs) {
        // A zero price adds no row. With price "0" and no row the result is NothingToWrite; with a
        // row already there, the code below sets that row to the zero amount.
        if (mysystem::makeNumeric(price) == 0) return Outcome::NothingToWrite;
        RowRecord record;
        record.setValue(QStringLiteral("nameId"), id);
        record.setValue(QStringLiteral("expense_date"), date);
        record.setValue(QStringLiteral("details"), details);
        record.setValue(QStringLiteral("category"), category);
        record.setValue(word(side.moneyColumn), money);
        return publicVar.db && saveToFile(*publicVar.db, (publicVar.U ? *publicVar.U : User()), record, QStringLiteral("expenditure"), noAutoSave)
                   ? Outcome::Written
                   : Outcome::Failed;
    }

    // The first row is rewritten from the record, whatever the price.
    const bool written = rs->edit() && rs->setValue(QStringLiteral("expense_date"), date)
                         && rs->setValue(QStringLiteral("details"), details)
                         && rs->setValue(QStringLiteral("category"), category)
                         && rs->setValue(word(side.moneyColumn), money) && UpdateEdits(*publicVar.db, (publicVar.U ? *publicVar.U : User()), rs.get(), noAutoSave);
    if (written) return Outcome::Written;
    messages::msgBox(QStringLiteral("Unable to update Finance record"));
    return Outcome::Failed;
}

// Creates or refreshes a finance row for the records of one side. Running it again rewrites the
// rows it made before, because addToFinance looks them up by animal and category.
bool copyToFinance(const Side& side)
{
    if (!publicVar.db || !publicVar.db->isOpen()) return false;
    const QString dateColumn = word(side.dateColumn);
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT nameId, %1, Price FROM %2").arg(dateColumn, word(side.table))) : nullptr;
    // Nothing to copy counts as success.
    if (!rs) return true;
    // One transaction for the whole run; a failing row ends it, and the rows
    // before it are kept.
    db::Transaction transaction(*publicVar.db);
    for (; !rs->eof(); rs->moveNext()) {
        // The values are read raw, so the date passes to the finance row in its stored form
        // without conversion.
        const Outcome outcome = addToFinance(side, GetFieldString(rs.get(), QStringLiteral("nameId"), true),
                                             GetFieldString(rs.get(), dateColumn, true),
                                             GetFieldString(rs.get(), QStringLiteral("Price"), true));
        // NothingToWrite does not end the run, so records without a price are passed over. The
        // break still leads to the commit below.
        if (outcome == Outcome::Failed) break;
    }
    if (transaction.commit()) return true;
    messages::msgBox(QStringLiteral("Unable to update Finance record - ") + publicVar.db->lastError());
    return false;
}

// A column of the animal's first sale or purchase record.
QString firstRecordValue(const char* table, const char* column, const QString& id, bool raw)
{
    // The column and table names are literals from the callers in this file and go into the SQL
    // text; the id is bound.
    const QString name = word(column);
    const auto rs = publicVar.db ? GetRecordset(*publicVar.db, QStringLiteral("SELECT %1 FROM %2 WHERE nameId = ?").arg(name, word(table)), {id}) : nullptr;
    return GetFieldString(rs.get(), name, raw);
}

// Saves a trade as entered. For an unticked entry addRecord has already done any deleting, finance
// rows included, so the finance step is skipped.
bool saveTrade(const Side& side, const QString& id, const TradeEntry& entry)
{
    if (!addRecord(side, entry.ticked, entry.date, id, entry.price, entry.deleteMark)) return false;
    if (!entry.ticked) return true;
    // NothingToWrite counts as saved: a ticked entry with price "0" and no finance row stores its
    // record and returns true.
    return addToFinance(side, id, mysystem::convDisplayDateToSql(entry.date), entry.price) != Outcome::Failed;
}

}  // namespace

bool addSoldRecord(bool sold, const QString& date, const QString& id, const QString& price, bool deleteMark)
{
    return addRecord(sale, sold, date, id, price, deleteMark);
}

// With `noAutoSave` the caller decides whether the write takes an auto-save copy; the shorter
// overload passes false.
bool addSoldRecord(bool sold, const QString& date, const QString& id, const QString& price, bool deleteMark,
                   bool noAutoSave)
{
    return addRecord(sale, sold, date, id, price, deleteMark, noAutoSave);
}

bool addPurchaseRecord(bool purchased, const QString& date, const QString& id, const QString& price,
                       bool deleteMark)
{
    return addRecord(purchase, purchased, date, id, price, deleteMark);
}

bool saveSale(const QString& id, const TradeEntry& entry) { return saveTrade(sale, id, entry); }

bool savePurchase(const QString& id, const TradeEntry& entry) { return saveTrade(purchase, id, entry); }

// True only when a finance row was written, so a zero price without an existing row gives false
// just as a failure does. keepSaleFinance returns the full result for callers that must tell the
// two apart.
bool addSaleToFinance(const QString& id, const QString& date, const QString& price)
{
    return addToFinance(sale, id, date, price) == Outcome::Written;
}

bool addSaleToFinance(const QString& id, const QString& date, const QString& price, bool noAutoSave)
{
    return addToFinance(sale, id, date, price, noAutoSave) == Outcome::Written;
}

bool addPurchaseToFinance(const QString& id, const QString& date, const QString& price)
{
    return addToFinance(purchase, id, date, price) == Outcome::Written;
}

FinanceWrite keepSaleFinance(const QString& id, const QString& date, const QString& price)
{
    return addToFinance(sale, id, date, price);
}

FinanceWrite keepSaleFinance(const QString& id, const QString& date, const QString& price, bool noAutoSave)
{
    return addToFinance(sale, id, date, price, noAutoSave);
}

FinanceWrite keepPurchaseFinance(const QString& id, const QString& date, const QString& price)
{
    return addToFinance(purchase, id, date, price);
}

bool copySalestoFinance() { return copyToFinance(sale); }

bool copyPurchasesToFinance() { return copyToFinance(purchase); }

// These getters return the stored value, so dates come back in SQL form and not as displayed.
QString getSoldPrice(const QString& id) { return firstRecordValue("soldstock", "Price", id, true); }
QString getSoldDate(const QString& id) { return firstRecordValue("soldstock", "DateSold", id, true); }
QString getPurchaseDate(const QString& id) { return firstRecordValue("purchases", "DatePurchased", id, true); }
QString getPurchasePrice(const QString& id) { return firstRecordValue("purchases", "Price", id, true); }

QString getPurchasedFrom(const QString& id)
{
    // Read in display form, then unescaped once more, as the callers expect.
    return validate::rpa(firstRecordValue("purchases", "purchasedFrom", id, false), false);
}

}  // namespace dataConnect
