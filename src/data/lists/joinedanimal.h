#pragma once
// The animal of a Health list's row: its tree row joined to the list's own
// query by the stored animal id, so that a fill is one query and no row looks
// its animal up by itself. Each animal of a fill is read once, however many
// rows it has; its rows share it. Its texts stay as stored in one block until
// a shown row asks for them: a fill of a herd's weighings reads tens of
// thousands of animals.

#include "data/lists/packedtexts.h"

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace lists {

class Row;

class JoinedAnimal {
public:
    enum Text { Name, Prefix, Suffix, Dob, Cage, TextCount };
    explicit JoinedAnimal(PackedTexts<TextCount> texts) : texts_(std::move(texts)) {}

    // As the user wrote them.
    QString name() const { return texts_.text(Name); }
    QString prefix() const { return texts_.text(Prefix); }
    QString suffix() const { return texts_.text(Suffix); }
    QString cage() const { return texts_.text(Cage); }
    // As stored: an SQL date, or what the file holds.
    QString dob() const { return texts_.stored(Dob); }

private:
    PackedTexts<TextCount> texts_;
};

// Null when no tree row has the row's stored id.
using AnimalOfRow = std::shared_ptr<const JoinedAnimal>;

namespace joined {

// The joined columns, for a query whose table has the alias `rowAlias` and
// whose tree row is joined as "t"; read back from the column where they
// start. The stored id text meets the integer key under SQLite's affinity
// rules, as the look-up of one animal by its id compares them.
QString animalColumns();
QString animalJoin(const char* rowAlias);

// The animals of one fill, each read at its first row and kept by its
// place in one store that the rows handed out share (one allocation per few
// animals, one count of owners for all).
class Animals {
public:
    using Store = std::deque<JoinedAnimal>;

    // The row's animal's place; -1 when no tree row has its id.
    int placeOf(const Row& row, int firstColumn);
    // The animal at a place; null for -1.
    AnimalOfRow at(int place) const
    {
        return place < 0 ? AnimalOfRow() : AnimalOfRow(store_, &(*store_)[static_cast<size_t>(place)]);
    }
    AnimalOfRow of(const Row& row, int firstColumn) { return at(placeOf(row, firstColumn)); }
    // Every animal by its place, for a list that keeps them by place.
    std::shared_ptr<const Store> store() const { return store_; }

private:
    // Animal ids are small positive numbers as a rule: their places stand
    // in a table by id; any other id is looked up in the hash.
    std::vector<int> placeById_;
    QHash<qint64, int> otherPlaces_;
    // A deque: its animals stay where they are as more are added.
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

} // namespace joined
} // namespace lists
