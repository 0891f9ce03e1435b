// The settings window's commands on the Pedigree and Options pages: the
// default certificate text and the text area's menu, the breed and colour
// list files, and the backup folder box.

#include "settingswindowfixture.h"

#include "data/db/errorlog.h"
#include "support/scriptedchooser.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

// Presses buttons on a live settings window and checks what then reaches the text boxes, the user,
// the desktop and the disk. A test fills the boxes, click() turns to the button's page and presses
// it, and local helper objects record the messages, folder questions and URLs that result. Those
// helpers must exist before the press, because the handler has run by the time the click returns.
// The two derived fixtures first create folders under dataFolder and point publicVar at them, so
// paths built from it lead to the test's own directory.
class SettingsCommands : public SettingsWindowFixture {
protected:
    static void click(frmSettings* window, QPushButton* button, Page page)
    {
        // The page is turned first, so that the button is on show when the mouse event reaches it.
        window->TabUser->setValue(page);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(SettingsCommands, UseDefaultPutsTheBreedersDetailsIntoTheCertificateText)
{
    struct Case {
        const char* breeder;
        const char* phone;
        const char* studNumber;
        const char* email;
        const char* expected;
    };
    // The rows fix three rules: the stud number X appears nowhere in the result, a doubled
    // ampersand comes out as one, and a breeder of the single letter J with nothing else gives an
    // empty text. "A&&B" alone still ends in a line end, because only the lines after it are
    // dropped.
    const Case cases[] = {
        {"Jo", "555", "X", "a@b", "Breeder: Jo\nPhone: 555\nEmail: a@b"},
        {"A&&B", "", "", "", "Breeder: A&B\n"},
        {"J", "", "", "", ""},
    };
    frmSettings* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breeder);
        // Old text goes in before each press. Without it the J row, which expects an empty box,
        // would also pass if the button did nothing.
        window->txtCustomDetails->setPlainText(QStringLiteral("typed before"));
        window->txtBreeder->setText(QString::fromUtf8(c.breeder));
        window->txtPhone->setText(QString::fromUtf8(c.phone));
        window->txtStudNum->setText(QString::fromUtf8(c.studNumber));
        window->txtEmail->setText(QString::fromUtf8(c.email));
        click(window, window->cmdUseDefault, Pedigree);
        EXPECT_EQ(window->txtCustomDetails->toPlainText(), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(settings().customDetails, QString()) << "nothing is stored before Save";
}

TEST_F(SettingsCommands, TheCertificateTextsMenuHoldsTheFourEditItemsWithoutSeparator)
{
    frmSettings* window = open();
    window->TabUser->setValue(Pedigree);
    // The event is sent straight to the text area, and sendEvent returns only when its handler has
    // finished. The menu therefore has to be shown without a loop of its own, or the test would
    // hang here.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), window->txtCustomDetails->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->txtCustomDetails, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // A separator is written as "-", so one added to the menu would show up as an extra entry in
    // the comparison below.
    for (const QAction* action : menu->actions()) entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The texts are copied before the close, and the close comes before the check, so that no
    // popup stays active for later tests even when the check fails.
    menu->close();
    EXPECT_EQ(entries, QStringList({"Cu&t", "&Copy", "&Paste", "Select &All"}));
}

class ListFiles : public SettingsCommands {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the data folder chosen here has the last word.
        SettingsCommands::SetUp();
        // The data folder one level down, so that a name leading out of it
        // still stays inside the test's own folder.
        publicVar.VelmoranFolder = QDir(dataFolder.path()).filePath(QStringLiteral("data"));
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // folder that does not exist.
        ASSERT_TRUE(QDir().mkpath(publicVar.VelmoranFolder));
    }
    frmSettings* openFor(const QString& species)
    {
        frmSettings* window = reopen();
        // The tick comes before any press: with list files off, the breed and colour buttons are
        // disabled and a click on them would do nothing.
        window->chkUseFileLists->setChecked(true);
        window->cboAnimal->setEditText(species);
        return window;
    }
    QString inData(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }
};

TEST_F(ListFiles, BreedsAndColorsCreateOpenAndDeleteTheSpeciesFile)
{
    // The buttons are held as pointers to members because each case opens a new window;
    // window->*c.open finds the button in the current one.
    struct Case {
        const char* list;
        QPushButton* frmSettings::*open;
        QPushButton* frmSettings::*remove;
        const char* species;
        const char* file;
        QString created;
        QString question;
        QString title;
    };
    const QString newBreeds = QStringLiteral(
        "A new breeds file has been created.\nEnter one breed on each line. Save the file and close it when finished.");
    const QString newColors = QStringLiteral(
        "A new colors file has been created.\nEnter one color on each line. Save the file and close it when finished.");
    // The file name is the species followed by "-Breeds.txt" or "-Colors.txt". An empty species is
    // accepted too and leaves just "-Breeds.txt".
    const Case cases[] = {
        {"breeds", &frmSettings::btnBreedList, &frmSettings::btnDeleteBreeds, "Guinea Pig", "Guinea Pig-Breeds.txt",
         newBreeds, "Are you sure you want to permanently delete your Breeds file?", "Delete Breeds File?"},
        {"colours", &frmSettings::btnColors, &frmSettings::btnDeleteColors, "Guinea Pig", "Guinea Pig-Colors.txt",
         newColors, "Are you sure you want to permanently delete your Colors file?", "Delete Colors File?"},
        {"no species", &frmSettings::btnBreedList, &frmSettings::btnDeleteBreeds, "", "-Breeds.txt", newBreeds,
         "Are you sure you want to permanently delete your Breeds file?", "Delete Breeds File?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        frmSettings* window = openFor(QString::fromUtf8(c.species));
        const QString path = inData(QString::fromUtf8(c.file));
        UrlCatcher desktop;
        {
            // Lives only in this block, so its count covers the two presses of the open button and
            // none of the delete questions.
            ScriptedMessages shown;
            click(window, window->*c.open, Options);
            EXPECT_EQ(shown.texts(), QStringList{c.created});
            ASSERT_TRUE(QFileInfo(path).isFile());
            // The new file is empty; the instructions are in the message, not in the file.
            EXPECT_EQ(QFileInfo(path).size(), 0);
            click(window, window->*c.open, Options);
            EXPECT_EQ(shown.texts().size(), 1) << "the second press only hands the file over";
            // The first press both creates and opens, the second only opens, which makes two equal
            // URLs for one message.
            EXPECT_EQ(desktop.urls, QList<QUrl>({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        }
        // No has to come before Yes: it must leave the file in place, and Yes then removes that
        // same file.
        for (messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
            ScriptedMessages asked;
            asked.answer(answer);
            click(window, window->*c.remove, Options);
            ASSERT_EQ(asked.shown().size(), 1u);
            EXPECT_EQ(asked.shown().front().text, c.question);
            EXPECT_EQ(asked.shown().front().title, c.title);
            EXPECT_EQ(QFileInfo::exists(path), answer == messages::Answer::No);
        }
        ScriptedMessages asked;
        asked.answer(messages::Answer::Yes);
        // The file is already gone, yet the question is still asked; the count of one is that
        // question alone.
        click(window, window->*c.remove, Options);
        EXPECT_EQ(asked.texts().size(), 1) << "deleting no file says nothing more";
    }
}

TEST_F(ListFiles, ASpeciesThatLeadsOutOfTheDataFolderCreatesOpensAndDeletesNothingAndSaysWhy)
{
    // From the data folder, "../x" with "-Breeds.txt" added resolves to exactly this file, so a
    // path that was followed would open or delete it.
    const QString outside = QDir(dataFolder.path()).filePath(QStringLiteral("x-Breeds.txt"));
    testfiles::writeFile(outside, "Rex\n");
    // The counterpart inside the data folder: if "sub/x" were cut down to "x" instead of refused,
    // the colour buttons would reach this file.
    const QString inside = inData(QStringLiteral("x-Colors.txt"));
    testfiles::writeFile(inside, "Red\n");
    // An absolute species matters as well, because QDir::filePath returns an absolute name
    // unchanged and so would ignore the data folder.
    for (const char* species : {"../x", "sub/x", "..", "/tmp/x"}) {
        SCOPED_TRACE(species);
        frmSettings* window = openFor(QString::fromUtf8(species));
        UrlCatcher desktop;
        ScriptedMessages asked;
        // Both delete questions are answered Yes, so the two files survive only if the deletion
        // itself turns the name down.
        asked.answer(messages::Answer::Yes);
        asked.answer(messages::Answer::Yes);
        click(window, window->btnBreedList, Options);
        click(window, window->btnColors, Options);
        click(window, window->btnDeleteBreeds, Options);
        click(window, window->btnDeleteColors, Options);
        EXPECT_TRUE(desktop.urls.isEmpty());
        const QString why = QStringLiteral("The list file could not be created.\nSorry, the animal type ")
                            + QString::fromUtf8(species) + QStringLiteral(" cannot be used as a file name.");
        // Fatal on a wrong count, since the checks below index up to the fourth message.
        ASSERT_EQ(asked.shown().size(), 4u) << "each list says why, then the two delete questions";
        for (const std::size_t shown : {0u, 1u}) {
            EXPECT_EQ(asked.shown()[shown].text, why);
            EXPECT_FALSE(asked.shown()[shown].question);
        }
        EXPECT_TRUE(asked.shown()[2].question && asked.shown()[3].question);
    }
    EXPECT_EQ(testfiles::readFile(outside), QByteArray("Rex\n"));
    EXPECT_EQ(testfiles::readFile(inside), QByteArray("Red\n"));
    // The single entry shows that no list file was created in the data folder under some altered
    // name.
    EXPECT_EQ(QDir(publicVar.VelmoranFolder).entryList(QDir::Files), QStringList{"x-Colors.txt"});
}

TEST_F(ListFiles, AListFileThatCannotBeCreatedOrOpenedIsToldAsWellAsLogged)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "the desktop of this platform may open the file";
    struct Case {
        const char* what;
        QString species;
        bool exists;
        QString message; // its start; the system's reason may follow
    };
    const QString tooLong(300, QLatin1Char('x')); // longer than a file name may be
    // The first name comes to 311 characters with its ending, beyond the 255 that common file
    // systems allow, so creating it fails. The second file already exists, so only the opening can
    // fail.
    const Case cases[] = {
        {"not created", tooLong, false,
         QStringLiteral("The list file could not be created.\n") + inData(tooLong + QStringLiteral("-Breeds.txt"))
             + QStringLiteral(" - ")},
        {"not opened", QStringLiteral("Cavy"), true,
         QStringLiteral("The list file could not be opened.\n") + inData(QStringLiteral("Cavy-Breeds.txt"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the press, so that the window skips the creation and goes straight to
        // opening.
        if (c.exists) testfiles::writeFile(inData(c.species + QStringLiteral("-Breeds.txt")), "Abyssinian\n");
        frmSettings* window = openFor(c.species);
        ScriptedMessages shown; // no URL handler: this platform opens nothing
        click(window, window->btnBreedList, Options);
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_TRUE(shown.texts().front().startsWith(c.message)) << shown.texts().front().toStdString();
        const QByteArray file = inData(c.species + QStringLiteral("-Breeds.txt")).toUtf8();
        // The two cases use different file names, so a log entry from the first cannot satisfy the
        // second.
        EXPECT_TRUE(testfiles::readFile(Error::logFilePath()).contains(file)) << "logged";
    }
}

// Gives the local backup folder a real directory named "Backups" under dataFolder, which the
// chooser test expects as its start and the view test hands to the desktop.
class BackupFolder : public SettingsCommands {
protected:
    void SetUp() override
    {
        SettingsCommands::SetUp();
        publicVar.backupFolder = QDir(dataFolder.path()).filePath(QStringLiteral("Backups"));
        ASSERT_TRUE(QDir().mkpath(publicVar.backupFolder));
    }
};

TEST_F(BackupFolder, ChangeStartsInTheLocalBackupFolderAndCancelKeepsTheBox)
{
    struct Case {
        const char* what;
        QString box;
        QString chosen;
        QString expected;
    };
    const QString chosen = QDir(dataFolder.path()).filePath(QStringLiteral("Elsewhere"));
    // A null string from the chooser means cancel and leaves the box as it was, even when empty. A
    // chosen path is written with the platform's own separators.
    const Case cases[] = {
        {"chosen", "/some/other", chosen, QDir::toNativeSeparators(chosen)},
        {"cancelled", "/some/other", QString(), "/some/other"},
        {"cancelled, empty box", "", QString(), ""},
    };
    frmSettings* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->txtBackupPath->setText(c.box);
        QStringList asked;
        ScriptedChooser choose([&](const QString& title, const QString& prompt, const QString& start) {
            asked << title << prompt << start;
            return c.chosen;
        });
        click(window, window->cmdFindBackup, Options);
        // The start folder is the local backup folder even while the box holds "/some/other".
        // Exactly three strings also means that the chooser was called once.
        EXPECT_EQ(asked, QStringList({"Backup Location", "Please select a backup location", publicVar.backupFolder}));
        EXPECT_EQ(window->txtBackupPath->text(), c.expected);
    }
    EXPECT_EQ(settings().backupPath, QString()) << "nothing is stored before Save";
}

// Reset goes to the data folder itself, not to the local backup folder that the chooser starts in.
TEST_F(BackupFolder, ResetPutsTheDataFolder)
{
    frmSettings* window = open();
    window->txtBackupPath->setText(QStringLiteral("/some/other"));
    click(window, window->cmdBackupDefault, Options);
    EXPECT_EQ(window->txtBackupPath->text(), QDir::toNativeSeparators(publicVar.VelmoranFolder));
}

TEST_F(BackupFolder, ViewHandsAnExistingItemToTheDesktop)
{
    struct Case {
        const char* what;
        QString box;
        QStringList messages;
        QList<QUrl> handed;
    };
    const QString file = QDir(dataFolder.path()).filePath(QStringLiteral("note.txt"));
    testfiles::writeFile(file, "x");
    // Only the empty box gets a message; blanks, a path that does not exist and a relative name
    // pass in silence. "Backups" does exist under dataFolder, but the bare name is not looked up
    // there.
    const Case cases[] = {
        {"empty", "", {QStringLiteral("You haven't entered a backup path in Settings")}, {}},
        {"blanks", "  ", {}, {}},
        {"a folder", publicVar.backupFolder, {}, {QUrl::fromLocalFile(publicVar.backupFolder)}},
        {"a file", file, {}, {QUrl::fromLocalFile(file)}},
        {"missing", QDir(dataFolder.path()).filePath(QStringLiteral("gone")), {}, {}},
        {"relative", "Backups", {}, {}},
    };
    frmSettings* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->txtBackupPath->setText(c.box);
        UrlCatcher desktop;
        ScriptedMessages shown;
        click(window, window->cmdBackupViewFolder, Options);
        EXPECT_EQ(shown.texts(), c.messages);
        EXPECT_EQ(desktop.urls, c.handed);
    }
}

} // namespace
