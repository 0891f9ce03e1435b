#include "data/db/sortvalue.h"
#include "data/db/database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace db {

SortValue SortValue::number(qint64 integer, double real, bool isInteger, QByteArray textForm)
{
    SortValue value;
    value.kind_ = Kind::Number;
    value.isInteger_ = isInteger;
    value.integer_ = integer;
    value.real_ = real;
    value.bytes_ = std::move(textForm);
    return value;
}

SortValue SortValue::text(QByteArray utf8)
{
    SortValue value;
    value.kind_ = Kind::Text;
    value.bytes_ = std::move(utf8);
    return value;
}

SortValue SortValue::blob(QByteArray bytes)
{
    SortValue value;
    value.kind_ = Kind::Blob;
    value.bytes_ = std::move(bytes);
    return value;
}

int compare(const SortValue& a, const SortValue& b)
{
    if (a.kind_ != b.kind_) return a.kind_ < b.kind_ ? -1 : 1;
    switch (a.kind_) {
    case SortValue::Kind::Null:
        return 0;
    case SortValue::Kind::Number:
        if (a.isInteger_ && b.isInteger_) return a.integer_ < b.integer_ ? -1 : (a.integer_ > b.integer_ ? 1 : 0);
        return a.real_ < b.real_ ? -1 : (a.real_ > b.real_ ? 1 : 0);
    default: {
        // memcmp order over the common length, then the shorter first.
        const int common = std::memcmp(a.bytes_.constData(), b.bytes_.constData(),
                                       static_cast<size_t>(std::min(a.bytes_.size(), b.bytes_.size())));
        if (common != 0) return common < 0 ? -1 : 1;
        return a.bytes_.size() < b.bytes_.size() ? -1 : (a.bytes_.size() > b.bytes_.size() ? 1 : 0);
    }
    }
}

namespace {

constexpr qsizetype packedBytes = 16;

quint64 bigEndianAt(const char* bytes, qsizetype size, qsizetype from)
{
    quint64 word = 0;
    for (qsizetype index = from; index < from + 8; ++index)
        word = (word << 8) | (index < size ? static_cast<quint8>(bytes[index]) : 0u);
    return word;
}

} // namespace

void SortColumn::appendPacked(SortValue::Kind kind, const char* bytes, qsizetype size)
{
    Key key;
    key.kind = static_cast<quint8>(kind);
    key.head = bigEndianAt(bytes, size, 0);
    key.next = bigEndianAt(bytes, size, 8);
    key.length = static_cast<quint8>(std::min(size, packedBytes + 1));
    keys_.push_back(key);
}

void SortColumn::append(const SortValue& value)
{
    const SortValue::Kind kind = value.kind();
    const qsizetype size = kind == SortValue::Kind::Null ? 0 : value.bytes().size();
    const bool number = kind == SortValue::Kind::Number;
    if (number || size > packedBytes) whole_.insert(static_cast<quint32>(keys_.size()), value);
    // A number's text form says nothing of its order.
    appendPacked(kind, value.bytes().constData(), number ? 0 : size);
}

void SortColumn::append(const Statement& statement, int column)
{
    const SortValue::Kind kind = statement.kind(column);
    if (kind == SortValue::Kind::Number) return append(statement.sortValue(column));
    const QByteArray bytes = kind == SortValue::Kind::Null ? QByteArray() : statement.textInPlace(column);
    if (bytes.size() > packedBytes) return append(statement.sortValue(column));
    appendPacked(kind, bytes.constData(), bytes.size());
}

void SortColumn::append(SortColumn&& other)
{
    const auto offset = static_cast<quint32>(keys_.size());
    for (auto value = other.whole_.cbegin(); value != other.whole_.cend(); ++value)
        whole_.insert(value.key() + offset, value.value());
    keys_.insert(keys_.end(), other.keys_.begin(), other.keys_.end());
    other = {};
}

namespace {

// The key's bytes from the least significant: its length, the next 8 bytes
// and the first 8 from the last, then its kind.
constexpr int keyDigits = 18;

} // namespace

quint8 SortColumn::digitOf(const Key& key, int digit)
{
    if (digit == 0) return key.length;
    if (digit <= 8) return static_cast<quint8>(key.next >> (8 * (digit - 1)));
    if (digit <= 16) return static_cast<quint8>(key.head >> (8 * (digit - 9)));
    return key.kind;
}

std::vector<size_t> SortColumn::descendingOrder() const
{
    // A radix sort of the packed keys, one byte a pass, greatest byte first
    // and equal ones in the order they come: stable, so equal keys end in
    // the order of their positions. A pass over a byte alike in every key
    // (the century of a list of dates) is left out.
    std::vector<Placed> placed(keys_.size());
    for (size_t position = 0; position < placed.size(); ++position)
        placed[position] = {keys_[position], static_cast<quint32>(position)};
    std::vector<Placed> spare(placed.size());
    for (int digit = 0; digit < keyDigits && placed.size() > 1; ++digit) {
        std::array<size_t, 256> count{};
        for (const Placed& one : placed) ++count[digitOf(one.key, digit)];
        if (count[digitOf(placed.front().key, digit)] == placed.size()) continue;
        std::array<size_t, 256> next{};
        size_t offset = 0;
        for (int byte = 255; byte >= 0; --byte) {
            next[static_cast<size_t>(byte)] = offset;
            offset += count[static_cast<size_t>(byte)];
        }
        for (const Placed& one : placed) spare[next[digitOf(one.key, digit)]++] = one;
        placed.swap(spare);
    }
    // Numbers, and texts alike in their packed bytes and both longer, are
    // put in order by their whole values, each run of them on its own.
    const auto comparedWhole = [](const Key& key) {
        return key.kind == static_cast<quint8>(SortValue::Kind::Number) || key.length > packedBytes;
    };
    for (size_t first = 0; first < placed.size();) {
        const Key& key = placed[first].key;
        size_t end = first + 1;
        if (comparedWhole(key)) {
            while (end < placed.size() && placed[end].key.kind == key.kind && placed[end].key.head == key.head &&
                   placed[end].key.next == key.next && comparedWhole(placed[end].key))
                ++end;
            std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                             placed.begin() + static_cast<std::ptrdiff_t>(end),
                             [this](const Placed& left, const Placed& right) {
                                 return compare(whole_.value(left.position), whole_.value(right.position)) > 0;
                             });
        }
        first = end;
    }
    std::vector<size_t> order(placed.size());
    for (size_t index = 0; index < placed.size(); ++index) order[index] = placed[index].position;
    return order;
}

std::vector<size_t> descendingOrder(const std::vector<SortValue>& values)
{
    SortColumn column;
    for (const SortValue& value : values) column.append(value);
    return column.descendingOrder();
}

} // namespace db
