#include "data/lists/packedtexts.h"

#include "base/validate.h"
#include "data/lists/rowreader.h"

namespace lists {

template <int N>
PackedTexts<N> PackedTexts<N>::read(const Row& row, const std::array<int, N>& columns)
{
    // Each text lies in the statement until the next step: the block copies
    // them now.
    std::array<QByteArray, N> stored;
    std::array<QByteArrayView, N> views;
    for (std::size_t place = 0; place < N; ++place) {
        stored[place] = row.storedInPlace(columns[place]);
        views[place] = stored[place];
    }
    return of(views);
}

template <int N>
QString PackedTexts<N>::text(int place) const
{
    return validate::rpa(stored(place));
}

template <int N>
quint32 PackedRows<N>::append(const Row& row, const std::array<int, N>& columns)
{
    const auto index = static_cast<quint32>(size());
    for (const int column : columns) {
        // The bytes lie in the statement until the next step: copied now.
        block_.append(row.storedInPlace(column));
        ends_.push_back(block_.size());
    }
    return index;
}

template <int N>
QString PackedRows<N>::text(quint32 row, int place) const
{
    return validate::rpa(stored(row, place));
}

template class PackedRows<3>;
template class PackedRows<4>;
template class PackedRows<5>;
template class PackedRows<7>;
template class PackedTexts<4>;
template class PackedTexts<5>;

} // namespace lists
