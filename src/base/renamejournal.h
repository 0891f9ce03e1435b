#pragma once
// Renames of files and folders that can be taken back: an action that renames
// files before its last step keeps them in a journal and, when a later step
// fails, puts every name back, so the files end as they were before the
// action. A file the action was allowed to replace is only put aside beside
// its place until the action is kept, so taking back restores it too.

#include "base/atomicfile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class RenameJournal {
public:
    RenameJournal() = default;
    // Takes back whatever was neither kept nor reverted (a caller left early,
    // or an exception passed); reasons that remain go to the warning log.
    ~RenameJournal();
    RenameJournal(const RenameJournal&) = delete;
    RenameJournal& operator=(const RenameJournal&) = delete;

    // Gives `from` (a file or a folder) the path `to` on the same file system.
    // An existing `to` is refused unless `replace`; a replaced file is put
    // aside, not deleted. `undone` runs once the rename has been taken back
    // (to follow the old name in a cache, say).
    atomicFile::WriteResult rename(const QString& from, const QString& to, bool replace,
                                   std::function<void()> undone = {});

    // Puts every name back, the last rename first; the journal is empty
    // afterwards. The reasons of the names that could not be put back.
    QStringList revert();

    // Keeps every rename: the files put aside are removed and the journal is
    // emptied. The reasons of put-aside files that could not be removed.
    QStringList keep();

    bool isEmpty() const { return entries_.empty(); }

private:
    struct Entry {
        QString from;
        QString to;
        QString aside;  // where the replaced file waits; empty when none was replaced
        std::function<void()> undone;
    };
    std::vector<Entry> entries_;
};
