#include "data/lists/storedcoefficients.h"

#include "base/validate.h"
#include "data/db/errorlog.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QHash>
#include <QMap>
#include <QThread>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <future>
#include <iterator>
#include <limits>
#include <map>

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

// Whether a record with the first value stands before one with the second,
// as the database orders them: NULL below every number.
bool comesBefore(const std::optional<double>& a, const std::optional<double>& b, bool highest)
{
    if (a.has_value() != b.has_value()) return highest ? a.has_value() : !a.has_value();
    if (!a) return false;
    return highest ? *a > *b : *a < *b;
}

// As the database sorts them: stable. Small keys are sorted, and each
// record moved once.
void sortByCoefficient(std::vector<Record>& records, bool highest)
{
    struct Key {
        std::optional<double> value;
        quint32 place;
    };
    std::vector<Key> keys;
    keys.reserve(records.size());
    for (std::size_t at = 0; at < records.size(); ++at) keys.push_back({records[at].value, quint32(at)});
    std::stable_sort(keys.begin(), keys.end(),
                     [highest](const Key& a, const Key& b) { return comesBefore(a.value, b.value, highest); });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const Key& key : keys) sorted.push_back(std::move(records[key.place]));
    records.swap(sorted);
}

// The records of one stretch of the table, in the listing's order, with what
// each row adds to the total in the order of the rows.
struct Part {
    std::vector<Record> records;
    std::vector<double> terms;
    bool opened = true;  // false: the part's connection did not open
    QString failure;     // the database's refusal; empty when all was read
};

// Sorted parts of the rows one after the other, merged into one sorted list:
// equal records keep the order of their parts, as one stable sort of all of
// them would.
std::vector<Record> merged(std::vector<Part>& parts, bool highest)
{
    std::size_t total = 0;
    for (const Part& part : parts) total += part.records.size();
    std::vector<Record> records;
    records.reserve(total);
    std::vector<std::size_t> next(parts.size(), 0);
    while (records.size() < total) {
        std::size_t from = parts.size();
        for (std::size_t part = 0; part < parts.size(); ++part) {
            if (next[part] == parts[part].records.size()) continue;
            if (from == parts.size()
                || comesBefore(parts[part].records[next[part]].value, parts[from].records[next[from]].value, highest))
                from = part;
        }
        records.push_back(std::move(parts[from].records[next[from]++]));
    }
    return records;
}

// Makes the records of the rows. Breed, sex, date and coefficient repeat
// across the herd: each distinct text is made once and shared, and a
// coefficient's number parsed once.
class RecordMaker {
public:
    void add(const Row& row, Part& part)
    {
        const auto& [coi, value] = coefficientOf(row, 7);
        // The total as SUM(coi) makes it: a text that is no number counts 0.
        part.terms.push_back(value);
        const QString id = row.statement().isInteger(0) ? idText(row.integer(0)) : row.stored(0);
        part.records.push_back(Record{id, joinedName_(row, 1), breeds_.of(row, 4), sexes_.of(row, 5),
                                      dates_.of(row, 6), coi, row.integer(8) != 0,
                                      row.isNull(9) ? std::nullopt : std::optional<double>(row.real(9))});
    }

private:
    const std::pair<QString, double>& coefficientOf(const Row& row, int column)
    {
        if (row.isNull(column)) return none_;
        const QByteArray bytes = row.storedInPlace(column);
        auto known = coefficients_.constFind(bytes);
        if (known == coefficients_.constEnd()) {
            const QString text = row.stored(column);
            bool number = false;
            const double value = text.toDouble(&number);
            known = coefficients_.insert(QByteArray(bytes.constData(), bytes.size()), {text, number ? value : 0.0});
        }
        return *known;
    }

    NameJoiner joinedName_;
    TextCache breeds_{true}, sexes_{false}, dates_{false};
    QHash<QByteArray, std::pair<QString, double>> coefficients_;
    const std::pair<QString, double> none_;
};

