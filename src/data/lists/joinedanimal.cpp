#include "data/lists/joinedanimal.h"

#include "data/lists/rowreader.h"

#include <algorithm>

namespace lists::joined {

namespace {

// The joined columns in their order.
enum Offset { Id, Name, Prefix, Suffix, Dob, Cage };

} // namespace

QString animalColumns()
{
    return QStringLiteral("t.id, t.name, t.prefix, t.suffix, t.dob, t.cage");
}

QString animalJoin(const char* rowAlias)
{
    return QStringLiteral(" LEFT JOIN tree t ON t.id = %1.nameId").arg(QLatin1String(rowAlias));
}

int Animals::placeOf(const Row& row, int firstColumn)
{
    if (row.isNull(firstColumn + Id)) return -1;
    constexpr qint64 tableLimit = 1 << 24;
    const qint64 id = row.integer(firstColumn + Id);
    int* place = nullptr;
    if (id >= 0 && id < tableLimit) {
        const auto index = static_cast<size_t>(id);
        if (index >= placeById_.size()) placeById_.resize(std::max(index + 1, placeById_.size() * 2), -1);
        place = &placeById_[index];
    } else {
        place = &otherPlaces_.insert(id, otherPlaces_.value(id, -1)).value();
    }
    if (*place < 0) {
        store_->emplace_back(PackedTexts<JoinedAnimal::TextCount>::read(
            row, {firstColumn + Name, firstColumn + Prefix, firstColumn + Suffix, firstColumn + Dob, firstColumn + Cage}));
        *place = static_cast<int>(store_->size()) - 1;
    }
    return *place;
}

} // namespace lists::joined
