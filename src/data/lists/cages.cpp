#include "data/lists/cages.h"

#include "base/validate.h"
#include "data/herd/connectdata.h"
#include "data/animals/groups.h"
#include "data/db/database.h"
#include "data/lists/rowreader.h"
#include "data/db/sqlcondition.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace lists::cages {

namespace {

// The padded number as SQL writes it, for the database to put the rows in
// the order the list shows them where the program cannot be sure to.
QString paddedOrder(const char* column)
{
    return QStringLiteral("CASE WHEN length(%1) = 1 AND %1 GLOB '[0-9]' THEN '0' || %1 ELSE %1 END COLLATE NOCASE, id")
        .arg(QLatin1String(column));
}

struct Query {
    std::optional<sql::Condition> where;
    QString orderBy;
};

Query queryOf(const Request& request)
{
    switch (request.order) {
    case Order::Cage:
        return {sql::Condition::notEquals("cage", QString(), sql::Nulls::Excluded), paddedOrder("cage")};
    case Order::Tag:
        return {sql::Condition::notEquals("tag", QString(), sql::Nulls::Excluded), paddedOrder("tag")};
    case Order::Group: {
        std::optional<sql::Condition> group = groupCondition(request.groupText);
        return {group.value_or(sql::Condition::expression("0 = 1")), QStringLiteral("tag, id")};
    }
    case Order::Name:
        break;
    }
    return {std::nullopt, QStringLiteral("name COLLATE NOCASE, id")};
}

// The views the program puts in order after the read: the column of the
// key in the read's row, and whether it is the padded number.
struct SortedHere {
    int column;
    bool padded;
};

std::optional<SortedHere> sortedHere(Order order)
{
    switch (order) {
    case Order::Cage: return SortedHere{1, true};
    case Order::Name: return SortedHere{2, false};
    case Order::Tag: return SortedHere{3, true};
    case Order::Group: break;
    }
    return std::nullopt;
}

// The byte as NOCASE compares it: only the plain capitals fold.
inline uchar folded(char byte)
{
    const auto value = static_cast<uchar>(byte);
    return value >= 'A' && value <= 'Z' ? static_cast<uchar>(value + ('a' - 'A')) : value;
}

// The text as the view's order expression makes it: a lone digit padded.
QByteArrayView keyText(QByteArrayView stored, bool padded)
{
    static const char paddedDigits[] = "00010203040506070809";
    if (padded && stored.size() == 1 && stored[0] >= '0' && stored[0] <= '9')
        return QByteArrayView(paddedDigits + 2 * (stored[0] - '0'), 2);
    return stored;
}

// NOCASE's order of two texts without a NUL: byte by byte with the plain
// capitals folded, a text before those it begins.
int compareFolded(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uchar x = folded(a[i]);
        const uchar y = folded(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The first eight folded bytes, big-endian: they decide most comparisons.
quint64 headOf(QByteArrayView text)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < 8; ++i) head = (head << 8) | (i < text.size() ? folded(text[i]) : 0u);
    return head;
}

} // namespace

// Fills a view from its read.
struct ViewFill {
    struct Key {
        quint64 head;
        qint64 id;
        quint32 read;
        bool isText; // a NULL comes before every text
        bool whole;  // the head holds the whole text
    };

    static QByteArrayView keyOf(const View& view, quint32 read, const SortedHere& key)
    {
        return keyText(view.texts_.bytes(read, key.column - 1), key.padded);
    }

    // The rows of `sql` (no ORDER BY) in the view's order, sorted here as
    // ORDER BY <key> COLLATE NOCASE, id sorts them. False when a key is no
    // text or holds a NUL, which only the database orders for sure.
    static bool readSorted(db::Connection& connection, const QString& sql, const QVariantList& values,
                           const SortedHere& key, View& view, const std::atomic<bool>* stop)
    {
        std::vector<Key> keys;
        bool plain = true;
        const bool complete = forEachRow(connection, sql, values, logSource, [&](const Row& row) {
            // The kind first: reading a number as text would convert it.
            const db::SortValue::Kind kind = row.kind(key.column);
            view.ids_.push_back(row.integer(0));
            const quint32 read = view.texts_.append(row, {1, 2, 3});
            if (kind == db::SortValue::Kind::Null) {
                keys.push_back({0, view.ids_.back(), read, false, true});
                return;
            }
            const QByteArrayView text = keyOf(view, read, key);
            const bool holdsNul = std::memchr(text.data(), 0, static_cast<size_t>(text.size())) != nullptr;
            if (kind != db::SortValue::Kind::Text || holdsNul) plain = false;
            keys.push_back({headOf(text), view.ids_.back(), read, true, text.size() <= 8});
        }, stop);
        static_cast<void>(complete); // logged; the rows read so far are shown
        if (!plain) return false;
        std::sort(keys.begin(), keys.end(), [&view, &key](const Key& a, const Key& b) {
            if (a.isText != b.isText) return b.isText;
            if (a.head != b.head) return a.head < b.head;
            // Equal heads of two whole texts are equal texts.
            if (a.isText && !(a.whole && b.whole)) {
                if (const int order = compareFolded(keyOf(view, a.read, key), keyOf(view, b.read, key)); order != 0)
                    return order < 0;
            }
            return a.id < b.id;
        });
        view.order_.reserve(keys.size());
        for (const Key& sorted : keys) view.order_.push_back(sorted.read);
        return true;
    }

