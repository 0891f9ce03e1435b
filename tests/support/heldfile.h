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

#include <sqlite3.h>

#include <gtest/gtest.h>

class HeldForReading {
public:
    HeldForReading(const QString& path, const QByteArray& key)
    {
        // Another program's connections, stepped as it steps them: neither
        // waits for the file nor keeps to the program's rules of waits.
        EXPECT_TRUE(reader_.open(path, key)) << reader_.lastError().toStdString();
        EXPECT_TRUE(run(reader_, "BEGIN"));
        EXPECT_TRUE(run(reader_, "SELECT count(*) FROM sqlite_master"));
        EXPECT_TRUE(probe_.open(path, key)) << probe_.lastError().toStdString();
        EXPECT_TRUE(run(probe_, "PRAGMA busy_timeout = 0"));
        QObject::connect(&beat_, &QTimer::timeout, [this] { look(); });
        beat_.start(1);
    }
    ~HeldForReading() { letGo(); }
    HeldForReading(const HeldForReading&) = delete;
    HeldForReading& operator=(const HeldForReading&) = delete;

    // Whether a commit waited for the snapshot and was let go.
    bool aWaitingCommitWasLetGo() const { return letGoToACommit_; }

private:
    static bool run(db::Connection& connection, const char* sql)
    {
        return sqlite3_exec(connection.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool reading() const { return reader_.isOpen() && !sqlite3_get_autocommit(reader_.handle()); }

    void look()
    {
        if (!reading()) return;
        // A writer waiting to commit holds the lock that keeps new readers out.
        if (run(probe_, "SELECT count(*) FROM sqlite_master")) return;
        letGoToACommit_ = true;
        letGo();
    }
    void letGo()
    {
        beat_.stop();
        if (reading()) {
            EXPECT_TRUE(run(reader_, "COMMIT"));
        }
    }

    db::Connection reader_;
    db::Connection probe_;
    QTimer beat_;
    bool letGoToACommit_ = false;
};
