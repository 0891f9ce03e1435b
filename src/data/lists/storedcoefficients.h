#pragma once
// The coefficients of inbreeding stored in `tree.coi`, as the calculator
// lists them: every animal (or the breeder's own stock) in one of six fixed
// orders, and their averages by year of birth. The order comes from a fixed
// table of the order box's texts; no typed text reaches the statement.

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace lists::storedCoefficients {

enum class Order { CoiHighest, CoiLowest, Name, Dob, Sex, Breed };

// The order box's six items, untranslated, in the box's order.
const std::vector<QString>& orderTexts();
// The order of an item's text (letter case ignored); any other text orders
// as "COI (highest)".
Order orderOf(const QString& text);
// " ORDER BY ..." for the order.
QString orderClause(Order order);

struct Record {
    QString id;
    QString titleName;  // prefix, name and suffix joined by blanks, as the user wrote them
    QString breed;
    QString sex;        // as stored
    QString dob;        // the SQL date as stored
    QString coi;        // the stored text; empty for none
    bool myStock = false;
    // The stored value as the database orders it (CAST(coi AS REAL)); none
    // for NULL.
    std::optional<double> value;
};

struct Listing {
    std::vector<Record> records;  // in the statement's order
    double total = 0;             // the sum of the stored coefficients
    // The average over every listed animal (those without a value count as 0).
    double average() const { return records.empty() ? 0.0 : total / double(records.size()); }
};

// One pass over the table for the rows and the total. The orders by
// coefficient are made here from the values read, as the database orders
// them (equal values in the table's order, no value last when highest first
// and first when lowest first); the others by the statement.
// A studbook's coefficient orders are read in parts at once (see below).
Listing read(db::Connection& connection, bool myStockOnly, Order order);
// The same listing read in `parts` stretches of the table's rows side by
// side, each but the first on a read-only connection of its own to the
// connection's file: the same records in the same order and the same total
// as one read. One part for the other orders, and for a connection in a
// transaction, which others would not see; a part whose connection does not
// open is read on the connection itself.
Listing read(db::Connection& connection, bool myStockOnly, Order order, int parts);

// One year of birth: the average of all animals born that year and that of
// the animals of the breeder's own breeding (their dam or sire mated in a
// recorded mating), each as decimal text; the latter empty for none.
struct YearAverage {
    QString year;
    QString all;
    QString myBreeding;
};

struct Averages {
    // Ascending by year; animals whose date gives no year stand first, with
    // an empty year.
    std::vector<YearAverage> years;
    // The average of every stored coefficient (NULL left out, empty as 0).
    double overall = 0;
};
// Nothing when the statement was refused. A studbook's rows are read in
// parts at once (see below).
Averages averages(db::Connection& connection);
// The same averages read in `parts` stretches of the table's rows side by
// side, each but the first on a read-only connection of its own, and summed
// in the order of the rows: the same to the last bit as one read. One part
// for a connection in a transaction; a part whose connection does not open
// is read on the connection itself.
Averages averages(db::Connection& connection, int parts);

} // namespace lists::storedCoefficients
