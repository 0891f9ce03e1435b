// A herd in a folder the user may not write (another user's file, as on a
// share), opened through the main window: it is read in full, its title
// says it is read-only, viewing writes nothing and tells nothing, and every
// road that would write says so once, before any typing where it can.
#include "windows/mainwindow/mainwindowfixture.h"

#include "data/herd/recent.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/frmexport.h"
#include "windows/reminders/frmreminders.h"
#include "support/animalrow.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/unprivileged.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

#include <sys/stat.h>

namespace {

const QString kNoWriteAccess = QStringLiteral(
    "This database is read-only: you have no write access to the file or its folder. Nothing can be saved to it.");

class ReadOnlyHerdWindow : public MainWindowFixture {
protected:
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // Its owner may remove it again.
        if (!share.isEmpty()) (void)::chmod(QFile::encodeName(share).constData(), 0755);
    }

    // A herd with Max and Rex in a folder beside the data folder, it and the
    // file made read-only, opened where it lies (the two questions of a file
    // outside the data folder answered: where it lies, not the default folder).
    void openReadOnlyHerd(ScriptedMessages& msgs)
    {
        share = folder.filePath(QStringLiteral("share"));
        ASSERT_TRUE(QDir().mkpath(share));
        path = QDir(share).filePath(QStringLiteral("Herd.qbx"));
        {
            db::Connection connection;
            ASSERT_TRUE(connection.open(path, programSettings::databaseKey(), true));
            ASSERT_TRUE(dataConnect::makeFields(connection));
            ASSERT_EQ(testSettings::writeCompleteSettings(connection), QString());
            for (const char* name : {"Max", "Rex"}) ASSERT_FALSE(insertAnimalRow(connection, {QString::fromLatin1(name)}).isEmpty());
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(share).constData(), 0555), 0);
        bytes = testfiles::readFile(path);
        msgs.answer(messages::Answer::Yes);
        msgs.answer(messages::Answer::No);
        window->OpenFile(path, true);
        ASSERT_TRUE(fileOpen());
        ASSERT_EQ(msgs.texts().size(), 2) << msgs.texts().join(QLatin1Char('\n')).toStdString();
        window->searchPane().txtFind->clear();
        window->searchPane().searchCharacter();
    }

    QPoint rowOf(const QString& name) const
    {
        RecordList* list = window->searchPane().lstSearch;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->cell(row, 0) == name) return list->visualRect(list->model()->index(row, 0)).center();
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }

    QAction* menuItem(const char* name) const
    {
        QAction* found = window->menuBar()->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found ? found : &missing;
    }
    // The tool window's toolbar item triggered, and the window closed again.
    template <typename Window>
    static void pressToolItem(Window* tool, const char* name)
    {
        ASSERT_NE(tool, nullptr);
        QAction* found = nullptr;
        for (QAction* action : tool->Toolbar11->actions())
            if (action->objectName() == QLatin1String(name)) found = action;
        ASSERT_NE(found, nullptr) << name;
        found->trigger();
        tool->close();
    }
    static QLineEdit* nameBox(frmAddRecord* record) { return record->control<QLineEdit>(QStringLiteral("txtName")); }

    // What the messages said after the opening's two questions.
    static QStringList saidSinceOpening(const ScriptedMessages& msgs) { return msgs.texts().mid(2); }

    mutable QAction missing;
    QString share;
    QString path;
    QByteArray bytes;
};

