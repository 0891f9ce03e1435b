#include "data/lists/storedcoefficients.h"

#include "data/lists/rowreader.h"
#include "data/sqlcondition.h"

#include <QMap>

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
    // The total as SUM(coi) makes it, from the texts already read rather
    // than by a second pass over the table: a text that is no number counts 0.
    for (const Record& record : listing.records) {
        bool number = false;
        const double value = record.coi.toDouble(&number);
        if (number) listing.total += value;
    }
    return listing;
}

Averages averages(db::Connection& connection)
{
    // One pass over the herd. The all-records year is the first four
    // characters of the date and its average is taken over the numeric value;
    // the own-breeding year is the year the date function reads (none for a
    // text that is no date) and its average over `coi` as stored. Own
    // breeding: the dam or the sire of a recorded mating is a parent. The
    // test stays out of WHERE, where an OR of the two would make the database
    // look every row up one by one.
    struct Sum {
        double sum = 0;
        qint64 count = 0;
        qint64 rows = 0;
    };
    QMap<QString, Sum> all;
    QMap<QString, Sum> own;
    Averages result;
    Sum overall;
    const bool read = forEachRow(
        connection,
        QStringLiteral("SELECT substr(dob, 1, 4), mine, CASE WHEN mine THEN strftime('%Y', dob) END, "
                       "SUM(CAST(coi AS REAL)), COUNT(CAST(coi AS REAL)), SUM(coi), COUNT(coi), COUNT(*) "
                       "FROM (SELECT dob, coi, CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
                       "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END AS mine FROM tree) "
                       "GROUP BY 1, 2, 3"),
        {}, logSource, [&](const Row& row) {
            Sum& year = all[row.stored(0)];
            year.sum += row.real(3);
            year.count += row.integer(4);
            year.rows += row.integer(7);
            overall.sum += row.real(3);
            overall.count += row.integer(4);
            if (row.integer(1) == 0) return;
            Sum& mine = own[row.stored(2)];
            mine.sum += row.real(5);
            mine.count += row.integer(6);
            mine.rows += row.integer(7);
        });
    if (!read) return result;
    const auto averageText = [](const Sum& sum) {
        return QString::number(sum.count > 0 ? sum.sum / double(sum.count) : 0.0, 'g', 15);
    };
    for (auto year = all.cbegin(); year != all.cend(); ++year) {
        const auto mine = own.constFind(year.key());
        result.years.push_back(
            {year.key(), averageText(year.value()), mine == own.cend() ? QString() : averageText(mine.value())});
    }
    result.overall = overall.count > 0 ? overall.sum / double(overall.count) : 0.0;
    return result;
}

} // namespace lists::storedCoefficients
