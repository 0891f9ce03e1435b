#pragma once
// The real animal record window, shown offscreen over a test database with a
// complete settings record and a data folder of its own; messages are
// recorded, and the window is closed after each test.

#include "base/language.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/tabpanel.h"
#include "windows/records/frmaddrecord.h"

#include "support/discardingclose.h"
#include "support/datesettingsguard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class RecordWindowFixture : public ::testing::Test {
protected:
    // The pages of the window's tab panel.
    enum Page { Details = 0, Status = 1, CustomFields = 2 };

    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        publicVar.VelmoranFolder = dataFolder.path();
        settings->getSettings(db.connection(), User::ProgramDates::FollowCountry);
    }
    // The herd the main window hands the window: the test's file with the
    // settings record read above, its folders in the test's data folder.
    std::shared_ptr<Herd> herd() const
    {
        return std::make_shared<Herd>(db.shared(), settings, HerdFolders::under(dataFolder.path()));
    }
    // The settings record the window's herd holds.
    User& herdSettings() const { return *settings; }
    void TearDown() override { closeWindow(); }

    // The shared window, made and shown when none is open.
    frmAddRecord* open()
    {
        frmAddRecord* window = frmAddRecord::shared(herd());
        window->show();
        return window;
    }
    void closeWindow()
    {
        if (frmAddRecord* window = frmAddRecord::sharedIfOpen()) discardingClose::close(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void showPage(frmAddRecord* window, Page page)
    {
        window->control<TabPanel>(QStringLiteral("TabAddRecord"))->setValue(page);
    }

    // A stored animal holding `value` in `column` (a column name of the test's own).
    void store(const QString& column, const QString& value)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, %1) VALUES ('x', ?)").arg(column), {value});
    }
    // A language file with these substitutes ("text,substitute" lines).
    void useLanguageFile(const QByteArray& lines)
    {
        publicVar.appDataFolder = QDir(dataFolder.path()).filePath(QStringLiteral("appdata"));
        testfiles::writeFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")), lines);
        language::loadLanguageFile();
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
    std::shared_ptr<User> settings = std::make_shared<User>();
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{settings};
    ScriptedMessages msgs;
};
