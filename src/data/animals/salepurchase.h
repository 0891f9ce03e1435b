#pragma once
// The sale record (table soldstock) and purchase record (table purchases) of
// an animal, and their finance rows in table expenditure: category "Sales"
// with the price as income, "Initial Purchase" with the price as expense.
// The id is always the animal's tree id as text. Each function works on the
// connection it is given; the writers take the auto-save copy as `user`, the
// herd's settings record, asks, and return the real outcome of their writes.

#include <QString>

namespace db {
class Connection;
}
class User;

namespace dataConnect {

// Creates or rewrites the animal's sale record from the record window's
// values (date in display form). When `sold` is false it deletes the sale
// records and the sale's finance rows, but only with `deleteMark` set: the
// user unticked Sold since the animal was loaded. False when a write failed.
// With `noAutoSave` the writes leave the auto-save copy to the caller, who
// takes it once for a whole action.
[[nodiscard]] bool addSoldRecord(db::Connection& connection, const User& user, bool sold, const QString& date, const QString& id,
                                 const QString& price, bool deleteMark);
[[nodiscard]] bool addSoldRecord(db::Connection& connection, const User& user, bool sold, const QString& date, const QString& id,
                                 const QString& price, bool deleteMark, bool noAutoSave);
[[nodiscard]] bool addPurchaseRecord(db::Connection& connection, const User& user, bool purchased, const QString& date, const QString& id,
                                     const QString& price, bool deleteMark);

// Creates (for a non-zero price) or rewrites the finance row of the animal's
// sale or purchase (date as an SQL date). True when a row was written.
[[nodiscard]] bool addSaleToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                    const QString& price);
[[nodiscard]] bool addSaleToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                    const QString& price, bool noAutoSave);
[[nodiscard]] bool addPurchaseToFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                        const QString& price);

// The same, telling a failed write from nothing to write (a zero price and
// no row yet), for a caller that rolls back on a failure.
enum class FinanceWrite { Written, NothingToWrite, Failed };
[[nodiscard]] FinanceWrite keepSaleFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                          const QString& price);
[[nodiscard]] FinanceWrite keepSaleFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                          const QString& price, bool noAutoSave);
[[nodiscard]] FinanceWrite keepPurchaseFinance(db::Connection& connection, const User& user, const QString& id, const QString& date,
                                              const QString& price);

// A sale or a purchase as the record window holds it.
struct TradeEntry {
    bool ticked = false;
    QString date;  // display form or "yyyy-mm-dd"
    QString price;
    bool deleteMark = false;  // the box was unticked since the animal was loaded
};

// Saves the animal's sale (purchase) as the record window holds it: the
// record, and its finance row only while the box is ticked; unticked with
// the delete mark, both go. False when a write failed (each writer reports
// its own failures).
[[nodiscard]] bool saveSale(db::Connection& connection, const User& user, const QString& id, const TradeEntry& sale);
[[nodiscard]] bool savePurchase(db::Connection& connection, const User& user, const QString& id, const TradeEntry& purchase);

// Brings the finance rows of every sale (purchase) up to date in one
// transaction; stops at the first row whose write fails, keeping the rows
// written before it. A failed commit keeps none, is shown and gives false.
[[nodiscard]] bool copySalestoFinance(db::Connection& connection, const User& user);
[[nodiscard]] bool copyPurchasesToFinance(db::Connection& connection, const User& user);

// The first sale or purchase record's values: as stored, but the seller in
// display form; empty when the animal has none.
QString getSoldPrice(db::Connection& connection, const QString& id);
QString getSoldDate(db::Connection& connection, const QString& id);
QString getPurchaseDate(db::Connection& connection, const QString& id);
QString getPurchasePrice(db::Connection& connection, const QString& id);
QString getPurchasedFrom(db::Connection& connection, const QString& id);

}  // namespace dataConnect
