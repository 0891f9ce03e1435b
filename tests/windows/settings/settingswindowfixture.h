#pragma once
// The real settings window over a test database with a complete settings
// record and a data folder of its own; messages are recorded, and the
// windows are closed after each test.

#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "windows/records/frmaddrecord.h"
#include "windows/settings/frmsettings.h"

#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/programtestdatabase.h"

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
        publicVar.U = std::make_shared<User>();
        publicVar.U->getSettings(*publicVar.db, User::ProgramDates::FollowCountry);
    }
    void TearDown() override { closeWindows(); }

    // The window, made, filled and shown.
    frmSettings* open()
    {
        frmSettings* window = frmSettings::instance();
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
        if (frmSettings* window = frmSettings::existing()) window->close();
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
    ProgramTestDatabase db;
    ScriptedMessages msgs;
};
