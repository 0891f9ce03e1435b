#pragma once
// The weighings the Weight page lists: one animal's, those of one year, or
// every weighing; each with its animal, newest first by date and time.

#include "data/lists/joinedanimal.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace lists::weights {

enum class Filter { Animal, Year, All };

// The weighings of one fill, row by row in list order. A herd has over a
// hundred thousand: they stay where they were read with their order beside
// them, each animal once, and their texts as stored until a shown row asks
// for them.
class Weighings {
public:
    int size() const { return static_cast<int>(order_.size()); }
    qint64 id(int row) const { return at(row).id; }
    bool pregnant(int row) const { return at(row).pregnant; }
    // None when no animal has the stored id.
    const JoinedAnimal* animal(int row) const
    {
        const int place = at(row).animal;
        return place < 0 ? nullptr : &(*animals_)[static_cast<size_t>(place)];
    }
    // As stored: an SQL date, or what the file holds.
    QString date(int row) const { return at(row).texts.stored(Date); }
    QString time(int row) const { return at(row).texts.text(Time); }
    // As stored: a number in the settings' unit.
    QString weight(int row) const { return at(row).texts.stored(Weight); }
    QString notes(int row) const { return at(row).texts.text(Notes); }

private:
    friend Weighings weighings(db::Connection& connection, Filter filter, const QString& animalId,
                               const QString& yearText);

    enum Text { Date, Time, Weight, Notes, TextCount };
    struct Read {
        qint64 id = 0;
        int animal = -1; // its place in animals_
        bool pregnant = false;
        PackedTexts<TextCount> texts;
    };
    const Read& at(int row) const { return read_[static_cast<size_t>(order_[static_cast<size_t>(row)])]; }

    std::vector<Read> read_;
    std::vector<int> order_; // places in read_, in list order
    std::shared_ptr<const joined::Animals::Store> animals_;
};

// `animalId` for Filter::Animal; `yearText` for Filter::Year, which keeps the
// dated weighings whose date and time read in that year. Newest first by
// date and time (letter case aside), a weighing with a time above one
// without on the same day; equal moments in the order they were stored.
Weighings weighings(db::Connection& connection, Filter filter, const QString& animalId, const QString& yearText);

} // namespace lists::weights
