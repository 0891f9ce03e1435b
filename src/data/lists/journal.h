#pragma once
// The entries the Journal page lists: those of the last twelve months, of
// one year, of one animal (the general entries without one), or every one,
// narrowed by a search text; dates ascending, within a date times
// descending, as SQL compares the stored values.

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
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

// One entry, its texts as the user wrote them. Its note stays as stored
// until a shown row asks for it (a journal may hold tens of thousands).
class Entry {
public:
    Entry(qint64 id, QString date, QString time, QString storedNote, bool general, std::optional<qint64> animal)
        : id_(id), date_(std::move(date)), time_(std::move(time)), storedNote_(std::move(storedNote)),
          general_(general), animal_(animal)
    {
    }

    qint64 id() const { return id_; }
    // "yyyy-mm-dd" as a rule.
    const QString& date() const { return date_; }
    const QString& time() const { return time_; }
    QString note() const;
    // No animal id is stored.
    bool general() const { return general_; }
    // The animal the stored id names, if the text can name one.
    std::optional<qint64> animal() const { return animal_; }

private:
    qint64 id_ = 0;
    QString date_;
    QString time_;
    QString storedNote_;
    bool general_ = false;
    std::optional<qint64> animal_;
};

// The first day of the 12-month view: the date of one year before `now`,
// itself only when that moment falls on its midnight (a day counts from its
// midnight, compared to the second).
QDate firstDayOfLastYear(const QDateTime& now);

// In list order. The search text is one LIKE pattern over the stored note:
// letters compared without regard to ASCII case, "_" any one character (the
// stored form holds a "%" as a code). A date that is no "yyyy-mm-dd" day is
// judged by the program's own date reading.
std::vector<Entry> entries(db::Connection& connection, const Request& request);

// The note of one entry as the user wrote it; empty when the entry has none
// or is gone.
QString note(db::Connection& connection, const QString& id);

} // namespace lists::journal
