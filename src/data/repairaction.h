#pragma once
// What one repair of the repair window did, and the frame every repair that
// writes runs in: the auto-save copy once, all writes in one transaction,
// committed whole or not at all.

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Connection;
}
class User;

namespace repair {

struct Outcome {
    enum class End {
        Done,     // ran to its end
        Declined, // the user said No or gave no text: nothing was written
        Failed,   // the database refused; nothing of it was kept
    };
    End end = End::Done;
    // Rows really changed; meaningful only for a repair that writes.
    int changed = 0;
    // Whether the repair writes at all (a listing or a check does not).
    bool writes = true;
    // Whether the repair has told the count in a message of its own.
    bool countTold = false;
    QString error; // the database's words when Failed
    // What a pass over files did, in the user's words (files written,
    // slots changed, clashes skipped); shown under the completion.
    QString report;

    bool failed() const { return end == End::Failed; }
};

Outcome declined();
Outcome notWriting();
Outcome failedWith(const QString& error);

// Takes the auto-save copy before the first write; returns whether it was
// taken. None given: the herd's settings record decides
// (dataConnect::startAutoSave).
using CopyStarter = std::function<bool()>;

// Runs `work` in one transaction on the connection after the auto-save copy
// (`startCopy`, or as `user`, the herd's settings record, asks): `work` gives
// the number of rows it changed, or none when the database refused, which
// rolls every write back. The outcome's error is the database's message then.
Outcome asOneRepair(db::Connection& connection, const User& user,
                    const std::function<std::optional<int>()>& work, const CopyStarter& startCopy = {});

} // namespace repair