// One part's statement, its values and how its records are put in order.
struct PartRead {
    QString sql;
    QVariantList values;
    std::optional<bool> highestFirst;  // sorted here by coefficient; none: in the statement's order
    std::size_t mostRows = 0;          // at most this many rows, when known
};

// Reads the rows of the statement into the part and puts them in order; a
// refusal ends the part there, the rows read until then standing, and is
// noted in the part for its caller to log.
void readPart(db::Connection& connection, const PartRead& read, Part& part)
{
    db::Statement statement = connection.prepare(read.sql);
    if (!statement.isValid() || !statement.bindAll(read.values)) {
        part.failure = connection.lastError();
        return;
    }
    // Room for every row at once: growing the list copied it again and again.
    part.records.reserve(read.mostRows);
    part.terms.reserve(read.mostRows);
    RecordMaker maker;
    const Row row(statement);
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) maker.add(row, part);
    if (step == db::Statement::Step::Error) part.failure = connection.lastError();
    if (read.highestFirst) sortByCoefficient(part.records, *read.highestFirst);
}

// The part read on a read-only connection of its own beside the herd's.
Part readOnOwnConnection(const db::Connection& beside, const PartRead& read)
{
    Part part;
    db::Connection own;
    part.opened = own.openReadOnlyBeside(beside);
    if (part.opened) readPart(own, read, part);
    return part;
}

// The first and last row numbers of the table (each found at an end of the
// table's tree, not by a pass over it); none for an empty table or a refused
// statement.
using RowSpan = std::pair<qint64, qint64>;
std::optional<RowSpan> rowNumbers(db::Connection& connection)
{
    db::Statement span =
        connection.prepare(QStringLiteral("SELECT (SELECT min(rowid) FROM tree), (SELECT max(rowid) FROM tree)"));
    if (!span.isValid() || span.step() != db::Statement::Step::Row || span.isNull(0) || span.isNull(1))
        return std::nullopt;
    return RowSpan{span.integer(0), span.integer(1)};
}

// Another connection would not see what an open transaction wrote, nor
// reach a file that has no path.
bool othersSeeAll(db::Connection& connection) { return !connection.inTransaction() && !connection.path().isEmpty(); }

// The parts of a table's rows between row numbers one after the other, each
// read in the table's order: one after the other they are the rows as one
// read gives them. None for the whole table in one.
std::optional<sql::Condition> partOfRows(const std::optional<RowSpan>& span, int part, int parts)
{
    if (!span || parts <= 1) return std::nullopt;
    const qint64 rows = span->second - span->first + 1;
    const qint64 from = span->first + rows * part / parts;
    const qint64 below = span->first + rows * (part + 1) / parts;
    // The first and last parts stay open at their ends.
    if (part == 0) return sql::Condition::expression("rowid < ?", {below});
    if (part + 1 == parts) return sql::Condition::expression("rowid >= ?", {from});
    return sql::Condition::expression("rowid >= ? AND rowid < ?", {from, below});
}

