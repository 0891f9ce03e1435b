#pragma once
// Holds a read snapshot of a database file on a connection of its own, so
// that a writer's commit to that file has to wait; a timer on the GUI thread
// lets the snapshot go as soon as a commit waits (the file then refuses new
// readers). A commit made on the GUI thread itself cannot be let go this
// way: the timer does not fire while it waits, and it fails once its wait
// runs out. So a run whose commit succeeds under this hold committed while
// the window's event loop went on turning.

#include "data/db/database.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

class HeldForReading {
public:
    HeldForReading(const QString& path, const QByteArray& key)
    {
        EXPECT_TRUE(reader_.open(path, key)) << reader_.lastError().toStdString();
        EXPECT_TRUE(reader_.begin());
        EXPECT_TRUE(reader_.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
        EXPECT_TRUE(probe_.open(path, key)) << probe_.lastError().toStdString();
        EXPECT_TRUE(probe_.exec(QStringLiteral("PRAGMA busy_timeout = 0")));
        QObject::connect(&beat_, &QTimer::timeout, [this] { look(); });
        beat_.start(1);
    }
    ~HeldForReading() { letGo(); }
    HeldForReading(const HeldForReading&) = delete;
    HeldForReading& operator=(const HeldForReading&) = delete;

    // Whether a commit waited for the snapshot and was let go.
    bool aWaitingCommitWasLetGo() const { return letGoToACommit_; }

private:
    void look()
    {
        if (!reader_.inTransaction()) return;
        // A writer waiting to commit holds the lock that keeps new readers out.
        if (probe_.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) return;
        letGoToACommit_ = true;
        letGo();
    }
    void letGo()
    {
        beat_.stop();
        if (reader_.inTransaction()) {
            EXPECT_TRUE(reader_.commit());
        }
    }

    db::Connection reader_;
    db::Connection probe_;
    QTimer beat_;
    bool letGoToACommit_ = false;
};
