#pragma once
// N texts of one list row kept as stored in one block: a list of a herd's
// weighings is then a few allocations per row, not one per text, and a text
// is decoded only when a shown row asks for it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace lists {

class Row;

template <int N>
class PackedTexts {
public:
    PackedTexts() { ends_.fill(0); }

    // The row's columns as stored, in the order given.
    static PackedTexts read(const Row& row, const std::array<int, N>& columns);
    // The texts given, in their order.
    static PackedTexts of(const std::array<QByteArrayView, N>& texts)
    {
        PackedTexts packed;
        qsizetype size = 0;
        for (const QByteArrayView text : texts) size += text.size();
        packed.block_.reserve(size);
        for (std::size_t place = 0; place < N; ++place) {
            packed.block_.append(texts[place]);
            packed.ends_[place] = static_cast<quint32>(packed.block_.size());
        }
        return packed;
    }

    QByteArrayView bytes(int place) const
    {
        const quint32 begin = place == 0 ? 0 : ends_[static_cast<std::size_t>(place - 1)];
        return QByteArrayView(block_).sliced(begin, ends_[static_cast<std::size_t>(place)] - begin);
    }
    // The text as stored.
    QString stored(int place) const { return QString::fromUtf8(bytes(place)); }
    // The text as the user wrote it.
    QString text(int place) const;

private:
    QByteArray block_;
    std::array<quint32, N> ends_;
};

// The texts of many rows, N per row, kept as stored in one block for the
// whole list: a list of a herd's hundred thousand records is then a handful
// of allocations, and freeing it one.
template <int N>
class PackedRows {
public:
    // Appends the row's columns as stored, in the order given; gives the
    // packed row's index.
    quint32 append(const Row& row, const std::array<int, N>& columns);
    std::size_t size() const { return ends_.size() / N; }

    QByteArrayView bytes(quint32 row, int place) const
    {
        const std::size_t at = std::size_t{row} * N + static_cast<std::size_t>(place);
        const qsizetype begin = at == 0 ? 0 : ends_[at - 1];
        return QByteArrayView(block_).sliced(begin, ends_[at] - begin);
    }
    // The text as stored.
    QString stored(quint32 row, int place) const { return QString::fromUtf8(bytes(row, place)); }
    // The text as the user wrote it.
    QString text(quint32 row, int place) const;

private:
    QByteArray block_;
    std::vector<qsizetype> ends_; // N per row
};

} // namespace lists
