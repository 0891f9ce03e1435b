#pragma once
// The weighings the Weight page lists: one animal's, those of one year, or
// every weighing; each with its animal, newest first by date and time.

#include "data/lists/joinedanimal.h"

#include <QString>

#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace lists::weights {

enum class Filter { Animal, Year, All };

// One weighing; its texts are kept as stored until a shown row asks for
// them (a herd has over a hundred thousand).
class Weighing {
public:
    enum Text { Date, Time, Weight, Notes, TextCount };
    Weighing(qint64 id, bool pregnant, AnimalOfRow animal, PackedTexts<TextCount> texts)
        : id_(id), pregnant_(pregnant), animal_(std::move(animal)), texts_(std::move(texts))
    {
    }

    qint64 id() const { return id_; }
    bool pregnant() const { return pregnant_; }
    // None when no animal has the stored id.
    const JoinedAnimal* animal() const { return animal_.get(); }
    // As stored: an SQL date, or what the file holds.
    QString date() const { return texts_.stored(Date); }
    QString time() const { return texts_.text(Time); }
    // As stored: a number in the settings' unit.
    QString weight() const { return texts_.stored(Weight); }
    QString notes() const { return texts_.text(Notes); }

private:
    qint64 id_ = 0;
    bool pregnant_ = false;
    AnimalOfRow animal_;
    PackedTexts<TextCount> texts_;
};

// `animalId` for Filter::Animal; `yearText` for Filter::Year, which keeps the
// dated weighings whose date and time read in that year. Newest first by
// date and time (letter case aside), a weighing with a time above one
// without on the same day; equal moments in the order they were stored.
std::vector<Weighing> weighings(db::Connection& connection, Filter filter, const QString& animalId,
                                const QString& yearText);

} // namespace lists::weights
