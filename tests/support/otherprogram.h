#pragma once
// Another program on the herd's file, as the sqlcipher shell holds it
// (BEGIN EXCLUSIVE and a write, not committed), and the user at the wait
// window: each turn of the event loop looks whether the wait for the file
// stands, counts it, and clicks its Stop, as the desktop hands a click to
// it, while the test says so.

#include "data/db/database.h"
#include "data/db/lockwait.h"
#include "widgets/frmwait.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <utility>

class OtherProgram {
public:
    OtherProgram(const QString& path, const QByteArray& key)
    {
        EXPECT_TRUE(other_.open(path, key)) << other_.lastError().toStdString();
        // As the shell's .timeout: its BEGIN waits for the program's own
        // short writes aside (the recent list) to end.
        sqlite3_busy_timeout(other_.handle(), 5000);
        QObject::connect(&look_, &QTimer::timeout, [this] {
            if (!frmWait::isOpen() || !frmWait::instance()->isVisible()
                || frmWait::instance()->lblMessage->text() != db::lockWait::waitingWords())
                return;
            ++waitsSeen_;
            if (pressStop) clickStop();
        });
        look_.start(1);
    }
    ~OtherProgram()
    {
        look_.stop();
        letGo();
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Takes the file and writes to it, not committed yet.
    void hold()
    {
        ASSERT_EQ(exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(exec("UPDATE tree SET callname = 'Held'"), SQLITE_OK);
        held_ = true;
    }
    void letGo()
    {
        if (!std::exchange(held_, false)) return;
        EXPECT_EQ(exec("COMMIT"), SQLITE_OK);
    }
    // How many turns of the event loop saw the wait for the file, since the last call.
    int takeWaitsSeen() { return std::exchange(waitsSeen_, 0); }
    // Whether the wait for the file stood at any turn.
    bool waitSeen() const { return waitsSeen_ > 0; }

    // Stop is pressed at each wait for the file while this is set.
    bool pressStop = false;

private:
    // As the desktop hands a click over: to the wait window's own window,
    // at Stop's place, through the window system's queue, where a modal
    // window keeps it from a window it blocks.
    static void clickStop()
    {
        frmWait* wait = frmWait::instance();
        QWindow* shown = wait->windowHandle();
        if (!shown) return;
        const QPoint place = wait->btnStop->mapTo(wait, wait->btnStop->rect().center());
        QTest::mouseClick(shown, Qt::LeftButton, {}, place);
    }
    int exec(const char* sql) const { return sqlite3_exec(other_.handle(), sql, nullptr, nullptr, nullptr); }

    db::Connection other_;
    QTimer look_;
    bool held_ = false;
    int waitsSeen_ = 0;
};

// Stop pressed at each wait for the file while it lives.
class StopPressed {
public:
    explicit StopPressed(OtherProgram& other) : other_(other) { other_.pressStop = true; }
    ~StopPressed() { other_.pressStop = false; }
    StopPressed(const StopPressed&) = delete;
    StopPressed& operator=(const StopPressed&) = delete;

private:
    OtherProgram& other_;
};