TEST_F(ReadOnlyHerdWindow, IsReadInFullAndViewingWritesNothingAndTellsNothing)
{
    RUN_AS_UNPRIVILEGED_USER();
    ScriptedMessages msgs;
    openReadOnlyHerd(msgs);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Herd.qbx - read-only"));
    EXPECT_EQ(window->searchPane().lstSearch->rowCount(), 2);
    // What the program writes goes where the user can write.
    EXPECT_FALSE(publicVar.htmlFolder.startsWith(share)) << publicVar.htmlFolder.toStdString();
    EXPECT_FALSE(publicVar.exportFolder.startsWith(share)) << publicVar.exportFolder.toStdString();

    RecordList* list = window->searchPane().lstSearch;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Rex")));
    ASSERT_TRUE(publicVar.A);
    EXPECT_EQ(publicVar.A->name, QStringLiteral("Rex"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Max")));
    QCoreApplication::sendPostedEvents();
    const std::vector<recent::RecentAnimal> viewed = recent::loadRecent(herdConnection()).value();
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_EQ(viewed[0].name, QStringLiteral("Max"));

    // The double-click opens the animal's record window, for viewing.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Rex")));
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(nameBox(record)->text(), QStringLiteral("Rex"));
    EXPECT_TRUE(saidSinceOpening(msgs).isEmpty()) << saidSinceOpening(msgs).join(QLatin1Char('\n')).toStdString();

    closeFile();
    EXPECT_EQ(testfiles::readFile(path), bytes);
}

// Each road that would write: said once, in the program's words, before a
// window opens for typing or a question is asked; a Save keeps the typing.
TEST_F(ReadOnlyHerdWindow, EveryRoadThatWouldWriteSaysSoOnceAndDoesNothing)
{
    RUN_AS_UNPRIVILEGED_USER();
    ScriptedMessages msgs;
    openReadOnlyHerd(msgs);
    RecordList* list = window->searchPane().lstSearch;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Rex")));

    struct Road {
        const char* what;
        std::function<void()> take;
    };
    const Road roads[] = {
        {"the menu's Add", [this] { menuItem("mnuAdd")->trigger(); }},
        {"the toolbar's Add", [this] { mainwindowtest::press(window, QStringLiteral("btnAdd")); }},
        {"the menu's Delete", [this] { menuItem("mnuDelete")->trigger(); }},
        {"the record bar's Delete", [this] { QTest::mouseClick(window->recordBar().btnGenericDelete, Qt::LeftButton); }},
        {"Compress", [this] { menuItem("mnuDatabaseCompress")->trigger(); }},
        {"Import", [this] { menuItem("mnuImport")->trigger(); }},
        {"Import HTML Pedigree", [this] { menuItem("mnuImportHTML")->trigger(); }},
        {"Repair", [this] { menuItem("mnuDatabaseFix")->trigger(); }},
        {"Undo", [this] { menuItem("mnuDatabaseRevert")->trigger(); }},
        {"Swap Pictures", [this] { menuItem("mnuSwapPictures")->trigger(); }},
        {"the contacts' Add", [this] { pressToolItem(frmContacts::shared(window->openHerd()), "btnAdd"); }},
        {"the contacts' Import", [this] { pressToolItem(frmContacts::shared(window->openHerd()), "btnImport"); }},
        {"the reminders' Add", [this] { pressToolItem(frmReminders::shared(window->openHerd()), "btnAdd"); }},
        {"the reminders' Delete", [this] { pressToolItem(frmReminders::shared(window->openHerd()), "btnDelete"); }},
        {"the export window's Split Database", [this] {
             frmExport* exporter = frmExport::shared(window->openHerd());
             QTest::mouseClick(exporter->cmdExportSplit, Qt::LeftButton);
             exporter->close();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        const qsizetype before = msgs.texts().size();
        road.take();
        EXPECT_EQ(msgs.texts().mid(before), QStringList{kNoWriteAccess});
        EXPECT_EQ(frmAddRecord::sharedIfOpen(), nullptr);
        EXPECT_TRUE(fileOpen());
    }

    // The record window opens to be read; its Save says so and keeps the typing.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowOf(QStringLiteral("Rex")));
    frmAddRecord* record = frmAddRecord::sharedIfOpen();
    ASSERT_NE(record, nullptr);
    nameBox(record)->end(false);
    QTest::keyClicks(nameBox(record), QStringLiteral("y"));
    const qsizetype before = msgs.texts().size();
    QTest::mouseClick(record->control<QPushButton>(QStringLiteral("cmdSave")), Qt::LeftButton);
    EXPECT_EQ(msgs.texts().mid(before), QStringList{kNoWriteAccess});
    ASSERT_EQ(frmAddRecord::sharedIfOpen(), record);
    EXPECT_EQ(nameBox(record)->text(), QStringLiteral("Rexy"));

    {
        discardingClose::LetTypingGo letGo;
        record->close();
    }
    closeFile();
    EXPECT_EQ(testfiles::readFile(path), bytes);
}

} // namespace
