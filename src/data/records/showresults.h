#pragma once
// Show results (table `shows`) and an animal's awards text (its `tree.notes`).
// Each write is one user action: one transaction that takes the auto-save
// copy once.

#include "data/db/rowwrite.h"

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace showresults {

// One animal's result at one show, as the show window's fields hold it.
struct ShowResult {
    QString animalId; // the animal's tree id
    QString show;
    QString date;     // "yyyy-mm-dd"
    QString className;
    QString entries;  // the number of entries, as typed
    QString judge;    // the judge's name
    QString place;
    QString points;
    QString awards;
};

using Result = rowWrite::Result;
using Outcome = rowWrite::Outcome;

// What keeps the result from being stored, one entry each in the words the
// user reads, in this order: no animal chosen (by its id), no date (the date
// text over two lines), no show. Empty when it may be stored.
QStringList problems(const ShowResult& result);

// The stored result `id`, its texts as typed and its date as stored; none
// when no row has the id or the read was refused (logged).
std::optional<ShowResult> read(db::Connection& connection, const QString& id);

// Inserts the result, every text (show, class, number of entries, judge,
// place, points, awards) in the stored text form.
Outcome addShowResult(db::Connection& connection, const User& user, const ShowResult& result);
// Rewrites the row in the same forms as an insertion; the animal's id is
// written once more by a statement of its own, in the same transaction.
Outcome updateShowResult(db::Connection& connection, const User& user, const QString& id, const ShowResult& result);
Outcome deleteShowResult(db::Connection& connection, const User& user, const QString& id);

// The animal's awards and notes text as typed; none when no animal has the
// id or the read was refused (logged).
std::optional<QString> readAwards(db::Connection& connection, const QString& animalId);
// Replaces the animal's awards and notes text (stored text form).
Outcome saveAwards(db::Connection& connection, const User& user, const QString& animalId, const QString& text);

} // namespace showresults
