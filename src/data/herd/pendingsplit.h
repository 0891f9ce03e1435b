#pragma once
// A split that was cut off (the program killed, the machine switched off)
// between placing its new file and removing the moved records from the herd
// finishes or undoes itself at the herd's next opening. Before the new file
// takes its name, the split notes beside the herd, in one atomic write, what
// it moves; the note goes once the herd's deletes are committed. A note found
// at an opening is settled: when the new file stands and holds the moved
// animals the deletes are carried out, otherwise the note is dropped, and
// either way the user is told.
//
// The new file is built under a hidden part name in its folder, noted in the
// program's folder (base/workrecord.h): a start after a kill removes a part
// that no split note names any more.

#include "base/atomicfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace pendingSplit {

// The herd's row ids that a split removes, by table ("tree" holds the animals).
using Rows = QHash<QString, std::vector<qint64>>;

struct MovedAnimal {
    qint64 herdId = 0;
    qint64 newId = 0; // in the new file
    QString name;     // as stored
};

struct Note {
    QString target; // the new file
    QString part;   // the file it is built in until it takes the target's name
    std::vector<MovedAnimal> animals;
    Rows rows;
};

// The part name a new file is built under: hidden, in the target's folder.
QString partPathFor(const QString& target);

// Where the note of a split of the herd at `herdPath` lies: beside it, hidden.
QString notePath(const QString& herdPath);

[[nodiscard]] atomicFile::WriteResult write(const QString& herdPath, const Note& note);
std::optional<Note> read(const QString& herdPath);
// Removes the note; a failure is written to the error log.
bool discard(const QString& herdPath);

// Deletes the rows from the herd and empties every link that still names a
// removed animal, inside the caller's transaction. Empty when done, else the
// database's reason. `progress` hears how far it got, every few rows and
// at each link column emptied (the links come last), each part weighed by
// what it costs, and once more at the end (done equal to total).
using RemovalProgress = std::function<void(int done, int total)>;
QString removeFromHerd(db::Connection& herd, const Rows& rows, const RemovalProgress& progress = {});

// At an opening of the herd: settles a note left beside it, as said above.
// `key` opens the new file. The message says what was done and the error log
// keeps it; a failed completion keeps the note for the next opening.
void settle(db::Connection& herd, const QString& herdPath, const QByteArray& key);

// The texts the user is shown, for the file named.
QString completedText(const QString& target);
QString droppedText(const QString& target);

} // namespace pendingSplit
