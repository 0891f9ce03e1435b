#include "data/lists/storedcoefficients.h"

#include "data/lists/rowreader.h"
#include "data/sqlcondition.h"

#include <QHash>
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
    {Order::Name, "Name", " ORDER BY +name ASC, id"},
    {Order::Dob, "DOB", " ORDER BY DOB ASC"},
    {Order::Sex, "Sex", " ORDER BY sex ASC"},
    {Order::Breed, "Breed", " ORDER BY breed ASC"},
}};

// Owned, not sold, not dead; a NULL `deceased` or `sold` is a flag not set.
sql::Condition myStock()
{
    return sql::Condition::notEquals("deceased", QStringLiteral("True"), sql::Nulls::Included)
        .and_(sql::Condition::notEquals("sold", QStringLiteral("True"), sql::Nulls::Included))
        .and_(sql::Condition::equals("owner", QStringLiteral("True")));
}

QString joinedName(const Row& row, int first)
{
    return (row.text(first) + QLatin1Char(' ') + row.text(first + 1) + QLatin1Char(' ') + row.text(first + 2))
        .simplified();
}

// The texts of one column, each distinct stored text made once.
class TextCache {
public:
    explicit TextCache(bool decoded) : decoded_(decoded) {}

    QString of(const Row& row, int column)
    {
        if (row.isNull(column)) return {};
        const QByteArray bytes = row.storedInPlace(column);
        auto known = texts_.constFind(bytes);
        if (known == texts_.constEnd())
            known = texts_.insert(QByteArray(bytes.constData(), bytes.size()),
                                  decoded_ ? row.text(column) : row.stored(column));
        return *known;
    }

private:
    bool decoded_;
    QHash<QByteArray, QString> texts_;
};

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
    // Breed, sex, date and coefficient repeat across the herd: each distinct
    // text is made once and shared, and a coefficient's number parsed once.
    TextCache breeds(true), sexes(false), dates(false);
    QHash<QByteArray, std::pair<QString, double>> coefficients;
    const std::pair<QString, double> none;
    const auto coefficientOf = [&](const Row& row, int column) -> const std::pair<QString, double>& {
        if (row.isNull(column)) return none;
        const QByteArray bytes = row.storedInPlace(column);
        auto known = coefficients.constFind(bytes);
        if (known == coefficients.constEnd()) {
            const QString text = row.stored(column);
            bool number = false;
            const double value = text.toDouble(&number);
            known = coefficients.insert(QByteArray(bytes.constData(), bytes.size()), {text, number ? value : 0.0});
        }
        return *known;
    };
    const bool read = forEachRow(connection, sql + orderClause(order), values, logSource, [&](const Row& row) {
        const auto& [coi, value] = coefficientOf(row, 7);
        // The total as SUM(coi) makes it: a text that is no number counts 0.
        listing.total += value;
        listing.records.push_back(Record{row.stored(0), joinedName(row, 1), breeds.of(row, 4), sexes.of(row, 5),
                                         dates.of(row, 6), coi, row.integer(8) != 0});
    });
    static_cast<void>(read); // logged; the rows read so far are shown
    return listing;
}

Averages averages(db::Connection& connection)
{
    // One pass over the herd, summed here: grouping in the database sorted
    // every row first, which took most of the time. The all-records year is
    // the first four characters of the date and its average is taken over
    // the numeric value; the own-breeding year is the year the date function
    // reads (none for a text that is no date). Own breeding: the dam or the
    // sire of a recorded mating is a parent. The test stays out of WHERE,
    // where an OR of the two would make the database look every row up one
    // by one.
    struct Sum {
        double sum = 0;
        qint64 count = 0;
        void add(const Row& row)
        {
            if (row.isNull(3)) return;
            sum += row.real(3);
            ++count;
        }
    };
    QMap<QString, Sum> all;
    QMap<QString, Sum> own;
    Averages result;
    Sum overall;
    // The table in one pass (no index holds the coefficient).
    const QString sql =
        QStringLiteral("SELECT substr(dob, 1, 4), CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
                       "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END, strftime('%Y', dob), "
                       "CAST(coi AS REAL) FROM tree");
    const bool read = forEachRow(connection, sql, {}, logSource, [&](const Row& row) {
        all[row.stored(0)].add(row);
        overall.add(row);
        if (row.integer(1) != 0) own[row.stored(2)].add(row);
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
