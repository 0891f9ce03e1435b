#include "data/lineage/oldestfirst.h"

#include "data/db/database.h"
#include "data/db/schema.h"

#include <algorithm>
#include <cstring>

namespace oldestFirst {

namespace {

// A date of birth as SQLite compares it, with the record it belongs to,
// small enough for a whole studbook. A text or blob is compared through its
// first 16 bytes packed into two numbers (a whole date fits), and through
// its bytes in the pool only beyond them: sorting then reads the entries
// alone instead of waiting on the pool for every comparison.
struct BirthKey {
    quint64 head = 0;
    quint64 next = 0;
    qint64 integer = 0;
    double real = 0;
    qint64 bytes = -1;   // place in the pool of a text or blob
    qint64 id = 0;
    quint32 read = 0;    // place in the order of the read
    db::SortValue::Kind kind = db::SortValue::Kind::Null;
    bool isInteger = false;
    quint8 length = 0;   // of a text or blob; more than 16 bytes count as 17
};

constexpr qsizetype packedBytes = 16;

quint64 bigEndianAt(QByteArrayView bytes, qsizetype from)
{
    quint64 value = 0;
    for (qsizetype at = from; at < from + 8; ++at)
        value = (value << 8) | (at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u);
    return value;
}

int compareNumbers(const BirthKey& a, const BirthKey& b)
{
    if (a.isInteger && b.isInteger) return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
}

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const int common = std::memcmp(a.data(), b.data(), static_cast<std::size_t>(std::min(a.size(), b.size())));
    if (common != 0) return common < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int comparePacked(const BirthKey& a, const BirthKey& b, const ids::TextPool& pool)
{
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    if (a.next != b.next) return a.next < b.next ? -1 : 1;
    if (a.length <= packedBytes && b.length <= packedBytes) return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    return compareBytes(pool.at(a.bytes), pool.at(b.bytes));
}

void setBytes(BirthKey& key, QByteArrayView bytes, ids::TextPool& pool)
{
    key.head = bigEndianAt(bytes, 0);
    key.next = bigEndianAt(bytes, 8);
    key.length = static_cast<quint8>(std::min(bytes.size(), packedBytes + 1));
    key.bytes = pool.add(bytes);
}

BirthKey birthKey(const db::Statement& row, int column, ids::TextPool& pool)
{
    // The type is read first: asking for the text converts a number in place.
    BirthKey key;
    key.kind = row.kind(column);
    switch (key.kind) {
    case db::SortValue::Kind::Null:
        break;
    case db::SortValue::Kind::Number:
        key.isInteger = row.isInteger(column);
        key.integer = row.integer(column);
        key.real = row.real(column);
        break;
    case db::SortValue::Kind::Text: {
        const QByteArray text = row.textInPlace(column);
        setBytes(key, QByteArrayView(text.constData(), text.size()), pool);
        break;
    }
    case db::SortValue::Kind::Blob: {
        const QByteArray blob = row.blob(column);
        setBytes(key, QByteArrayView(blob.constData(), blob.size()), pool);
        break;
    }
    }
    return key;
}

QString statementFor(Contents contents)
{
    // The index of the coefficients holds the id, the date of birth and the
    // coefficient: a small part of the table's pages. The index by name
    // holds the id and the date of birth.
    if (contents == Contents::Coefficients) return QStringLiteral("SELECT id, dob, coi FROM tree");
    return QStringLiteral("SELECT id, dob, NULL FROM tree WHERE %1 ORDER BY name, id")
        .arg(QLatin1String(schema::wholeHerd));
}

} // namespace

std::optional<StoredCoefficients> read(db::Connection& connection, Contents contents)
{
    db::Statement statement = connection.prepare(statementFor(contents));
    if (!statement.isValid()) return std::nullopt;
    StoredCoefficients found;
    std::vector<StoredCoefficient> readOrder;
    std::vector<BirthKey> births;
    ids::TextPool birthTexts;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        BirthKey birth = birthKey(statement, 1, birthTexts);
        birth.id = statement.integer(0);
        birth.read = static_cast<quint32>(readOrder.size());
        births.push_back(birth);
        const QByteArray coi = statement.textInPlace(2);
        readOrder.push_back({statement.integer(0),
                              coi.isEmpty() ? -1 : found.texts.add(QByteArrayView(coi.constData(), coi.size())),
                              contents == Contents::IdsOnly ? qint64(readOrder.size()) : -1});
    }
    if (step == db::Statement::Step::Error) return std::nullopt;

    std::sort(births.begin(), births.end(), [&](const BirthKey& left, const BirthKey& right) {
        int result = left.kind == right.kind ? 0 : (left.kind < right.kind ? -1 : 1);
        if (result == 0 && left.kind == db::SortValue::Kind::Number) result = compareNumbers(left, right);
        if (result == 0 && left.bytes >= 0) result = comparePacked(left, right, birthTexts);
        return result != 0 ? result < 0 : left.id < right.id;
    });
    found.records.reserve(births.size());
    for (const BirthKey& birth : births) found.records.push_back(readOrder[birth.read]);
    return found;
}

} // namespace oldestFirst
