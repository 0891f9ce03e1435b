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

template class PackedTexts<4>;
template class PackedTexts<5>;

} // namespace lists
