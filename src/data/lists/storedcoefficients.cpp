#include "data/lists/storedcoefficients.h"

#include "data/lists/rowreader.h"
#include "data/sqlcondition.h"

#include <array>

namespace lists::storedCoefficients {
namespace {

const QString logSource = QStringLiteral("lists.storedCoefficients");

struct OrderEntry {
    Order order;
    const char* text;
    const char* clause;
};

// The only texts that become an order clause.
constexpr std::array<OrderEntry, 6> orders{{
    {Order::CoiHighest, "COI (highest)", " ORDER BY CAST(coi AS REAL) DESC"},
    {Order::CoiLowest, "COI (lowest)", " ORDER BY CAST(coi AS REAL) ASC"},
    {Order::Name, "Name", " ORDER BY name ASC"},
    {Order::Dob, "DOB", " ORDER BY DOB ASC"},
    {Order::Sex, "Sex", " ORDER BY sex ASC"},
    {Order::Breed, "Breed", " ORDER BY breed ASC"},
}};

// Owned, not sold, not dead; a NULL `deceased` or `sold` does not pass.
sql::Condition myStock()
{
    return sql::Condition::notEquals("deceased", QStringLiteral("True"), sql::Nulls::Excluded)
        .and_(sql::Condition::notEquals("sold", QStringLiteral("True"), sql::Nulls::Excluded))
        .and_(sql::Condition::equals("owner", QStringLiteral("True")));
}

QString joinedName(const Row& row, int first)
{
    return (row.text(first) + QLatin1Char(' ') + row.text(first + 1) + QLatin1Char(' ') + row.text(first + 2))
        .simplified();
}

} // namespace

const std::vector<QString>& orderTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        for (const OrderEntry& entry : orders) all.push_back(QString::fromLatin1(entry.text));
        return all;
    }();
    return texts;
}

Order orderOf(const QString& text)
{
    for (const OrderEntry& entry : orders)
        if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0) return entry.order;
    return Order::CoiHighest;
}

QString orderClause(Order order)
{
    for (const OrderEntry& entry : orders)
        if (entry.order == order) return QString::fromLatin1(entry.clause);
    return QString::fromLatin1(orders.front().clause);
}

Listing read(db::Connection& connection, bool myStockOnly, Order order)
{
    const sql::Condition stock = myStock();
    // The flag of every row from the same test as the condition.
    QString sql = QStringLiteral("SELECT id, prefix, name, suffix, breed, sex, DOB, coi, COALESCE((")
                  + stock.sqlText() + QStringLiteral("), 0) FROM tree");
    QVariantList values = stock.values();
    if (myStockOnly) {
        sql += stock.where();
        values += stock.values();
    }
    Listing listing;
    listing.records = readRows<Record>(connection, sql + orderClause(order), values, logSource,
                                       [](const Row& row) -> std::optional<Record> {
                                           return Record{row.stored(0), joinedName(row, 1), row.text(4),
                                                         row.stored(5), row.stored(6), row.stored(7),
                                                         row.integer(8) != 0};
                                       });
    const bool summed = forEachRow(connection,
                                   QStringLiteral("SELECT SUM(coi) FROM tree") + (myStockOnly ? stock.where() : QString()),
                                   myStockOnly ? stock.values() : QVariantList(), logSource,
                                   [&listing](const Row& row) { listing.total = row.real(0); });
    if (!summed) listing.total = 0;
    return listing;
}

std::vector<YearAverage> averagesByYear(db::Connection& connection)
{
    // The year of the animals of the breeder's own breeding as the date
    // function reads it; that of all animals as the first four characters.
    struct BreedingYear {
        QString year;
        QString average;
    };
    const std::vector<BreedingYear> breeding = readRows<BreedingYear>(
        connection,
        QStringLiteral("SELECT strftime('%Y', dob) AS birth_year, AVG(coi) AS avg_coi FROM tree "
                       "WHERE motherid IN (SELECT motherid FROM breeding) OR fatherid IN (SELECT fatherid FROM breeding) "
                       "GROUP BY birth_year ORDER BY birth_year"),
        {}, logSource,
        [](const Row& row) -> std::optional<BreedingYear> {
            return BreedingYear{row.stored(0), QString::number(row.real(1), 'g', 15)};
        });
    return readRows<YearAverage>(
        connection,
        QStringLiteral("SELECT substr(dob, 1, 4) AS year, AVG(CAST(coi AS REAL)) AS avg_coi FROM tree "
                       "GROUP BY year ORDER BY year"),
        {}, logSource, [&breeding](const Row& row) -> std::optional<YearAverage> {
            YearAverage entry{row.stored(0), QString::number(row.real(1), 'g', 15), QString()};
            for (const BreedingYear& year : breeding) {
                if (year.year != entry.year) continue;
                entry.myBreeding = year.average;
                break;
            }
            return entry;
        });
}

std::optional<double> averageOfAll(db::Connection& connection)
{
    std::optional<double> average;
    const bool read = forEachRow(connection, QStringLiteral("SELECT AVG(CAST(coi AS REAL)) FROM tree"), {}, logSource,
                                 [&average](const Row& row) { average = row.real(0); });
    if (!read) return std::nullopt;
    return average;
}

} // namespace lists::storedCoefficients
