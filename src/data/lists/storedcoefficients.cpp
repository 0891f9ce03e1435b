#include "data/lists/storedcoefficients.h"

#include "base/validate.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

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

// Prefix, name and suffix joined by blanks as stored, decoded at once (no
// stored code holds a blank, so none spans two parts) and simplified. Most
// names need no simplifying: plain ASCII without a blank at an end or two
// together, or any other white space, is whole as it is.
class NameJoiner {
public:
    QString operator()(const Row& row, int first)
    {
        const QByteArray prefix = row.storedInPlace(first);
        const QByteArray name = row.storedInPlace(first + 1);
        const QByteArray suffix = row.storedInPlace(first + 2);
        // Most animals have a name alone: nothing to join.
        if (prefix.isEmpty() && suffix.isEmpty()) return decoded(name);
        // Emptied, not freed: the next row's join reuses the room.
        joined_.resize(0);
        for (const QByteArray* part : {&prefix, &name, &suffix}) {
            if (part->isEmpty()) continue;
            if (!joined_.isEmpty()) joined_.append(' ');
            joined_.append(*part);
        }
        return decoded(joined_);
    }

private:
    static QString decoded(const QByteArray& joined)
    {
        QString name = validate::rpa(QString::fromUtf8(joined));
        return isSimple(joined) ? name : name.simplified();
    }

    static bool isSimple(const QByteArray& bytes)
    {
        if (bytes.isEmpty()) return true;
        if (bytes.front() == ' ' || bytes.back() == ' ') return false;
        char previous = 0;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x80 || byte < 0x20 || byte == 0x7f || (c == ' ' && previous == ' ')) return false;
            previous = c;
        }
        return true;
    }

    QByteArray joined_;
};

// The texts of one column, each distinct stored text made once.
class TextCache {
public:
    explicit TextCache(bool decoded) : decoded_(decoded) {}

    QString of(const Row& row, int column)
    {
        if (row.isNull(column)) return {};
        const QByteArray bytes = row.storedInPlace(column);
        // Rows in id order often repeat the last text (a litter's date).
        if (lastKey_ && *lastKey_ == bytes) return *lastText_;
        auto known = texts_.constFind(bytes);
        if (known == texts_.constEnd())
            known = texts_.insert(QByteArray(bytes.constData(), bytes.size()),
                                  decoded_ ? row.text(column) : row.stored(column));
        // Both stay where they are until the next insertion, which sets them again.
        lastKey_ = &known.key();
        lastText_ = &known.value();
        return *known;
    }

private:
    bool decoded_;
    QHash<QByteArray, QString> texts_;
    const QByteArray* lastKey_ = nullptr;
    const QString* lastText_ = nullptr;
};

// The own-breeding year by the date function, asked once for each
// distinct stored date (of its stored type) rather than for every row.
class DateYears {
public:
    explicit DateYears(db::Connection& connection)
        : statement_(connection.prepare(QStringLiteral("SELECT strftime('%Y', ?)")))
    {
    }
    QByteArray of(const Row& row, int column)
    {
        const db::Statement& read = row.statement();
        if (row.isNull(column)) return {};
        if (read.isInteger(column)) return known(integers_, read.integer(column));
        if (row.kind(column) == db::SortValue::Kind::Number) return known(reals_, read.real(column));
        const bool blob = read.isBlob(column);
        QHash<QByteArray, QByteArray>& texts = blob ? blobs_ : texts_;
        const QByteArray bytes = row.storedInPlace(column);
        auto found = texts.constFind(bytes);
        if (found == texts.constEnd())
            found = texts.insert(QByteArray(bytes.constData(), bytes.size()),
                                 yearOf(blob ? QVariant(read.blob(column)) : QVariant(row.stored(column))));
        return *found;
    }

private:
    template <typename Number>
    QByteArray known(QHash<Number, QByteArray>& years, Number number)
    {
        auto found = years.constFind(number);
        if (found == years.constEnd()) found = years.insert(number, yearOf(QVariant::fromValue(number)));
        return *found;
    }
    QByteArray yearOf(const QVariant& date)
    {
        if (!statement_.isValid()) return {};
        statement_.reset();
        if (!statement_.bind(1, date) || statement_.step() != db::Statement::Step::Row) return {};
        const QByteArray year = statement_.textInPlace(0);
        return QByteArray(year.constData(), year.size());
    }

    db::Statement statement_;
    QHash<qint64, QByteArray> integers_;
    QHash<double, QByteArray> reals_;
    QHash<QByteArray, QByteArray> texts_;
    QHash<QByteArray, QByteArray> blobs_;
};

