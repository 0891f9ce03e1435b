#pragma once
// What one repair of the repair window did, and the frame every repair that
// writes runs in: the auto-save copy once, all writes in one transaction,
// committed whole or not at all.

#include <QString>

#include <QStringList>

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
    // A pass stopped by the user: where it stopped, in the user's words
    // ("before the last animal"); empty when it ran to its end. What it did
    // until then is in `report`.
    QString stoppedAt;

    bool stopped() const { return !stoppedAt.isEmpty(); }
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

// A repair in its three steps, so that its writes may run on a worker's own
// connection to the file while the herd's connection waits: its questions
// and the auto-save copy (GUI thread, where the plan is made), its reads and
// writes in one transaction on whichever connection is given (they ask and
// show nothing), and what it tells and moves afterwards (GUI thread).
struct Plan {
    // Set when the repair ended before any write (declined, refused, nothing to do).
    std::optional<Outcome> ended;
    bool copied = false;  // the auto-save copy was taken for the writes
    // Reads and writes on the connection given: the rows changed, or none
    // when the database refused, which rolls every write back.
    std::function<std::optional<int>(db::Connection& connection)> write;
    // Once the writes are committed, on the thread that wrote them: the
    // files that follow the rows (nothing asked or shown).
    std::function<void()> committed;
    // After the writes, with their outcome, on the GUI thread: messages;
    // gives the repair's outcome. None: the outcome as written.
    std::function<Outcome(Outcome written)> after;
    // The tables the writes reach, for the caches of the herd's connection.
    QStringList tables{QStringLiteral("tree")};
    // Whether the writes may change ids or parent links (the pedigree read
    // before then no longer holds).
    bool changesLinks = false;
};

// The plan of a repair that ended before writing.
Plan endedWith(Outcome outcome);
// Takes the auto-save copy for the writes on the herd's file (`startCopy`,
// or as `user` asks) and gives the plan that runs them.
Plan planned(db::Connection& herd, const User& user, const CopyStarter& startCopy,
             std::function<std::optional<int>(db::Connection& connection)> write,
             std::function<Outcome(Outcome written)> after = {});

// The plan's writes in one transaction on `connection`: committed whole or
// not at all. Any thread; nothing is asked or shown.
Outcome writePlan(db::Connection& connection, const Plan& plan);
// On the GUI thread once the writes have ended: the copy for the next action
// is prepared from the herd's connection (`user` its settings record), then
// the plan's `after`.
Outcome finishPlan(db::Connection& herd, const User& user, const Plan& plan, const Outcome& written);
// The three steps on one connection.
Outcome runPlan(db::Connection& connection, const User& user, const Plan& plan);

} // namespace repair
