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

// The writer held alive inside its transaction: the file locked, its
// journal hot beside it, until kill() (or its end) kills it as above.
class LiveWriter {
public:
    LiveWriter() = default;
    ~LiveWriter() { kill(); }
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;

    // `change` is one SQL statement, run inside the transaction. True once
    // the journal stands beside the file with the old pages in it.
    bool start(const QString& path, const QByteArray& key, const QString& change)
    {
        shell_.setProcessChannelMode(QProcess::MergedChannels);
        shell_.start(QStringLiteral("sqlcipher"), {path});
        if (!shell_.waitForStarted(30000)) return false;
        QByteArray script;
        if (!key.isEmpty()) script += "PRAGMA key = '" + key + "';\n";
        script += "PRAGMA cache_size = 8;\nBEGIN;\n" + change.toUtf8() + ";\nSELECT 'spilled';\n";
        shell_.write(script);
        QByteArray said;
        while (!said.contains("spilled") && shell_.state() == QProcess::Running) {
            if (!shell_.waitForReadyRead(60000)) break;
            said += shell_.readAll();
        }
        return said.contains("spilled") && QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    }
    void kill()
    {
        if (shell_.state() == QProcess::NotRunning) return;
        shell_.kill();
        shell_.waitForFinished(30000);
    }

private:
    QProcess shell_;
};

// `change` is one SQL statement, run inside the killed transaction. True
// once the journal stands beside the file with the old pages in it.
inline bool leaveHotJournal(const QString& path, const QByteArray& key, const QString& change)
{
    LiveWriter writer;
    return writer.start(path, key, change);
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