    // The rows of `sql` in the order it gives them.
    static void readInOrder(db::Connection& connection, const QString& sql, const QVariantList& values, View& view,
                            const std::atomic<bool>* stop)
    {
        const bool complete = forEachRow(connection, sql, values, logSource, [&view](const Row& row) {
            view.ids_.push_back(row.integer(0));
            view.order_.push_back(view.texts_.append(row, {1, 2, 3}));
        }, stop);
        static_cast<void>(complete); // logged; the rows read so far are shown
    }

    static inline const QString logSource = QStringLiteral("frmCage.FillCageList");
};

QString addZero(const QString& text)
{
    if (text.size() == 1 && text.at(0).isDigit()) return QLatin1Char('0') + text;
    return text;
}

QString shownCage(const Animal& animal) { return addZero(validate::rpa(animal.cage)); }
QString shownName(const Animal& animal) { return validate::rpa(animal.name); }
QString shownTag(const Animal& animal) { return addZero(validate::rpa(animal.tag)); }

QString totalSuffix(const Request& request)
{
    QString suffix;
    switch (request.order) {
    case Order::Cage: suffix = QStringLiteral(" with a cage number"); break;
    case Order::Name: break;
    case Order::Tag: suffix = QStringLiteral(" with a tag number"); break;
    case Order::Group: suffix = QStringLiteral(" in group ") + request.groupText; break;
    }
    if (request.myStockOnly) suffix += QStringLiteral(" that are my stock");
    return suffix;
}

Animal View::at(std::size_t row) const
{
    const quint32 read = order_[row];
    return Animal{QString::number(ids_[read]), texts_.stored(read, 0), texts_.stored(read, 1), texts_.stored(read, 2)};
}

View animals(db::Connection& connection, const Request& request, const std::atomic<bool>* stop)
{
    View view;
    if (!connection.isOpen()) return view;
    Query query = queryOf(request);
    if (request.myStockOnly) {
        const sql::Condition mine = sql::Condition::expression(
            "ifnull(deceased, '') <> 'True' AND ifnull(sold, '') <> 'True' AND owner = 'True'");
        query.where = query.where ? query.where->and_(mine) : mine;
    }
    // Without an order the database reads the columns from the stock index,
    // which holds them all, instead of the whole table.
    QString sql = QStringLiteral("SELECT id, cage, name, tag FROM tree");
    QVariantList values;
    if (query.where) {
        sql += query.where->where();
        values = query.where->values();
    }
    if (const std::optional<SortedHere> key = sortedHere(request.order)) {
        if (ViewFill::readSorted(connection, sql, values, *key, view, stop)) return view;
        view = View();
    }
    sql += QStringLiteral(" ORDER BY ") + query.orderBy;
    ViewFill::readInOrder(connection, sql, values, view, stop);
    return view;
}

Reader::Reader(QString path, QByteArray key) : path_(std::move(path)), key_(std::move(key)) {}

Reader::~Reader() = default;

View Reader::animals(const Request& request, const std::atomic<bool>& stop)
{
    const std::lock_guard<std::mutex> alone(reading_);
    if (stop.load()) return View();
    if (!connection_) {
        auto opened = std::make_unique<db::Connection>();
        QByteArray usedKey;
        if (!db::openUnderKeyOrPlain(*opened, path_, key_, usedKey, true))
            throw std::runtime_error(("The database could not be opened: " + opened->lastError()).toStdString());
        (void)opened->exec(QStringLiteral("PRAGMA query_only = 1"));  // a safeguard: it only reads
        // As large a page cache as the herd's own: a studbook's stock index
        // stays in it from one view to the next.
        (void)dataConnect::useHerdCache(*opened);
        connection_ = std::move(opened);
    }
    return cages::animals(*connection_, request, &stop);
}

} // namespace lists::cages