Listing readInParts(db::Connection& connection, bool myStockOnly, Order order, int parts,
                    const std::optional<RowSpan>& span)
{
    if (!span) parts = 1;
    std::size_t rows = 0;
    if (parts == 1) {
        db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
        if (count.isValid() && count.step() == db::Statement::Step::Row)
            rows = std::size_t(std::max<qint64>(0, count.integer(0)));
    }
    const sql::Condition stock = myStock();
    // Sorting the whole rows in the database took longer than reading them.
    const bool inMemory = isCoefficientOrder(order);
    const auto partRead = [&](int part) {
        // The flag of every row from the same test as the condition.
        PartRead read{QStringLiteral("SELECT id, prefix, name, suffix, breed, sex, DOB, coi, COALESCE((")
                          + stock.sqlText() + QStringLiteral("), 0), CAST(coi AS REAL) FROM tree"),
                      stock.values(), std::nullopt};
        std::optional<sql::Condition> condition = partOfRows(span, part, parts);
        if (myStockOnly) condition = condition ? condition->and_(stock) : stock;
        if (condition) {
            read.sql += condition->where();
            read.values += condition->values();
        }
        if (inMemory) read.highestFirst = order != Order::CoiLowest;
        else read.sql += orderClause(order);
        // A part holds no more rows than its row numbers; room not written
        // to costs no memory.
        constexpr qint64 mostRoom = qint64(1) << 22;
        if (span && parts > 1)
            read.mostRows = std::size_t(std::min((span->second - span->first) / parts + 2, mostRoom));
        else read.mostRows = rows;
        return read;
    };
    std::vector<Part> read(std::size_t(std::max(1, parts)));
    {
        // Every part but the first on a worker, the first here on the
        // connection itself; the workers are waited for as they end.
        std::vector<std::future<Part>> others;
        for (int part = 1; part < parts; ++part)
            others.push_back(std::async(std::launch::async, readOnOwnConnection, std::cref(connection), partRead(part)));
        // No herd open: an empty list, nothing failed.
        if (connection.isOpen()) readPart(connection, partRead(0), read.front());
        for (std::size_t part = 1; part < read.size(); ++part) read[part] = others[part - 1].get();
    }
    Listing listing;
    for (std::size_t part = 0; part < read.size(); ++part) {
        // A part whose connection did not open is read on the connection itself.
        if (!read[part].opened) {
            read[part] = Part();
            readPart(connection, partRead(int(part)), read[part]);
        }
        // Logged; the rows read so far are shown.
        if (!read[part].failure.isEmpty()) Error::writeErrorLog(logSource, read[part].failure);
        // Added in the order of the rows, as one read adds them.
        for (const double term : read[part].terms) listing.total += term;
    }
    if (read.size() == 1) listing.records = std::move(read.front().records);
    else listing.records = merged(read, order != Order::CoiLowest);
    return listing;
}

// The parts a studbook's list is read in. Most of its time goes into
// decrypting the table's pages, which connections of their own do side by
// side; each costs its key derivation (tens of milliseconds), worth it only
// for a large table.
int partsFor(const std::optional<RowSpan>& span)
{
    constexpr qint64 largeTable = 100000;
    constexpr int mostParts = 4;
    if (!span || span->second - span->first < largeTable) return 1;
    return std::clamp(QThread::idealThreadCount(), 1, mostParts);
}

} // namespace

Listing read(db::Connection& connection, bool myStockOnly, Order order)
{
    // Sorted in memory, the list is the same whatever parts it is read in.
    std::optional<RowSpan> span;
    if (isCoefficientOrder(order) && othersSeeAll(connection)) span = rowNumbers(connection);
    return readInParts(connection, myStockOnly, order, partsFor(span), span);
}

Listing read(db::Connection& connection, bool myStockOnly, Order order, int parts)
{
    std::optional<RowSpan> span;
    if (parts > 1 && isCoefficientOrder(order) && othersSeeAll(connection)) span = rowNumbers(connection);
    return readInParts(connection, myStockOnly, order, parts, span);
}

