#pragma once
// A long list's rows put in their order once read, in place: a list sorted
// after its read (faster than SQLite's sorter over a herd's rows) makes no
// second copy of its rows.

#include <utility>
#include <vector>

namespace lists {

// Puts `rows` in the order of `order`, which holds each place of `rows` once:
// the row at order[i] becomes row i.
template <typename T>
void putInOrder(std::vector<T>& rows, const std::vector<int>& order)
{
    std::vector<bool> placed(rows.size(), false);
    for (size_t start = 0; start < rows.size(); ++start) {
        if (placed[start]) continue;
        // Follows the cycle through `start`: each place takes the row its
        // order names, the last one the row that stood at `start`.
        T first = std::move(rows[start]);
        size_t place = start;
        while (true) {
            placed[place] = true;
            const auto from = static_cast<size_t>(order[place]);
            if (from == start) break;
            rows[place] = std::move(rows[from]);
            place = from;
        }
        rows[place] = std::move(first);
    }
}

} // namespace lists
