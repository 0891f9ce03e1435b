#pragma once
// The note an exchange of a picture file with a stored picture keeps while
// the stored picture waits under a hidden name of the picture folder (see
// base/workrecord.h), and its settling at a start after a kill.

#include "base/workrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace pictureSwap {

// The stored picture and caption of one slot of a `pictures` row.
struct StoredSlot {
    QByteArray picture;  // empty: none
    QString caption;
};
// None when the row or slot cannot be read.
std::optional<StoredSlot> readStored(db::Connection& connection, qint64 row, int slot);

// The hidden name of a new file in the picture folder: the dictionary never
// lists it, and a start takes only a name of this form for a swap's.
QString asideName(const QString& pictureFolder);

// Which herd, row and slot the swap stores into, what that slot held before
// (its digest tells a start whether the swap was stored), the file the stored
// picture becomes and the file it replaces.
struct SwapSides {
    QString herd;
    qint64 row = 0;
    int slot = 0;
    QByteArray before;
    QString target;
    QString file;  // empty: the slot had no file
};

class SwapNote {
public:
    SwapNote() = default;
    // Notes the hidden file `pending` before it is written, with the stamps
    // (base/workrecord.h) of the files standing at the target and the file
    // now: a start replaces or removes only those, still as they are.
    SwapNote(const QString& pending, const SwapSides& sides);
    const QString& pending() const { return pending_; }
    // The hidden file is written whole: without its stamp a start keeps it and logs where.
    void made() { (void)note_.madeWhole(); }
    // Before the commit: the hidden file goes, the stored picture stays stored.
    void discard();
    void end() { note_.end(); }
    void leave() { note_.leave(); }

private:
    QString pending_;
    workRecord::Note note_;
};

// What an exchange cut off by a kill left, settled at a start: when the
// herd's slot still holds what it held before, the hidden file goes and the
// picture file is where it was; when the exchange was stored, the hidden file
// takes the picture file's place (put back, logged) and a former file of
// another name goes. The note acts only on a hidden name of its form in the
// picture folder beside the noted herd (reached without a link), on a target
// and file directly in that folder, and on files that still hold what they
// held when noted; what else stands in the way is kept, and the log says
// what and where the hidden file is. True: the note is done with.
bool settleLeftover(const workRecord::Leftover& leftover);

} // namespace pictureSwap
