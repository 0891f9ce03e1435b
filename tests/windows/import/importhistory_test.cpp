// The import window bringing Ch Bella's history along: the source chosen,
// Bella selected, tables ticked in the chooser, as the user does it.
#include "windows/import/frmimport.h"

#include "data/db/errorlog.h"

#include "data/db/dataconnect.h"
#include "support/completesettings.h"
#include "support/herdhistory.h"
#include "support/locale_guard.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/waitfor.h"
#include "windows/import/frmtablechoices.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using exchange::TableGroup;

// The source is a second database file in the test's folder and the target is the herd open in the
// main window, so each check on herdConnection() sees only what the run brought over.
class ImportWindowHistory : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.importFolder = folder.filePath(QStringLiteral("data/Import"));
        // Log opening is swapped for a function that does nothing, so a run opens no log. It is
        // swapped before the first ASSERT: TearDown runs even when SetUp ends early, and must have
        // the old opener to put back.
        previousLog_ = frmImport::setLogOpener([](const QString&) {});
        sourcePath = folder.filePath(QStringLiteral("Other herd.qbx"));
        // The order matters: the tables must exist before the settings and the history can be
        // written into them. The connection is local, so it is gone before the window opens the
        // same path.
        db::Connection source;
        ASSERT_TRUE(source.open(sourcePath, programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(source));
        ASSERT_EQ(testSettings::writeCompleteSettings(source), QString());
        herdHistory::addHistory(source);
    }
    void TearDown() override
    {
        // Either window may still be open when a test ends early. Both are closed before the base
        // fixture takes the main window down.
        if (frmTableChoices* chooser = frmTableChoices::openWindow()) chooser->close();
        if (frmImport* w = frmImport::openWindow()) w->close();
        // The opener is set through a static function and outlives this test, so without this line
        // later tests would inherit the silent one.
        frmImport::setLogOpener(std::move(previousLog_));
        MainWindowFixture::TearDown();
    }

    // Opened from the menu, the source listed, Bella selected, the groups
    // ticked in the chooser and OK pressed; waits for the run to end.
    frmImport* importBella(std::initializer_list<TableGroup> groups, bool withSales = false)
    {
        // Returns null only when the import window did not open. A missing chooser or a run that
        // does not end is recorded with EXPECT, since ASSERT cannot be used in a function that
        // returns a value, and the window is still handed back.
        window->menuBar()->findChild<QAction*>(QStringLiteral("mnuImport"))->trigger();
        frmImport* w = frmImport::openWindow();
        if (!w) return nullptr;
        {
            // The scripted file choice is in force only inside this block, for the one click that
            // asks for the source.
            ScriptedChooser chooser([this](const QString&, const QString&, const QString&) { return sourcePath; });
            QTest::mouseClick(w->cmdOpen, Qt::LeftButton);
        }
        // The name is compared in column 2, while the index selected is in column 1; the Rows flag
        // widens it to the whole row. Rex is never selected here, though the tests expect him to
        // come with Bella.
        for (int row = 0; row < w->lstImport->model()->rowCount(); ++row)
            if (w->lstImport->cell(row, 2) == QLatin1String("Bella"))
                w->lstImport->selectionModel()->select(w->lstImport->model()->index(row, 1),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // A plain click lands in the middle of the widget, which can miss a check box stretched
        // wider than its label. Six pixels from the left edge at half height hits the box itself.
        if (withSales) QTest::mouseClick(w->chkKeepSold, Qt::LeftButton, {}, QPoint(6, w->chkKeepSold->height() / 2));
        QTest::mouseClick(w->cmdImport, Qt::LeftButton);
        frmTableChoices* chooser = frmTableChoices::openWindow();
        EXPECT_NE(chooser, nullptr);
        if (!chooser) return w;
        for (const TableGroup group : groups) {
            // The enum value is the index of the box, so the order of TableGroup and of chkChoice
            // must agree. A click toggles, so this ticks only a box that starts clear.
            QCheckBox* box = chooser->chkChoice[static_cast<size_t>(group)];
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
        // OK only starts the run. Reading the herd before running() turns false would see a
        // half-finished import.
        EXPECT_TRUE(testwait::until([w] { return !w->running(); }, "the end of the run"));
        return w;
    }
    // The open file, through the herd the main window holds and hands the import window.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    QStringList column(const QString& sql)
    {
        // Gathers the first column as text in the order the rows come, so a query that can give
        // several rows needs its own ORDER BY. No rows give an empty list.
        QStringList values;
        db::Statement statement = herdConnection().prepare(sql);
        while (statement.step() == db::Statement::Step::Row) values << statement.text(0);
        return values;
    }

    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Members are built before SetUp and destroyed after TearDown, so the scripted messages and
    // progress are in place from the window's opening to its closing.
    ScriptedMessages messages;
    ScriptedProgress progress;
    QString sourcePath;
    frmImport::LogOpener previousLog_;
};

TEST_F(ImportWindowHistory, WeightsAndMatingsComeLinkedToTheNewRexAndBella)
{
    frmImport* w = importBella({TableGroup::Weights, TableGroup::Matings});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblSuccessful->text(), QStringLiteral("All selected records were imported"));
    // The closing message counts what came, table by table.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("All selected records were imported\nAnimal records: 2\n"
                                                           "Weights: 3\nMatings: 1\nLog file: ")
                                            + QDir::toNativeSeparators(Error::logFilePath())});

    EXPECT_EQ(column(QStringLiteral("SELECT name FROM tree ORDER BY name")),
              (QStringList{QStringLiteral("Bella"), QStringLiteral("Rex")}));
    // The ids are looked up by name because the links must point at the rows of this herd,
    // whatever ids the source used.
    const QString bella = column(QStringLiteral("SELECT id FROM tree WHERE name = 'Bella'")).value(0);
    const QString rex = column(QStringLiteral("SELECT id FROM tree WHERE name = 'Rex'")).value(0);
    EXPECT_EQ(column(QStringLiteral("SELECT nameId || ' ' || weightDate FROM weights ORDER BY weightDate")),
              (QStringList{bella + QStringLiteral(" 2024-03-01"), bella + QStringLiteral(" 2024-03-05"),
                           bella + QStringLiteral(" 2024-03-09")}));
    EXPECT_EQ(column(QStringLiteral("SELECT fatherId || ' ' || motherId FROM breeding")),
              QStringList{rex + QLatin1Char(' ') + bella});
    // A table whose group was not ticked stays empty.
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM vaccinations")), QStringList{QStringLiteral("0")});
}

