#include "data/lineage/oldestfirst.h"

#include "data/db/database.h"
#include "data/db/schema.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace oldestFirst {

namespace {

// A date of birth as SQLite compares it, with the record it belongs to,
// small enough for a whole studbook: the sort's entries are the records
// themselves, so that nothing but them and the result is held. A text or
// blob is compared through its first 16 bytes packed into two numbers (a
// whole date fits), and through its bytes in the pool only beyond them: only
// such longer values are kept in the pool. A number keeps its integer form in
// `head` and its real form in `next`.
struct BirthKey {
    quint64 head = 0;
    quint64 next = 0;
    qint64 id = 0;
    qint64 text = -1;     // the record's stored text, or its place in the order of the read
    quint32 longText = 0;  // of a text or blob of more than 16 bytes: its place in the places of the pool
    quint8 kind = 0;     // a db::SortValue::Kind, in its order
    bool isInteger = false;
    quint8 length = 0;   // of a text or blob; more than 16 bytes count as 17
};
static_assert(sizeof(BirthKey) <= 40, "a whole registry's keys are held at once");

constexpr qsizetype packedBytes = 16;

// The texts and blobs of more than 16 bytes.
struct LongTexts {
    ids::TextPool pool;
    std::vector<qint64> places;
};

quint64 bigEndianAt(QByteArrayView bytes, qsizetype from)
{
    quint64 value = 0;
    for (qsizetype at = from; at < from + 8; ++at)
        value = (value << 8) | (at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u);
    return value;
}

int compareNumbers(const BirthKey& a, const BirthKey& b)
{
    if (a.isInteger && b.isInteger) {
        const auto left = static_cast<qint64>(a.head);
        const auto right = static_cast<qint64>(b.head);
        return left < right ? -1 : (left > right ? 1 : 0);
    }
    const double left = std::bit_cast<double>(a.next);
    const double right = std::bit_cast<double>(b.next);
    return left < right ? -1 : (left > right ? 1 : 0);
}

int compareBytes(QByteArrayView a, QByteArrayView b)
{
    const int common = std::memcmp(a.data(), b.data(), static_cast<std::size_t>(std::min(a.size(), b.size())));
    if (common != 0) return common < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The bytes of a text or blob: from the pool, or (16 bytes or fewer) unpacked into `room`.
QByteArrayView bytesOf(const BirthKey& key, const LongTexts& texts, std::array<char, packedBytes>& room)
{
    if (key.length > packedBytes) return texts.pool.at(texts.places[key.longText]);
    for (qsizetype at = 0; at < packedBytes; ++at) {
        const quint64 word = at < 8 ? key.head : key.next;
        room[std::size_t(at)] = static_cast<char>(word >> (8 * (7 - at % 8)));
    }
    return QByteArrayView(room.data(), key.length);
}

int comparePacked(const BirthKey& a, const BirthKey& b, const LongTexts& texts)
{
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    if (a.next != b.next) return a.next < b.next ? -1 : 1;
    if (a.length <= packedBytes && b.length <= packedBytes) return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    std::array<char, packedBytes> left{};
    std::array<char, packedBytes> right{};
    return compareBytes(bytesOf(a, texts, left), bytesOf(b, texts, right));
}

void setBytes(BirthKey& key, QByteArrayView bytes, LongTexts& texts)
{
    key.head = bigEndianAt(bytes, 0);
    key.next = bigEndianAt(bytes, 8);
    key.length = static_cast<quint8>(std::min(bytes.size(), packedBytes + 1));
    if (key.length <= packedBytes) return;
    key.longText = static_cast<quint32>(texts.places.size());
    texts.places.push_back(texts.pool.add(bytes));
}

BirthKey birthKey(const db::Statement& row, int column, LongTexts& texts)
{
    // The type is read first: asking for the text converts a number in place.
    BirthKey key;
    const db::SortValue::Kind kind = row.kind(column);
    key.kind = static_cast<quint8>(kind);
    switch (kind) {
    case db::SortValue::Kind::Null:
        break;
    case db::SortValue::Kind::Number:
        key.isInteger = row.isInteger(column);
        key.head = static_cast<quint64>(row.integer(column));
        key.next = std::bit_cast<quint64>(row.real(column));
        break;
    case db::SortValue::Kind::Text: {
        const QByteArray text = row.textInPlace(column);
        setBytes(key, QByteArrayView(text.constData(), text.size()), texts);
        break;
    }
    case db::SortValue::Kind::Blob: {
        const QByteArray blob = row.blob(column);
        setBytes(key, QByteArrayView(blob.constData(), blob.size()), texts);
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

std::optional<StoredCoefficients> read(db::Connection& connection, Contents contents, std::size_t expected)
{
    db::Statement statement = connection.prepare(statementFor(contents));
    if (!statement.isValid()) return std::nullopt;
    StoredCoefficients found;
    std::vector<BirthKey> births;
    // Room for the records expected made at once: growing a registry's
    // keys by copies would hold them twice over at the last copy.
    births.reserve(expected);
    LongTexts birthTexts;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        BirthKey birth = birthKey(statement, 1, birthTexts);
        birth.id = statement.integer(0);
        if (contents == Contents::IdsOnly) {
            birth.text = static_cast<qint64>(births.size());
        } else {
            const QByteArray coi = statement.textInPlace(2);
            birth.text = coi.isEmpty() ? -1 : found.texts.add(QByteArrayView(coi.constData(), coi.size()));
        }
        births.push_back(birth);
    }
    if (step == db::Statement::Step::Error) return std::nullopt;

    std::sort(births.begin(), births.end(), [&](const BirthKey& left, const BirthKey& right) {
        int result = left.kind == right.kind ? 0 : (left.kind < right.kind ? -1 : 1);
        if (result == 0 && left.kind == quint8(db::SortValue::Kind::Number)) result = compareNumbers(left, right);
        if (result == 0 && (left.kind == quint8(db::SortValue::Kind::Text) || left.kind == quint8(db::SortValue::Kind::Blob)))
            result = comparePacked(left, right, birthTexts);
        return result != 0 ? result < 0 : left.id < right.id;
    });
    found.records.reserve(births.size());
    for (const BirthKey& birth : births) {
        if (contents == Contents::IdsOnly)
            found.records.push_back({birth.id, -1, birth.text});
        else
            found.records.push_back({birth.id, birth.text, -1});
    }
    return found;
}

} // namespace oldestFirst
