#pragma once
// The records the Finance section lists: purchases, animals for sale with
// their sale record, sales, produce entries, income and expenses, and the
// waiting list. Each list is one query; the animals' and buyers' names come
// joined, and the date windows are conditions on the stored date text, so a
// fill does no look-up per row. Texts stay as stored until a shown row asks
// for them.

#include "data/lists/packedtexts.h"
#include "data/db/sameopening.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

#include <vector>

namespace db {
class Connection;
}

namespace lists::finance {

// Which stored dates a dated view keeps. Only a real "yyyy-mm-dd" day passes
// a window: a date that cannot be read is left out of the dated views only.
struct DateWindow {
    enum class Kind { All, After, Year, Between, Nothing };
    Kind kind = Kind::All;
    QString from; // After: the day after which; Between: the first day
    QString to;   // Between: the first day no longer in it
    QString year; // Year: the year text the user chose

    // Dated later than today's calendar date one year back: a day exactly a
    // year ago is earlier than the moment a year ago, which carries the time.
    static DateWindow lastTwelveMonths(const QDate& today);
    static DateWindow ofYear(const QString& yearText);
    static DateWindow between(const QDate& first, const QDate& endExclusive);
    static DateWindow nothing();
};

// An animal's name parts as stored; `found` is false when no animal has the
// row's id.
struct StoredName {
    QString prefix;
    QString name;
    QString suffix;
    bool found = false;
};

// The name as the lists write it: prefix, name and suffix joined by blanks
// ("titleName"), or "name (prefix)" ("bracketTitleName"); empty when not found.
QString titleName(const StoredName& animal);
QString bracketTitleName(const StoredName& animal);

// ---- Purchases ----
enum class PurchaseFilter { LastTwelveMonths, Year, Animal, All };
struct Purchase {
    QString id;
    QString nameId;
    QString offspring; // stored form
    QString datePurchased;
    QString price;
    QString purchasedFrom; // stored form
    QString notes;         // stored form
    StoredName animal;
    StoredName mother;
    StoredName father;
    QString dob;
    QString breed;  // stored form
    QString colour; // stored form
};
std::vector<Purchase> purchases(db::Connection& connection, PurchaseFilter filter, const DateWindow& window,
                                const QString& animalId);

// ---- For Sale ----
enum class ForSaleFilter { MarkedForSale, FutureAvailable, Nothing };
struct ForSale {
    QString saleId; // empty when the animal has no sale record
    QString animalId;
    StoredName animal;
    QString dateForSale;
    QString price;
    QString soldTo;  // stored form
    QString deposit; // stored form
    QString dateSold;
    QString notes; // stored form
};
// MarkedForSale: each animal marked for sale and not sold (a NULL `Sold`
// counts as not sold) with its first sale record; FutureAvailable: each sale
// record offering its animal after `today`, showing that record.
std::vector<ForSale> forSale(db::Connection& connection, ForSaleFilter filter, const QDate& today);

// ---- Sold ----
enum class SoldFilter { Sales, Animal, Offspring, Nothing };

struct Sale {
    quint32 texts = 0; // its row of `Sales::texts`
    qint64 animal = 0; // the sold animal's id
};

// What a sale's row shows of its animal.
struct SaleAnimal {
    StoredName animal;
    StoredName mother;
    StoredName father;
    QString dob;
    QString breed;  // stored form
    QString colour; // stored form
};

// The sold animals of a list's rows, with their parents' names. A short
// list has them read at once; a long one, the studbook's every sale, has
// them read as its rows are first shown, a page of rows together, and once
// many pages were asked for (a sort by name, an export) all others in one
// go. Filling such a list then reads the sale records alone, and the wide
// animal rows only of the sales on screen. They are read from the opening
// of the connection the list was filled from: once that closed, the rows
// not read yet show no animal, whatever file is open then.
class SaleAnimals {
public:
    SaleAnimals(std::vector<qint64> animalOfRow, db::SameOpening source);

