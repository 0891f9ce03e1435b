#pragma once
// Ids as the whole-herd structures keep them. `tree.id` and the parent
// columns hold row ids, which are whole numbers written in plain decimal
// form; keeping those as numbers (and looking them up in a table) costs a
// few bytes per animal instead of a string and a hash entry each. Any other
// text stays a text of its own.

#include <QtGlobal>

#include <optional>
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

} // namespace ids
