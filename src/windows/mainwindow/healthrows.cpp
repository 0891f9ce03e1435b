#include "windows/mainwindow/healthrows.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/database.h"

#include <algorithm>

namespace healthrows {

template <int N>
PackedTexts<N> PackedTexts<N>::read(const db::Statement& row, const std::array<int, N>& columns)
{
    // Each view lasts until the next step: the block copies them now.
    std::array<QByteArray, N> stored;
    std::array<QByteArrayView, N> views;
    for (size_t place = 0; place < columns.size(); ++place) {
        stored[place] = row.textInPlace(columns[place]);
        views[place] = stored[place];
    }
    return of(views);
}

template class PackedTexts<4>;
template class PackedTexts<5>;

QString animalColumns()
{
    return QStringLiteral("t.id, t.name, t.prefix, t.suffix, t.dob, t.cage");
}

// Compared as the look-up by id compares: the stored id text meets the
// integer key under SQLite's affinity rules.
QString animalJoin(const QString& rowAlias)
{
    return QStringLiteral(" LEFT JOIN tree t ON t.id = %1.nameId").arg(rowAlias);
}

JoinedAnimal readAnimal(const db::Statement& row, int firstColumn)
{
    JoinedAnimal animal;
    animal.found = !row.isNull(firstColumn);
    if (!animal.found) return animal;
    animal.texts = PackedTexts<JoinedAnimal::TextCount>::read(
        row, {firstColumn + 1, firstColumn + 2, firstColumn + 3, firstColumn + 4, firstColumn + 5});
    return animal;
}

int JoinedAnimals::placeOf(const db::Statement& row, int firstColumn)
{
    if (row.isNull(firstColumn)) return -1;
    constexpr qint64 tableLimit = 1 << 24;
    const qint64 id = row.integer(firstColumn);
    int* place = nullptr;
    if (id >= 0 && id < tableLimit) {
        if (static_cast<size_t>(id) >= placeById_.size())
            placeById_.resize(std::max(static_cast<size_t>(id) + 1, placeById_.size() * 2), -1);
        place = &placeById_[static_cast<size_t>(id)];
    } else {
        place = &otherPlaces_.insert(id, otherPlaces_.value(id, -1)).value();
    }
    if (*place < 0) {
        animals_.push_back(readAnimal(row, firstColumn));
        *place = static_cast<int>(animals_.size()) - 1;
    }
    return *place;
}

const JoinedAnimal& JoinedAnimals::at(int place) const
{
    static const JoinedAnimal none;
    return place < 0 ? none : animals_[static_cast<size_t>(place)];
}

QString bracketTitleName(const JoinedAnimal& animal)
{
    if (!animal.found) return {};
    const QString name = validate::rpa(animal.texts.text(JoinedAnimal::Name));
    const QString prefix = validate::rpa(animal.texts.text(JoinedAnimal::Prefix));
    return prefix.isEmpty() ? name : name + QStringLiteral(" (") + prefix + QLatin1Char(')');
}

QString titleName(const JoinedAnimal& animal)
{
    if (!animal.found) return {};
    const PackedTexts<JoinedAnimal::TextCount>& texts = animal.texts;
    return (validate::rpa(texts.text(JoinedAnimal::Prefix)) + QLatin1Char(' ')
            + validate::rpa(texts.text(JoinedAnimal::Name)) + QLatin1Char(' ')
            + validate::rpa(texts.text(JoinedAnimal::Suffix)))
        .trimmed();
}

QString cage(const JoinedAnimal& animal)
{
    return animal.found ? validate::rpa(animal.texts.text(JoinedAnimal::Cage)) : QString();
}

QString ageOrNoDob(const JoinedAnimal& animal, const mysystem::Date& at)
{
    const QString age = mysystem::getAge(mysystem::convSqlToDate(animal.texts.text(JoinedAnimal::Dob)), at, false);
    return age.isEmpty() ? language::gl(QStringLiteral("No DOB")) : age;
}

QString longAgeSample()
{
    return QStringLiteral("10 ") + language::gl(QStringLiteral("years")) + QStringLiteral(" 52 ")
           + language::gl(QStringLiteral("weeks"));
}

} // namespace healthrows
