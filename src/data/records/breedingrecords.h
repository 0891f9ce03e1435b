#pragma once
// The stored side of matings and clutches: the dates as the breeding windows
// read them, the due date, one `breeding` row read for editing, inserted or
// updated, and the young of a litter or clutch inserted as new `tree` rows.
//
// Each write here is one transaction. A user command that writes more than
// once (a row, then its young) shares one CommandCopy, so the auto-save copy
// is taken once, before its first write, and keeps the state before the
// command.

#include "base/mysystem_dates.h"
#include "data/db/rowwrite.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class User;

namespace db {
class Connection;
}

namespace breedingRecords {

// ---- dates

// A date as a `breeding` row stores it: "yyyy-mm-dd", or, in files of
// earlier versions, with a time of day ("2024-03-01 00:00:00", also
// "2024-03-01 13:45" or with a "T" before the time). Every reader of those
// columns goes through these. The day part of such a value; any other text
// (empty, a display date, a broken one) as it stands.
QString storedDay(const QString& stored);
// The stored value as a date; none when its day part is no date.
mysystem::Date storedDate(const QString& stored);
// The stored value as the lists and windows show it: the display form of its
// day, the empty text for an empty value, or a text that is no SQL date as
// the display conversion leaves it.
QString shownDate(const QString& stored);

// A date as a breeding window reads any date field: an SQL date, also with a
// time ("2024-03-01 00:00:00"), or a date in the user's locale. None for an
// empty text or one that is no calendar date.
std::optional<QDate> readDate(const QString& text);
// The 10-character SQL date of such a text; empty when it is no date.
QString sqlDate(const QString& text);
// Whole days of a gestation or incubation setting: the number it begins
// with, cut toward zero (63.9 gives 63, -5 gives -5); 0 when it begins with none.
qint64 gestationDays(const QString& setting);
// The date plus the setting's days; none when the text is no date.
std::optional<QDate> dueDate(const QString& firstDate, const QString& gestationSetting);

// ---- one command's auto-save copy

class CommandCopy {
public:
    // For one command under the settings record `user`, which outlives it.
    explicit CommandCopy(const User& user) : user_(user) {}
    // Takes the copy of `connection` when the settings ask for it, before
    // the command's first write only.
    void takeOnce(db::Connection& connection);
    // After a committed write: prepares the copy for the next command.
    void written(db::Connection& connection) const;

private:
    const User& user_;
    bool asked_ = false;
    bool copied_ = false;
};

// ---- the breeding row

// A row as the mating and clutch windows show it for editing. Texts the
// user wrote are decoded from the stored form; ids and counts the program
// wrote stand as stored; the dates are their day part as stored (see
// storedDay), so an empty or broken one stays as it is.
struct Form {
    QString id;
    QString breed;
    QString fatherId;
    QString fatherName; // the animals' title names (prefix, name, suffix); empty
    QString motherId;   // for an id no animal has
    QString motherName;
    QString mated;      // the date mated or laid
    QString born;       // the date born or hatched
    QString notes;
    bool unsuccessful = false; // not pregnant
    QString numEggs;
    QString numBoars;
    QString numSows;
    QString numInfertile;
    QString stillBorn; // the stillborn young, or the eggs that died
    QString undefined;
};

// The row with this id, with its parents' names, in one query; none for an
// id no row has, or when the query was refused (the error log says why).
std::optional<Form> read(db::Connection& connection, const QString& id);

// Column name and value, in the order they are written. Names are the
// program's own column names of `breeding`; values are bound.
using Columns = QList<std::pair<QString, QString>>;

// Inserts one row; the outcome holds its new id.
rowWrite::Outcome insertRow(db::Connection& connection, const Columns& columns, CommandCopy& copy);
// Writes the columns of the row with this id in one statement; NoSuchRow for
// a row that no longer exists.
rowWrite::Outcome updateRow(db::Connection& connection, const QString& id, const Columns& columns,
                            CommandCopy& copy);
// Deletes the row.
rowWrite::Outcome deleteRow(db::Connection& connection, const QString& id, CommandCopy& copy);

// ---- the young of a litter or clutch

// What every young of one litter shares, as the window holds it.
struct Litter {
    QString breed;      // stored as typed
    QString fatherName; // shown names; stored in stored form
    QString fatherId;
    QString motherName;
    QString motherId;
    QString born;       // the date of birth as typed
};

struct Young {
    QString name; // stored form
    QString sex;  // "male", "female" or "undefined"
};

// How many young a count field asks for: the whole part of the number the
// text begins with; 0 for none or less.
int countOf(const QString& text);
// A young's record name: the litter name in stored form, a blank, the sex
// word as given, and the number in brackets ("2024-03-05_Bella_Max Male(2)").
QString youngName(const QString& litterName, const QString& sexWord, int number);
// Of these stored names, those an animal of `tree` already bears (letter
// case ignored).
QStringList takenNames(db::Connection& connection, const QStringList& storedNames);

struct YoungResult {
    int stored = 0;  // rows committed
    QString error;   // the database's message when none stayed
};

// Inserts the young as the user's own stock, all in one transaction: their
// parents, breed, date of birth and the mother's cage. A failure keeps none
// of them.
YoungResult insertYoung(db::Connection& connection, const Litter& litter, const QList<Young>& young,
                        CommandCopy& copy);

// What storing a litter with its breeding row did.
struct LitterResult {
    rowWrite::Outcome row; // the row's write; its id when inserted
    YoungResult young;     // the young's, once the row was written
    bool stored() const { return row.written() && young.error.isEmpty(); }
};

// The breeding row (inserted, or updated when `id` is given) and its young in
// one transaction: the counts never stand without the young they count. A
// failure, or a program killed on the way, keeps neither.
LitterResult storeLitter(db::Connection& connection, const QString& id, const Columns& columns,
                         const Litter& litter, const QList<Young>& young, CommandCopy& copy);

} // namespace breedingRecords