// The closing message counts what came under the groups the user ticked, as
// the chooser names them and in its order (whatever the order of the
// clicks), in the user's language; the sale rows under the window's box.
TEST_F(ImportWindowHistory, TheClosingMessageCountsByTheChoosersGroupsInItsOrder)
{
    // Loaded before the window is opened. The first sentence and "Log file" have no entry here, so
    // the expected message keeps them in English among the German names.
    useLanguageFile("\"Animal records\",\"Tiere\"\n\"Weights\",\"Gewichte\"\n\"Treatments\",\"Behandlungen\"\n"
                    "\"Matings\",\"Deckungen\"\n\"Journal\",\"Tagebuch\"\n\"Contacts\",\"Kontakte\"\n"
                    "\"Include Sale details\",\"Verkaeufe mitnehmen\"\n");
    // The groups are clicked in exactly the reverse of the order expected in the message, so a
    // count listed in click order would fail.
    frmImport* w = importBella(
        {TableGroup::Contacts, TableGroup::Journal, TableGroup::Matings, TableGroup::Treatments, TableGroup::Weights},
        true);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts()[0], QStringLiteral("All selected records were imported\nTiere: 2\nGewichte: 3\n"
                                                  "Behandlungen: 2\nDeckungen: 1\nTagebuch: 1\nKontakte: 2\n"
                                                  "Verkaeufe mitnehmen: 1\nLog file: ")
                                       + QDir::toNativeSeparators(Error::logFilePath()));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Import"));
}

TEST_F(ImportWindowHistory, ARefusedWeightShowsTheReasonAndLeavesTheHerdAsBefore)
{
    // One animal of the herd's own tells "as before" apart from "emptied".
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Resident')")));
    // In SQLite, ABORT undoes only the failing statement and leaves the transaction open. The
    // empty breeding and contacts tables, and the tree without Bella and Rex, therefore show that
    // the import itself took back its earlier rows.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON weights "
                                                     "BEGIN SELECT RAISE(ABORT, 'weights are closed'); END")));
    frmImport* w = importBella({TableGroup::Weights, TableGroup::Matings, TableGroup::Contacts});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(messages.shown().size(), 1U);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("The import failed and nothing was imported.\nweights are closed"));
    EXPECT_EQ(column(QStringLiteral("SELECT name FROM tree")), QStringList{QStringLiteral("Resident")});
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM breeding")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM contacts")), QStringList{QStringLiteral("0")});
}

} // namespace