namespace {

// The averages' statement: one pass over the index of the coefficients,
// which holds every column read. The all-records year is the first four
// characters of the date and its average is taken over the numeric value;
// the own-breeding year is the year the date function reads (none for a text
// that is no date). Own breeding: the dam or the sire of a recorded mating
// is a parent. The test stays out of WHERE, where an OR of the two would
// make the database look every row up one by one.
const QString averagesSql = QStringLiteral(
    "SELECT substr(dob, 1, 4), CASE WHEN motherid IN (SELECT motherid FROM breeding) THEN 1 "
    "WHEN fatherid IN (SELECT fatherid FROM breeding) THEN 1 ELSE 0 END, dob, CAST(coi AS REAL) FROM tree");

// A year while reading: a year of four digits (as nearly every stored date
// begins) is its number; any other text is a key after them, its place
// among the texts of its part. No text and no hash is made for a row.
constexpr quint32 yearNumbers = 10000;
constexpr quint32 notOwnBreeding = std::numeric_limits<quint32>::max();

// What a row adds, kept in the order of the rows so that each sum adds its
// values in that order, however many parts the rows were read in.
struct Term {
    quint32 year;
    quint32 ownYear;  // notOwnBreeding for a row not of own breeding
    double value;     // NaN for NULL, which the database never gives for a number
};

struct AveragesPart {
    std::vector<Term> terms;
    std::vector<QByteArray> texts;  // the keys from yearNumbers on
    bool opened = true;             // false: the part's connection did not open
    QString failure;                // the database's refusal; empty when all was read
};

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// The number of four digits at `at`; -1 when one is no digit.
int fourDigits(const char* at)
{
    int number = 0;
    for (int i = 0; i < 4; ++i) {
        const int next = digit(at[i]);
        if (next < 0) return -1;
        number = 10 * number + next;
    }
    return number;
}

int twoDigits(const char* at)
{
    const int tens = digit(at[0]);
    const int ones = digit(at[1]);
    return tens < 0 || ones < 0 ? -1 : 10 * tens + ones;
}

// A date the date function reads as it stands, YYYY-MM-DD: its year is its
// first four digits (a day past the month's end falls in the next month of
// the same year).
bool isPlainDate(const QByteArray& date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || fourDigits(date.constData()) < 0) return false;
    const int month = twoDigits(date.constData() + 5);
    const int day = twoDigits(date.constData() + 8);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The years of one part's rows.
class PartYears {
public:
    PartYears(db::Connection& connection, AveragesPart& part) : dateYears_(connection), part_(part) {}

    quint32 of(const QByteArray& year)
    {
        const int number = year.size() == 4 ? fourDigits(year.constData()) : -1;
        if (number >= 0) return quint32(number);
        auto found = keys_.constFind(year);
        if (found == keys_.constEnd()) {
            part_.texts.emplace_back(year.constData(), year.size());
            found = keys_.insert(part_.texts.back(), yearNumbers + quint32(part_.texts.size() - 1));
        }
        return *found;
    }
    // The year the date function reads from the stored date: that of a date
    // text as it stands read here, any other asked once.
    quint32 ofDate(const Row& row, int column)
    {
        if (row.kind(column) == db::SortValue::Kind::Text) {
            const QByteArray date = row.storedInPlace(column);
            if (isPlainDate(date)) return quint32(fourDigits(date.constData()));
        }
        return of(dateYears_.of(row, column));
    }

private:
    DateYears dateYears_;
    AveragesPart& part_;
    QHash<QByteArray, quint32> keys_;
};

// Reads the rows of the statement into the part; a refusal ends the part
// there and is noted in it for its caller to log.
void readAveragesPart(db::Connection& connection, const QString& sql, const QVariantList& values, AveragesPart& part)
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) {
        part.failure = connection.lastError();
        return;
    }
    PartYears years(connection, part);
    const Row row(statement);
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        const quint32 year = years.of(row.storedInPlace(0));
        const quint32 ownYear = row.integer(1) != 0 ? years.ofDate(row, 2) : notOwnBreeding;
        part.terms.push_back({year, ownYear, row.isNull(3) ? std::numeric_limits<double>::quiet_NaN() : row.real(3)});
    }
    if (step == db::Statement::Step::Error) part.failure = connection.lastError();
}

AveragesPart readAveragesOnOwnConnection(const db::Connection& beside, const QString& sql, const QVariantList& values)
{
    AveragesPart part;
    db::Connection own;
    part.opened = own.openReadOnlyBeside(beside);
    if (part.opened) readAveragesPart(own, sql, values, part);
    return part;
}

struct Sum {
    double sum = 0;
    qint64 count = 0;
    void add(double value)
    {
        if (std::isnan(value)) return;
        sum += value;
        ++count;
    }
};

// The sums by year: the years of four digits in a table by their number,
// the other texts by their bytes; as texts, in their order, at the end.
class Years {
public:
    Years() : byNumber_(yearNumbers) {}

