#pragma once
// The repair window's picture commands: each reads in a worker (its own
// read-only connection), shows its progress in the wait window with Stop,
// asks its questions on the GUI thread, and writes and compacts on a
// worker's own writing connection under the modal wait window.
// `done` gets the outcome once the command has ended; the window stays
// responsive meanwhile.

#include "data/repair/repair.h"
#include "data/repair/repairaction.h"

#include <QObject>

#include <functional>
#include <memory>

class Herd;

namespace repairWindow::picturePasses {

using Done = std::function<void(repair::Outcome)>;

// What the passes may be given instead of the program's own.
struct Options {
    repair::CopyStarter startCopy;
    std::function<void(db::Connection&)> compact;  // once per command
    std::shared_ptr<Herd> herd;  // the herd the window was handed
    // The backup question, asked once per command before it writes anything
    // (files included); none: not asked.
    std::function<void()> askBackup;
};

// The wait window's line while record `record` (from 1) exports `slot`.
QString exportMessage(int record, int slot);

// "Copy all database pictures to file".
void copyStoredToFiles(QObject* owner, const Options& options, Done done);
// "Copy all picture files to database".
void copyFilesToStored(QObject* owner, const Options& options, Done done);
// "Delete stored pictures": Yes exports first, No deletes at once, Cancel
// (or Escape) changes nothing.
void deleteStored(QObject* owner, const Options& options, Done done);
// "Add prefixes to picture names".
void addPrefixes(QObject* owner, const Options& options, Done done);

} // namespace repairWindow::picturePasses
