#pragma once
// The undo copy of the open database in window tests: "Enable Incremental
// Undo" as the settings window stores it, and a copy that cannot be made.

#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "support/testfiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace undoCopies {

// Stored in the file and in the settings record read from it.
inline void setIncrementalUndo(db::Connection& file, User& settings, bool on)
{
    const QString value = on ? QStringLiteral("True") : QStringLiteral("False");
    ASSERT_TRUE(file.exec(QStringLiteral("UPDATE settings SET autoSave = ? WHERE id = 1"), {value}));
    settings.autoSave = value;
}
inline void setIncrementalUndo(Herd& herd, bool on) { setIncrementalUndo(herd.connection(), herd.user(), on); }

// A plain file where the folder of the undo copies should be.
inline void blockTheCopyFolder()
{
    undoData::waitForFinished();
    // An empty folder would put the blocking file into the working folder.
    ASSERT_FALSE(publicVar.appDataFolder.isEmpty());
    const QString copies = QDir(publicVar.appDataFolder).filePath(QStringLiteral("autosave"));
    ASSERT_TRUE(QDir(copies).removeRecursively());
    testfiles::writeFile(copies, "not a folder");
}

} // namespace undoCopies
