#pragma once
// The sale record (table soldstock) and purchase record (table purchases) of
// an animal, and their finance rows in table expenditure: category "Sales"
// with the price as income, "Initial Purchase" with the price as expense.
// The id is always the animal's tree id as text. The writers return the real
// outcome of their writes.

#include <QString>

namespace dataConnect {

// Creates or rewrites the animal's sale record from the record window's
// values (date in display form); when `sold` is false, deletes the sale
// records only if the user unticked Sold in the record window. False when a
// write failed.
bool addSoldRecord(bool sold, const QString& date, const QString& id, const QString& price);
bool addPurchaseRecord(bool purchased, const QString& date, const QString& id, const QString& price);

// Creates (for a non-zero price) or rewrites the finance row of the animal's
// sale or purchase (date as an SQL date). True when a row was written.
bool addSaleToFinance(const QString& id, const QString& date, const QString& price);
bool addPurchaseToFinance(const QString& id, const QString& date, const QString& price);

// Brings the finance rows of every sale (purchase) up to date in one
// transaction; stops at the first row whose write fails, keeping the rows
// written before it. A failed commit keeps none, is shown and gives false.
bool copySalestoFinance();
bool copyPurchasesToFinance();

// The first sale or purchase record's values: as stored, but the seller in
// display form; empty when the animal has none.
QString getSoldPrice(const QString& id);
QString getSoldDate(const QString& id);
QString getPurchaseDate(const QString& id);
QString getPurchasePrice(const QString& id);
QString getPurchasedFrom(const QString& id);

}  // namespace dataConnect