    Sum& ofNumber(quint32 number)
    {
        Year& year = byNumber_[number];
        year.seen = true;
        return year.sum;
    }
    Sum& ofText(const QByteArray& text) { return others_[text]; }
    QMap<QString, Sum> byText() const
    {
        QMap<QString, Sum> texts;
        for (quint32 number = 0; number < yearNumbers; ++number) {
            if (byNumber_[number].seen)
                texts.insert(QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')), byNumber_[number].sum);
        }
        // Texts that read the same add to one year.
        for (const auto& [text, other] : others_) {
            Sum& sum = texts[QString::fromUtf8(text)];
            sum.sum += other.sum;
            sum.count += other.count;
        }
        return texts;
    }

private:
    struct Year {
        Sum sum;
        bool seen = false;
    };
    std::vector<Year> byNumber_;
    std::map<QByteArray, Sum> others_;  // each sum stays where it is
};

// The year's sum of a key of the part; a text's is found once.
class PartSums {
public:
    PartSums(Years& years, const AveragesPart& part) : years_(years), part_(part), texts_(part.texts.size(), nullptr) {}
    Sum& of(quint32 key)
    {
        if (key < yearNumbers) return years_.ofNumber(key);
        Sum*& sum = texts_[key - yearNumbers];
        if (!sum) sum = &years_.ofText(part_.texts[key - yearNumbers]);
        return *sum;
    }

private:
    Years& years_;
    const AveragesPart& part_;
    std::vector<Sum*> texts_;
};

// One pass over the herd, summed here: grouping in the database sorted
// every row first, which took most of the time. Most of the pass is the
// database's look-ups of each row's parents among the matings: a studbook's
// rows are read in parts side by side, each but the first on a read-only
// connection of its own, and summed in the order of the rows as one pass
// sums them.
Averages averagesInParts(db::Connection& connection, int parts, const std::optional<RowSpan>& span)
{
    if (!span) parts = 1;
    const auto partRead = [&](int part) {
        std::pair<QString, QVariantList> read{averagesSql, {}};
        if (const std::optional<sql::Condition> condition = partOfRows(span, part, parts)) {
            read.first += condition->where();
            read.second = condition->values();
        }
        return read;
    };
    std::vector<AveragesPart> stretches(static_cast<std::size_t>(parts));
    {
        std::vector<std::future<AveragesPart>> others;
        for (int part = 1; part < parts; ++part) {
            auto [sql, values] = partRead(part);
            others.push_back(std::async(std::launch::async, readAveragesOnOwnConnection, std::cref(connection),
                                        std::move(sql), std::move(values)));
        }
        // No herd open: nothing to average, nothing failed.
        if (connection.isOpen()) {
            const auto [sql, values] = partRead(0);
            readAveragesPart(connection, sql, values, stretches.front());
        }
        for (std::size_t part = 1; part < stretches.size(); ++part) stretches[part] = others[part - 1].get();
    }
    Averages result;
    Years allYears;
    Years ownYears;
    Sum overall;
    for (std::size_t part = 0; part < stretches.size(); ++part) {
        // A part whose connection did not open is read on the connection itself.
        if (!stretches[part].opened) {
            stretches[part] = AveragesPart();
            const auto [sql, values] = partRead(int(part));
            readAveragesPart(connection, sql, values, stretches[part]);
        }
        // Nothing when the statement was refused.
        if (!stretches[part].failure.isEmpty()) {
            Error::writeErrorLog(logSource, stretches[part].failure);
            return result;
        }
        PartSums all(allYears, stretches[part]);
        PartSums own(ownYears, stretches[part]);
        for (const Term& term : stretches[part].terms) {
            all.of(term.year).add(term.value);
            overall.add(term.value);
            if (term.ownYear != notOwnBreeding) own.of(term.ownYear).add(term.value);
        }
    }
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

} // namespace

Averages averages(db::Connection& connection)
{
    std::optional<RowSpan> span;
    if (othersSeeAll(connection)) span = rowNumbers(connection);
    return averagesInParts(connection, partsFor(span), span);
}

Averages averages(db::Connection& connection, int parts)
{
    std::optional<RowSpan> span;
    if (parts > 1 && othersSeeAll(connection)) span = rowNumbers(connection);
    return averagesInParts(connection, parts, span);
}

} // namespace lists::storedCoefficients
