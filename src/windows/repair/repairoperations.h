#pragma once
// The repair window's operations: the names the user picks or types, tried
// in a fixed order, each with the routine it runs and whether its name is
// compared as it stands or in the user's language.

#include "data/repair/repair.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Herd;

namespace repairWindow {

// What the routines may reach of the windows around.
struct Services {
    // The herd the window was handed; null without an open file.
    std::shared_ptr<Herd> herd;
    // Shows duplicates in the main window's search list.
    repair::DuplicateLister listInSearch;
    // The auto-save copy and the pacing of the wait window (tests count and step them).
    repair::Hooks hooks;
    // Compacts the file once per picture command (tests count the calls);
    // none given: the program's own.
    std::function<void(db::Connection&)> compact;
    // The backup question, once per run: a command that writes files before
    // it takes the auto-save copy asks it before those; none: not asked.
    std::function<void()> askBackup;
};

// A command that runs on while the window stays responsive: it calls
// `done` with its outcome once it has ended.
using Started = std::function<void(const Services& services, QObject* owner,
                                   std::function<void(repair::Outcome)> done)>;

struct Operation {
    const char* name;
    bool translated;  // compared with its translation
    bool needsDatabase;
    std::function<repair::Outcome(const Services& services)> run;
    Started start = {};  // instead of `run`
    // Changes records without a warning or the auto-save copy, so the backup
    // question comes before it runs; every other operation is asked as it
    // takes that copy, after its warning, and one that only reads never.
    bool backupFirst = false;
};

// The repairs' questions asked of the user through the message boxes and the input box.
repair::Hooks askingUser();

// Writes a repair's plan on a worker's own writing connection under the
// modal wait window (`name` its line), then finishes it here; `done` gets
// the outcome. For the commands typed elsewhere too (a reminder's text).
void runPlannedInBackground(const std::shared_ptr<Herd>& herd, const char* name, repair::Plan plan, QObject* owner,
                            std::function<void(repair::Outcome)> done);

// Writes the readable copy of the file of `herd` on a worker under the
// wait window, then shows it while its message is open and removes it;
// `done` once that is over (at once without an open herd).
void decryptInBackground(const std::shared_ptr<Herd>& herd, QObject* owner, std::function<void()> done);

// Every operation, in the order names are tried.
const std::vector<Operation>& operations();

// The names of the list, translated, in list order.
QStringList listedNames();

// The operation the typed text names (letter case ignored), or none.
const Operation* find(const QString& typed);

// The message after an operation: completed (with what changed), failed, or
// only "Nothing was changed" when the user declined or gave nothing.
QString closingMessage(const QString& typed, const repair::Outcome& outcome);

} // namespace repairWindow
