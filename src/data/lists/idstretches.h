#pragma once
// A long list read on several connections at once. On a studbook most of a
// list's time goes into decrypting the pages its rows lie on, one page after
// another; stretches of the driving table's ids read side by side, each on a
// read-only connection of its own, take a fraction of that time. Put one
// after the other, the stretches give the rows in the order one pass over the
// whole table gives them.

#include <QString>

#include <functional>

namespace db {
class Connection;
}

namespace lists {

// Ids from `first` to `last`, both included.
struct IdStretch {
    qint64 first = 0;
    qint64 last = 0;
};

// No list is read in more stretches than this: beyond it they no longer
// take less time, each connection first spending a moment deriving the key.
constexpr int mostIdStretches = 8;

// Reads the stretch `index` of the ids on `connection`.
using StretchReader = std::function<void(db::Connection& connection, IdStretch stretch, int index)>;

// Splits the ids of `table` (its integer primary key `id`) into consecutive
// stretches and calls `read` once for each, with the stretch's index from 0
// in id order, returning the number of stretches. A table of fewer than
// `leastIdsToSplit` ids, a connection inside a transaction (whose writes the
// others would not see) or a machine of one core gives one stretch, read on
// `connection`. Otherwise the first stretch is read on `connection` while the
// others are read at the same time, each in a thread of its own on a
// read-only connection of the same file; a stretch whose connection cannot
// be opened is read on `connection` after the others. `read` must touch only
// what belongs to its index.
int readInIdStretches(db::Connection& connection, const QString& table, qint64 leastIdsToSplit,
                      const StretchReader& read);

} // namespace lists
