#pragma once
// The entries the Journal page lists: those of the last twelve months, of
// one year, of one animal (the general entries without one), or every one,
// narrowed by a search text; dates ascending, within a date times
// descending, as SQL compares the stored values.

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace lists::journal {

// Any other option of the page lists every entry.
enum class Filter { LastTwelveMonths, Year, Animal, All };

// What is asked for: the animal's id for Filter::Animal (empty: the general
// entries), the year combo's text for Filter::Year, the moment the last
// twelve months end at, and the text the notes must hold (none: any note).
struct Request {
    Filter filter = Filter::All;
    QString animalId;
    QString searchText;
    QString yearText;
    QDateTime now;
};

// The entries of one fill, row by row in list order, their texts as the
// user wrote them. A journal may hold tens of thousands: the entries stay
// where they were read with their order beside them, the dates and times
// they share are turned into text once each, and a note is decoded only
// when a shown row asks for it.
class Entries {
public:
    int size() const { return static_cast<int>(order_.size()); }
    qint64 id(int row) const { return at(row).id; }
    // "yyyy-mm-dd" as a rule.
    const QString& date(int row) const { return dates_[static_cast<size_t>(at(row).date)]; }
    const QString& time(int row) const { return times_[static_cast<size_t>(at(row).time)]; }
    QString note(int row) const;
    // No animal id is stored.
    bool general(int row) const { return at(row).general; }
    // The animal the stored id names, if the text can name one.
    std::optional<qint64> animal(int row) const { return at(row).animal; }

private:
    friend Entries entries(db::Connection& connection, const Request& request);

    struct Read {
        qint64 id = 0;
        QString storedNote;
        int date = 0; // places in dates_ and times_
        int time = 0;
        bool general = false;
        std::optional<qint64> animal;
    };
    const Read& at(int row) const { return read_[static_cast<size_t>(order_[static_cast<size_t>(row)])]; }

    std::vector<Read> read_;
    std::vector<int> order_; // places in read_, in list order
    std::vector<QString> dates_;
    std::vector<QString> times_;
};

// The first day of the 12-month view: the date of one year before `now`,
// itself only when that moment falls on its midnight (a day counts from its
// midnight, compared to the second).
QDate firstDayOfLastYear(const QDateTime& now);

// In list order. The search text is one LIKE pattern over the stored note:
// letters compared without regard to ASCII case, "_" any one character (the
// stored form holds a "%" as a code). A date that is no "yyyy-mm-dd" day is
// judged by the program's own date reading.
Entries entries(db::Connection& connection, const Request& request);

// The note of one entry as the user wrote it; empty when the entry has none
// or is gone.
QString note(db::Connection& connection, const QString& id);

} // namespace lists::journal