    const SaleAnimal& ofRow(int row);
    // Whether a long write holds the file: the animals not read yet wait.
    bool waiting() const { return source_.writerRunning(); }
    // Reads every row's animal now.
    void readAll();
    // Why animals could not be read at the last read; empty when they were.
    QString error() const { return error_; }

private:
    void readPageOf(size_t row);
    void read(const std::vector<qint64>& ids);

    db::SameOpening source_;
    std::vector<qint64> animalOfRow_;
    std::vector<bool> pageRead_;
    size_t pagesRead_ = 0;
    bool allRead_ = false;
    QHash<qint64, SaleAnimal> animals_;
    SaleAnimal none_;
    QString error_;
};

struct Sales {
    enum Text { Id, DateSold, Price, SoldTo, Notes, TextCount };
    PackedRows<TextCount> texts; // as stored, in the order read
    std::vector<Sale> entries;   // newest first
    std::shared_ptr<SaleAnimals> animals;
};

// Sales: the dated sale records within the window; Animal: the dated ones of
// the animal; Offspring: every sale record of its offspring by either
// parent. An empty animal id lists nothing for the last two. Only sales of
// an animal the herd holds are listed. The list keeps the connection's
// opening to read its animals from as they are shown.
Sales sales(const std::shared_ptr<db::Connection>& connection, SoldFilter filter, const DateWindow& window,
            const QString& animalId);

// ---- Produce ----

struct ProduceEntry {
    quint32 texts = 0;            // its row of `ProduceEntries::texts`
    std::optional<qint64> animal; // the id the stored animal text reads as
};

struct ProduceEntries {
    enum Text { Id, ProduceDate, Amount, Notes, TextCount };
    QString product;                  // stored form, the one of every entry
    PackedRows<TextCount> texts;      // as stored, in the order read
    std::vector<ProduceEntry> entries; // newest first
    QHash<qint64, QString> names;     // "name (prefix)" of the entries' animals
};

// The entries of the product (as the user wrote it) within the window; of
// the animal only when `animalOnly`.
ProduceEntries produce(db::Connection& connection, const QString& product, const DateWindow& window, bool animalOnly,
                       const QString& animalId);

// ---- Expenditure ----
enum class ExpenditureFilter { All, Animal, General };
struct Expenditure {
    quint32 texts = 0;            // its row of `Expenditures::texts`
    std::optional<qint64> animal; // the id the stored animal text reads as
};

struct Expenditures {
    // As stored; the category, details and amounts in stored form.
    enum Text { Id, Date, NameId, Category, Details, Expense, Income, TextCount };
    PackedRows<TextCount> texts;     // in the order read
    std::vector<Expenditure> entries; // newest first
    QHash<qint64, QString> names;    // "name (prefix)" of the entries' animals
};

// Rows with a date, within the window, of the category (as the user wrote
// it; empty: every category). General: rows naming no animal ("" or
// "General Expenses").
Expenditures expenditure(db::Connection& connection, ExpenditureFilter filter, const DateWindow& window,
                         const QString& animalId, const QString& category);

// ---- Waiting ----
enum class WaitingFilter { All, Parent, Received, NotReceived, Nothing };
struct Waiting {
    QString id;
    QString appliedDate; // stored form
    QString buyer;       // stored form; empty when the contact is gone
    StoredName father;
    StoredName mother;
    QString due;
    QString offspringName; // stored form
    QString agreedPrice;   // stored form
    QString status;        // stored form
    QString depositPaid;   // stored form
    QString received;
    QString notes; // stored form
};
// Whether a stored `received` says received: any text but "no" (any case);
// empty and NULL say not received.
bool isReceived(const QString& received);
std::vector<Waiting> waiting(db::Connection& connection, WaitingFilter filter, const DateWindow& window,
                             const QString& animalId);

} // namespace lists::finance
