#pragma once
// The main window with a herd open and the repair window opened from its
// toolbar and driven through its operation box and Start.

#include "data/db/database.h"
#include "data/herd/herd.h"
#include "windows/repair/frmfix.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/waitfor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

class RepairWindowFixture : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    // The first value the statement reads from the open file.
    QString one(const QString& sql) const
    {
        db::Statement statement = herdConnection().prepare(sql);
        if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
        return statement.text(0);
    }

    void TearDown() override
    {
        if (frmFix* open = frmFix::existing()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // The toolbar's drop-down entry, as the user picks it.
    frmFix* openFromToolbar()
    {
        QAction entry(QStringLiteral("Repair"));
        Q_EMIT window->mainToolbar().Toolbar11->dropDownMenuAction(nullptr, &entry);
        return frmFix::existing();
    }

    // Types the text into the operation box and presses Start; a command
    // that runs on in the background is waited for.
    static void start(frmFix* fix, const QString& text)
    {
        fix->cboRepair->setEditText(QString());
        if (!text.isEmpty()) QTest::keyClicks(fix->cboRepair, text);
        QTest::mouseClick(fix->cmdFix, Qt::LeftButton);
        EXPECT_TRUE(testwait::until([fix] { return !fix->isRunning(); }, "the command's end"));
    }
};
