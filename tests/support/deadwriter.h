#pragma once
// Leaves a database as a writer killed in the middle of a large write does:
// the sqlcipher shell, another program, begins a transaction with a small
// page cache, changes enough rows that pages spill into the file itself (the
// old ones kept in its journal), says so, and is killed with SIGKILL. The
// file's own bytes are then no state of the database; only SQLite's playing
// the journal back makes it the last committed one again.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include "data/db/database.h"

#include <gtest/gtest.h>

namespace deadWriter {

// `change` is one SQL statement, run inside the killed transaction. True
// once the journal stands beside the file with the old pages in it.
inline bool leaveHotJournal(const QString& path, const QByteArray& key, const QString& change)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sqlcipher"), {path});
    if (!shell.waitForStarted(30000)) return false;
    QByteArray script;
    if (!key.isEmpty()) script += "PRAGMA key = '" + key + "';\n";
    script += "PRAGMA cache_size = 8;\nBEGIN;\n" + change.toUtf8() + ";\nSELECT 'spilled';\n";
    shell.write(script);
    QByteArray said;
    while (!said.contains("spilled") && shell.state() == QProcess::Running) {
        if (!shell.waitForReadyRead(60000)) break;
        said += shell.readAll();
    }
    shell.kill();
    shell.waitForFinished(30000);
    return said.contains("spilled") && QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

// A herd file of `animals` animals named "<stem> <n>", under `key`.
inline void makeHerdOf(const QString& path, const QByteArray& key, const QString& stem, int animals)
{
    db::Connection connection;
    ASSERT_TRUE(connection.open(path, key, true));
    ASSERT_TRUE(connection.exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, name TEXT, notes TEXT)")));
    db::Transaction transaction(connection);
    for (int i = 0; i < animals; ++i)
        ASSERT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name, notes) VALUES (?, hex(randomblob(100)))"),
                                    {stem + QStringLiteral(" %1").arg(i)}));
    ASSERT_TRUE(transaction.commit());
}

// What the file holds, read by the sqlcipher shell as another program reads
// it: the integrity check's answer, then "<animals>/<first name>".
inline QString herdContent(const QString& path, const QByteArray& key)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlcipher"), {path});
    shell.write("PRAGMA key = '" + key + "';\nPRAGMA integrity_check;\nSELECT count(*) || '/' || min(name) FROM tree;\n");
    shell.closeWriteChannel();
    shell.waitForFinished(60000);
    return QString::fromUtf8(shell.readAllStandardOutput() + shell.readAllStandardError()).trimmed();
}

} // namespace deadWriter
