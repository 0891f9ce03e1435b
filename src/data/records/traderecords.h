#pragma once
// How an animal was bought (table purchases) and sold (table soldstock), as
// the purchase and sale windows hold them: the checks of a form, and its
// writes. One row per animal; each Save or Delete is one transaction with
// one auto-save copy around everything it touches (the row, the animal's
// tree columns, the finance row, the other party's contact note), so a
// failure anywhere leaves the file as it was.

#include "data/db/rowwrite.h"

#include <QString>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace traderecords {

// The other party as its chooser holds it: the contact's id when one was
// picked or made (empty when only a name was typed or loaded), and the name
// as shown.
struct Party {
    QString id;
    QString name;
};

// Dates, prices and notes as typed in the window.
struct Purchase {
    QString animalId{};
    QString animalName{}; // as shown in the window, for the seller's note
    QString date{};
    QString price{};
    Party seller{};
    QString notes{};
};

struct Sale {
    QString animalId{};
    QString animalName{};
    QString dateForSale{};
    QString dateSold{}; // paid in full
    QString dateCollected{};
    QString price{};
    QString deposit{};
    Party buyer{};
    QString notes{};
};

// The row `id` as its Edit form shows it: the animal's id, the dates and
// price as stored (SQL dates, or whatever text an older file holds), the
// other party's name, the deposit, the date collected and the notes with the
// stored text form undone. A stored trade names its party by name alone: the
// party's id stays empty, and so does the animal's name (the window shows the
// animal's own). None when no row has the id (a refused read is written to
// the error log and counts as none).
std::optional<Purchase> readPurchase(db::Connection& connection, const QString& id);
std::optional<Sale> readSale(db::Connection& connection, const QString& id);

// Whether the animal has a purchase (a sale) row: a Save then rewrites it.
bool hasPurchase(db::Connection& connection, const QString& animalId);
bool hasSale(db::Connection& connection, const QString& animalId);
// The id of the animal's purchase (sale) row a Save rewrites (its first);
// none when she has none or the read was refused (which is logged).
std::optional<QString> purchaseOf(db::Connection& connection, const QString& animalId);
std::optional<QString> saleOf(db::Connection& connection, const QString& animalId);

// A sale with a date paid in full counts as Sold, else as For Sale.
bool paidInFull(const Sale& sale);

// The problems of a form in the user's words, each ending with a line end
// but the purchase's price (the last); empty when there are none.
// `animalWord` is the breeder's word for an animal.
QString problems(const Purchase& purchase, const QString& animalWord);
QString problems(const Sale& sale, const QString& animalWord);

// The price text the database keeps for a new record: the amount at the
// start of the typed text as plain number text, "0" for none.
QString storedPrice(const QString& typed);

// The note added to the other party's contact for a new trade: the old
// notes, a line end, the date as typed, `verb` (" - sold " for a seller,
// " - purchased " for a buyer), the animal, a blank and the price in the
// money pattern, a line end and the trade's notes. All in display form.
QString contactNote(const QString& oldNotes, const QString& date, const char* verb, const QString& animal,
                    const QString& priceShown, const QString& notes);

// `moneyPattern` is the pattern of the breeder's country (getMoneyFormat).
// A new purchase: the row, its "Initial Purchase" finance row (for a typed
// price) and the seller's note.
rowWrite::Outcome insertPurchase(db::Connection& connection, const User& user, const Purchase& purchase, const QString& moneyPattern);
// The animal's first purchase row rewritten, and its finance row kept.
rowWrite::Outcome updatePurchase(db::Connection& connection, const User& user, const Purchase& purchase);
// The row `rowId` gone and its animal's DateBought emptied; the finance row
// and the note stay.
rowWrite::Outcome deletePurchase(db::Connection& connection, const User& user, const QString& rowId);

// A new sale: the row, the animal's For Sale or Sold marks, and when paid in
// full its "Sales" finance row (for a typed price) and the buyer's note.
rowWrite::Outcome insertSale(db::Connection& connection, const User& user, const Sale& sale, const QString& moneyPattern);
// The animal's first sale row rewritten, its marks set, and when paid in
// full its finance row kept.
rowWrite::Outcome updateSale(db::Connection& connection, const User& user, const Sale& sale);
// The row `rowId` gone and its animal's Sold and DateSold emptied; forSale,
// the finance row and the note stay.
rowWrite::Outcome deleteSale(db::Connection& connection, const User& user, const QString& rowId);

} // namespace traderecords

