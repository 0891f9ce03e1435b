#pragma once
// What the Health lists read of each row's animal: its tree row joined to the
// list's own query by the stored animal id, so a fill is one query and no
// row looks its animal up by itself. The texts a row keeps for the cells the
// list writes later are kept in one block per row: a list of a herd's
// weighings is then a few allocations per row, not one per text.

#include "base/mysystem_dates.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace db {
class Statement;
}

namespace healthrows {

// N texts in one block, each read back by its place.
template <int N>
class PackedTexts {
public:
    PackedTexts() { ends_.fill(0); }
    // The statement's columns as stored, in the order given.
    static PackedTexts read(const db::Statement& row, const std::array<int, N>& columns);
    // The texts given, in their order.
    static PackedTexts of(const std::array<QByteArrayView, N>& texts)
    {
        PackedTexts packed;
        qsizetype size = 0;
        for (const QByteArrayView text : texts) size += text.size();
        packed.block_.reserve(size);
        for (int place = 0; place < N; ++place) {
            packed.block_.append(texts[static_cast<size_t>(place)]);
            packed.ends_[static_cast<size_t>(place)] = static_cast<quint32>(packed.block_.size());
        }
        return packed;
    }

    QByteArrayView bytes(int place) const
    {
        const quint32 begin = place == 0 ? 0 : ends_[static_cast<size_t>(place - 1)];
        return QByteArrayView(block_).sliced(begin, ends_[static_cast<size_t>(place)] - begin);
    }
    QString text(int place) const { return QString::fromUtf8(bytes(place)); }
    bool isEmpty(int place) const { return bytes(place).isEmpty(); }

private:
    QByteArray block_;
    std::array<quint32, N> ends_;
};

// The joined columns, for a query whose table has the alias of `rowAlias`
// and whose tree row is joined as "t": read back from the column where they
// start.
QString animalColumns();
QString animalJoin(const QString& rowAlias);

// One row's animal as stored (escaped texts, raw date); `found` is false when
// no tree row has the stored id.
struct JoinedAnimal {
    enum Text { Name, Prefix, Suffix, Dob, Cage, TextCount };
    bool found = false;
    PackedTexts<TextCount> texts;
};

JoinedAnimal readAnimal(const db::Statement& row, int firstColumn);

// The animals of one fill, each read once however many rows it has.
class JoinedAnimals {
public:
    // The row's animal by its place here; -1 when no tree row has its id.
    int placeOf(const db::Statement& row, int firstColumn);
    // The animal at a place; an animal not found for -1.
    const JoinedAnimal& at(int place) const;

private:
    // Animal ids are small positive numbers as a rule: their places stand in
    // a table by id; any other id is looked up in the hash.
    std::vector<int> placeById_;
    QHash<qint64, int> otherPlaces_;
    std::vector<JoinedAnimal> animals_;
};

// "name (prefix)", or the name alone without a prefix; empty for no animal.
QString bracketTitleName(const JoinedAnimal& animal);
// Prefix, name and suffix joined by blanks and trimmed; empty for no animal.
QString titleName(const JoinedAnimal& animal);
QString cage(const JoinedAnimal& animal);
// The age on `at` from the stored date of birth; the translated "No DOB"
// when there is no age to give (no animal, no date of birth).
QString ageOrNoDob(const JoinedAnimal& animal, const mysystem::Date& at);
// A long age text in the user's words, for the width of an age column.
QString longAgeSample();

} // namespace healthrows
