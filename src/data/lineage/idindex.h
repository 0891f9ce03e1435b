#pragma once
// Ids and names as the whole-herd structures keep them. `tree.id` and the parent
// columns hold row ids, which are whole numbers written in plain decimal
// form; keeping those as numbers (and looking them up in a table) costs a
// few bytes per animal instead of a string and a hash entry each. Any other
// text stays a text of its own.

#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ids {

// The number a text in plain decimal form stands for (as SQLite writes a
// whole number: an optional minus, no leading zero, no blank, at most 18
// digits); nothing for any other text. Works on UTF-8 bytes and UTF-16 units.
template <typename Char>
std::optional<qint64> plainNumber(const Char* text, qsizetype size)
{
    qsizetype i = 0;
    const bool negative = size > 0 && text[0] == Char('-');
    if (negative) ++i;
    if (i == size || size - i > 18) return std::nullopt;
    if (text[i] == Char('0') && (size - i > 1 || negative)) return std::nullopt;
    qint64 value = 0;
    for (; i < size; ++i) {
        if (text[i] < Char('0') || text[i] > Char('9')) return std::nullopt;
        value = value * 10 + (text[i] - Char('0'));
    }
    return negative ? -value : value;
}

// Positions found by number: a table when the numbers lie close together
// (as row ids do), a hash otherwise.
class NumberIndex {
public:
    // Makes room for `count` numbers between `lowest` and `highest`; forgets
    // what was held.
    void prepare(qint64 lowest, qint64 highest, std::size_t count)
    {
        dense_.clear();
        sparse_.clear();
        // Exact for any two numbers with highest >= lowest.
        const quint64 gap = quint64(highest) - quint64(lowest);
        isDense_ = count > 0 && gap < 4 * quint64(count) + 1024;
        if (isDense_) {
            base_ = lowest;
            dense_.assign(static_cast<std::size_t>(gap + 1), -1);
        } else {
            sparse_.reserve(count);
        }
    }
    // The position of a number; -1 when it has none.
    int find(qint64 number) const
    {
        if (isDense_) {
            const quint64 at = quint64(number) - quint64(base_);
            return number >= base_ && at < dense_.size() ? dense_[static_cast<std::size_t>(at)] : -1;
        }
        const auto found = sparse_.find(number);
        return found == sparse_.end() ? -1 : found->second;
    }
    // Only for numbers within the range prepared.
    void insert(qint64 number, int position)
    {
        if (isDense_) dense_[static_cast<std::size_t>(quint64(number) - quint64(base_))] = position;
        else sparse_[number] = position;
    }
    // Gives every position held a new value.
    template <typename F>
    void renumber(F&& newPosition)
    {
        for (int& position : dense_) {
            if (position >= 0) position = newPosition(position);
        }
        for (auto& entry : sparse_) entry.second = newPosition(entry.second);
    }
    std::size_t memoryUse() const
    {
        return dense_.capacity() * sizeof(int) + sparse_.size() * (sizeof(qint64) + sizeof(int) + 2 * sizeof(void*));
    }

private:
    bool isDense_ = true;
    qint64 base_ = 0;
    std::vector<int> dense_;
    std::unordered_map<qint64, int> sparse_;
};

// Positions by number for entries added one at a time: laid out again,
// with room to spare, when a number falls outside the layout or when the
// count has doubled since, so that however the numbers come there are few
// layouts. A new layout needs every number added so far: `replay(f)` calls
// f(number, position) for each.
class GrowingNumberIndex {
public:
    int find(qint64 number) const
    {
        return highest_ < lowest_ || number < lowest_ || number > highest_ ? -1 : index_.find(number);
    }
    // Lays the empty index out for `count` numbers between `lowest` and
    // `highest` (as a table when they lie close together), so that adding
    // them lays out nothing again.
    void expect(qint64 lowest, qint64 highest, std::size_t count)
    {
        if (count_ > 0 || highest < lowest || count == 0) return;
        lowest_ = lowest;
        highest_ = highest;
        countAtLayout_ = count;
        index_ = NumberIndex();
        index_.prepare(lowest, highest, count);
    }
    template <typename Replay>
    void add(qint64 number, int position, Replay&& replay)
    {
        ++count_;
        const bool none = highest_ < lowest_;
        if (none || number < lowest_ || number > highest_ || count_ > 2 * countAtLayout_ + 1024) {
            const qint64 lowest = none ? number : std::min(number, lowest_);
            const qint64 highest = none ? number : std::max(number, highest_);
            const quint64 margin = std::min<quint64>((quint64(highest) - quint64(lowest)) / 2 + 16, quint64(1) << 40);
            constexpr qint64 least = std::numeric_limits<qint64>::min();
            constexpr qint64 most = std::numeric_limits<qint64>::max();
            lowest_ = quint64(lowest) - quint64(least) > margin ? qint64(quint64(lowest) - margin) : least;
            highest_ = quint64(most) - quint64(highest) > margin ? qint64(quint64(highest) + margin) : most;
            countAtLayout_ = count_;
            index_.prepare(lowest_, highest_, count_);
            replay([this](qint64 n, int p) { index_.insert(n, p); });
        }
        index_.insert(number, position);
    }
    std::size_t memoryUse() const { return index_.memoryUse(); }

private:
    NumberIndex index_;
    qint64 lowest_ = 0;
    qint64 highest_ = -1;
    std::size_t count_ = 0;
    std::size_t countAtLayout_ = 0;
};

// Many short texts back to back in one buffer, each after its length: a
// studbook's names cost their bytes, not an allocation each.
class TextPool {
public:
    // Appends the text; gives the place to read it back from.
    qint64 add(QByteArrayView utf8)
    {
        const auto place = static_cast<qint64>(bytes_.size());
        auto length = static_cast<quint64>(utf8.size());
        do {
            const auto low = static_cast<char>(length & 0x7f);
            length >>= 7;
            bytes_.push_back(length ? static_cast<char>(low | 0x80) : low);
        } while (length);
        bytes_.append(utf8.data(), static_cast<std::size_t>(utf8.size()));
        return place;
    }
    // Appends one byte (a mark of the caller's own).
    qint64 addByte(char byte)
    {
        bytes_.push_back(byte);
        return static_cast<qint64>(bytes_.size()) - 1;
    }
    char byteAt(qint64 place) const { return bytes_[static_cast<std::size_t>(place)]; }
    qint64 end() const { return static_cast<qint64>(bytes_.size()); }
    // The text at a place; `next`, when given, receives the place after it.
    QByteArrayView at(qint64 place, qint64* next = nullptr) const
    {
        auto at = static_cast<std::size_t>(place);
        quint64 length = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(bytes_[at++]);
            length |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80)) break;
        }
        if (next) *next = static_cast<qint64>(at + length);
        return QByteArrayView(bytes_.data() + at, static_cast<qsizetype>(length));
    }
    // The bytes from one place up to another, as they lie in the pool.
    QByteArrayView between(qint64 from, qint64 to) const
    {
        return QByteArrayView(bytes_.data() + from, static_cast<qsizetype>(to - from));
    }
    std::size_t memoryUse() const { return bytes_.capacity(); }

private:
    std::string bytes_;
};

} // namespace ids
