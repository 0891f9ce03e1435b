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

AnimalOfRow Animals::of(const Row& row, int firstColumn)
{
    if (row.isNull(firstColumn + Id)) return {};
    constexpr qint64 tableLimit = 1 << 24;
    const qint64 id = row.integer(firstColumn + Id);
    AnimalOfRow* known = nullptr;
    if (id >= 0 && id < tableLimit) {
        const auto place = static_cast<size_t>(id);
        if (place >= byId_.size()) byId_.resize(std::max(place + 1, byId_.size() * 2));
        known = &byId_[place];
    } else {
        known = &others_[id];
    }
    if (!*known) {
        *known = std::make_shared<const JoinedAnimal>(PackedTexts<JoinedAnimal::TextCount>::read(
            row, {firstColumn + Name, firstColumn + Prefix, firstColumn + Suffix, firstColumn + Dob,
                  firstColumn + Cage}));
    }
    return *known;
}

} // namespace lists::joined