// The text of an integer id, as the database gives it: the table's key is
// a number, and its digits are made here without the locale's number format.
QString idText(qint64 id)
{
    char digits[24];
    const std::to_chars_result made = std::to_chars(std::begin(digits), std::end(digits), id);
    return QString::fromLatin1(digits, made.ptr - digits);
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

namespace {

bool isCoefficientOrder(Order order) { return order == Order::CoiHighest || order == Order::CoiLowest; }

// As the database sorts them: stable, NULL below every number. Small keys
// are sorted, and each record moved once.
void sortByCoefficient(std::vector<Record>& records, Order order)
{
    struct Key {
        double value;
        quint32 place;
        bool none;
    };
    const bool highest = order != Order::CoiLowest;
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (std::size_t at = 0; at < records.size(); ++at)
        keys.push_back({records[at].value.value_or(0.0), quint32(at), !records[at].value});
    std::stable_sort(keys.begin(), keys.end(), [highest](const Key& a, const Key& b) {
        if (a.none != b.none) return highest ? b.none : a.none;
        return highest ? a.value > b.value : a.value < b.value;
    });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const Key& key : keys) sorted.push_back(std::move(records[key.place]));
    records.swap(sorted);
}

} // namespace

Listing read(db::Connection& connection, bool myStockOnly, Order order)
{
    const sql::Condition stock = myStock();
    // The flag of every row from the same test as the condition.
    QString sql = QStringLiteral("SELECT id, prefix, name, suffix, breed, sex, DOB, coi, COALESCE((")
                  + stock.sqlText() + QStringLiteral("), 0), CAST(coi AS REAL) FROM tree");
    QVariantList values = stock.values();
    if (myStockOnly) {
        sql += stock.where();
        values += stock.values();
    }
    Listing listing;
    {
        // Room for every row at once: growing the list copied it again and again.
        db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        if (count.isValid() && count.step() == db::Statement::Step::Row)
            listing.records.reserve(std::size_t(std::max<qint64>(0, count.integer(0))));
    }
    NameJoiner joinedName;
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
    // Sorting the whole rows in the database took longer than reading them.
    const bool inMemory = isCoefficientOrder(order);
    const bool read =
        forEachRow(connection, inMemory ? sql : sql + orderClause(order), values, logSource, [&](const Row& row) {
            const auto& [coi, value] = coefficientOf(row, 7);
            // The total as SUM(coi) makes it: a text that is no number counts 0.
            listing.total += value;
            const QString id = row.statement().isInteger(0) ? idText(row.integer(0)) : row.stored(0);
            listing.records.push_back(Record{id, joinedName(row, 1), breeds.of(row, 4), sexes.of(row, 5),
                                             dates.of(row, 6), coi, row.integer(8) != 0,
                                             row.isNull(9) ? std::nullopt : std::optional<double>(row.real(9))});
        });
    static_cast<void>(read); // logged; the rows read so far are shown
    if (inMemory) sortByCoefficient(listing.records, order);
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
    // The years by their stored bytes while reading, without a string made
    // for each row; as texts, in their order, at the end.
    class Years {
    public:
        Sum& of(const Row& row, int column) { return of(row.storedInPlace(column)); }
        Sum& of(const QByteArray& bytes)
        {
            auto found = sums_.find(bytes);
            if (found == sums_.end()) found = sums_.insert(QByteArray(bytes.constData(), bytes.size()), Sum{});
            return *found;
        }
        QMap<QString, Sum> byText() const
        {
            QMap<QString, Sum> texts;
            for (auto year = sums_.cbegin(); year != sums_.cend(); ++year) {
                Sum& sum = texts[QString::fromUtf8(year.key())];
                sum.sum += year.value().sum;
                sum.count += year.value().count;
            }
            return texts;
        }

    private:
        QHash<QByteArray, Sum> sums_;
    };
    Years allYears;
    Years ownYears;
    Averages result;
    Sum overall;
    DateYears dateYears(connection);
    // The index of the coefficients in one pass: it holds every column read.
    const QString sql =
        QStringLiteral("SELECT substr(dob, 1, 4), CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
                       "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END, dob, "
                       "CAST(coi AS REAL) FROM tree");
    const bool read = forEachRow(connection, sql, {}, logSource, [&](const Row& row) {
        allYears.of(row, 0).add(row);
        overall.add(row);
        if (row.integer(1) != 0) ownYears.of(dateYears.of(row, 2)).add(row);
    });
    if (!read) return result;
    const QMap<QString, Sum> all = allYears.byText();
    const QMap<QString, Sum> own = ownYears.byText();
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
