#pragma once
// The real settings window handed the herd of a test database with a
// complete settings record, and a data folder of its own; messages are
// recorded, and the windows are closed after each test.

#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "windows/records/frmaddrecord.h"
#include "windows/settings/frmsettings.h"

#include "support/discardingclose.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SettingsWindowFixture : public ::testing::Test {
protected:
    // The pages of the window's tab panel, counted from 0.
    enum Page { Details = 0, Animal = 1, Breeding = 2, CustomFields = 3, Pedigree = 4, Options = 5 };

    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        publicVar.VelmoranFolder = dataFolder.path();
        publicVar.showCalendarOnStartup = false;
        publicVar.gIntFontSize = 11;
        // The herd and its settings record, read now.
        ASSERT_TRUE(db.openHerd());
    }
    void TearDown() override { closeWindows(); }

    // The herd the window is handed, and its settings record (the one the
    // main window would read).
    const std::shared_ptr<Herd>& herd() { return db.openHerd(); }
    User& settings() { return herd()->user(); }

    // The window on the test's herd, made, filled and shown.
    frmSettings* open()
    {
        frmSettings* window = frmSettings::instance(herd());
        window->show();
        return window;
    }
    // A fresh window loaded from the settings record as it is now.
    frmSettings* reopen()
    {
        closeWindows();
        return open();
    }
    static void closeWindows()
    {
        // A test done with the window lets what it typed go.
        if (frmSettings* window = frmSettings::existing()) discardingClose::close(window);
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList rowsOf(const QComboBox* box)
    {
        QStringList rows;
        for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
        return rows;
    }

    PublicVarGuard guard;
    QTemporaryDir dataFolder;
    TestDatabase db;
    ScriptedMessages msgs;
};
