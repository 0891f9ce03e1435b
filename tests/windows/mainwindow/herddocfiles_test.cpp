// Two herds in two data folders, opened one after the other through the main
// window's own road: the Documents tab of the herd open second lists, adds
// to and opens the Docfiles folder beside that herd, never the one beside
// the herd open before it. A window writes its PDF files into the Docfiles
// of the herd it was handed, whatever data folder the program holds.
#include "mainwindowfixture.h"

#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/urlcatcher.h"
#include "base/desktop.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/reminders/frmreminders.h"
#include "windows/startvalues.h"

#include <QAction>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString whereItLies = QStringLiteral("Do you want to work on this file in it's present location?\n"
                                           "Click NO to copy it to the Velmoran folder and work on the new copy.");
const QString makeDefault =
    QStringLiteral("Do you want to make this location the default location to store database files?");

class HerdDocfilesTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // As start-up does for the data folder the configuration names.
        startvalues::createChildFolders(publicVar.VelmoranFolder);
        ASSERT_TRUE(QDir().mkpath(elsewhere()));
    }

    QString data() const { return folder.filePath(QStringLiteral("data")); }
    QString elsewhere() const { return folder.filePath(QStringLiteral("elsewhere")); }
    // A herd file of the program's key in `dataFolder`, holding an animal
    // Rex, the first record of each (rexId).
    QString herdIn(const QString& dataFolder, const QString& name)
    {
        const QString path = QDir(dataFolder).filePath(name);
        db::Connection connection;
        EXPECT_TRUE(connection.open(path, programSettings::databaseKey(), true));
        EXPECT_TRUE(dataConnect::makeFields(connection)) << connection.lastError().toStdString();
        EXPECT_EQ(testSettings::writeCompleteSettings(connection), QString());
        EXPECT_TRUE(connection.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
        rexId = QString::number(connection.lastInsertId());
        return path;
    }
    // Opens `path` as the open dialog does, answering the outside file's two
    // questions with `answers`.
    void open(const QString& path, const std::vector<messages::Answer>& answers, const QStringList& asked)
    {
        ScriptedMessages msgs;
        for (const messages::Answer answer : answers) msgs.answer(answer);
        ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return path; });
        window->OpenFile(QString(), false);
        QStringList texts = msgs.texts();
        // The copy's own notice ends with where the copy is.
        if (!texts.isEmpty() && texts.last().startsWith(QStringLiteral("You are now making changes to a copy")))
            texts.last() = texts.last().section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(texts, asked);
        ASSERT_TRUE(fileOpen());
    }
    // Rex, the one animal of the open herd, current with the Documents tab on show.
    void showRex()
    {
        window->SetCurrentAnimal(rexId);
        ASSERT_TRUE(publicVar.A);
        ASSERT_EQ(publicVar.A->name, QStringLiteral("Rex"));
        window->animalSection().tabstripIndividual->setValue(0);
        window->animalSection().tabstripIndividual->setValue(5);
        ASSERT_EQ(publicVar.activeTab, QStringLiteral("Documents"));
    }
    QStringList listed() const
    {
        QStringList names;
        const RecordList* list = window->animalSection().lstDocuments;
        for (int row = 0; row < list->rowCount(); ++row) names << list->cell(row, 3);
        names.sort();
        return names;
    }

    QString rexId;
};

TEST_F(HerdDocfilesTest, TheDocumentsTabWorksInTheDocfilesOfTheHerdOpenedSecond)
{
    const QString copyNotice = QStringLiteral("You are now making changes to a copy of the file in your Velmoran folder.");
    struct Road {
        const char* name;
        // The first herd's file and the second's, made afresh; the second is
        // opened with these answers and asks these questions.
        std::function<QString()> first;
        std::function<QString()> second;
        std::vector<messages::Answer> answers;
        QStringList asked;
        // The data folder whose Docfiles the second herd's documents go in.
        std::function<QString()> docfilesOf;
    };
    const std::vector<Road> roads{
        {"a herd of the data folder, then one worked on where it lies",
         [this] { return herdIn(data(), QStringLiteral("Herd.qbx")); },
         [this] { return herdIn(elsewhere(), QStringLiteral("Flock.qbx")); },
         {messages::Answer::Yes, messages::Answer::No},
         {whereItLies, makeDefault},
         [this] { return elsewhere(); }},
        {"a herd of the data folder, then one worked on where it lies, made the default",
         [this] { return herdIn(data(), QStringLiteral("Herd.qbx")); },
         [this] { return herdIn(elsewhere(), QStringLiteral("Flock.qbx")); },
         {messages::Answer::Yes, messages::Answer::Yes},
         {whereItLies, makeDefault},
         [this] { return elsewhere(); }},
        {"a herd worked on where it lies, then one of the data folder it left",
         [this] { return herdIn(elsewhere(), QStringLiteral("Flock.qbx")); },
         [this] { return herdIn(data(), QStringLiteral("Herd.qbx")); },
         {messages::Answer::Yes, messages::Answer::No},
         {whereItLies, makeDefault},
         [this] { return data(); }},
        {"a herd worked on where it lies, then an outside one copied into that folder",
         [this] { return herdIn(elsewhere(), QStringLiteral("Flock.qbx")); },
         [this] { return herdIn(data(), QStringLiteral("Herd.qbx")); },
         {messages::Answer::No},
         {whereItLies, copyNotice},
         [this] { return elsewhere(); }},
    };
    const QString pick = folder.filePath(QStringLiteral("papers.txt"));
    testfiles::writeFile(pick, "Rex's papers");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        QDir(data()).removeRecursively();
        QDir(elsewhere()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(data()));
        ASSERT_TRUE(QDir().mkpath(elsewhere()));
        publicVar.VelmoranFolder = data();
        startvalues::createChildFolders(data());

        const QString first = road.first();
        const QString second = road.second();
        const bool firstOutside = QFileInfo(first).absolutePath() != QFileInfo(data()).absoluteFilePath();
        if (firstOutside)
            open(first, {messages::Answer::Yes, messages::Answer::No}, {whereItLies, makeDefault});
        else
            open(first, {}, {});
        open(second, road.answers, road.asked);

        const QDir own(QDir(road.docfilesOf()).filePath(QStringLiteral("Docfiles")));
        const QDir other(QDir(QFileInfo(first).absolutePath()).filePath(QStringLiteral("Docfiles")));
        if (own != other) {
            // Rex of the first herd has papers of his own beside that herd.
            testfiles::writeFile(other.filePath(QStringLiteral("Rex/first herd.txt")), "the first herd's");
        }
        testfiles::writeFile(own.filePath(QStringLiteral("Rex/listed.txt")), "listed");
        showRex();
        EXPECT_EQ(listed(), QStringList({QStringLiteral("listed.txt")}));

        ScriptedMessages quiet;
        {
            ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return pick; });
            QTest::mouseClick(window->recordBar().btnGenericAdd, Qt::LeftButton);
        }
        EXPECT_EQ(testfiles::readFile(own.filePath(QStringLiteral("Rex/papers.txt"))), QByteArray("Rex's papers"));
        if (own != other) {
            EXPECT_FALSE(QFileInfo::exists(other.filePath(QStringLiteral("Rex/papers.txt"))));
        }
        EXPECT_EQ(listed(), QStringList({QStringLiteral("listed.txt"), QStringLiteral("papers.txt")}));

        UrlCatcher desktop;
        QTest::mouseClick(window->recordBar().btnGenericOpenFolder, Qt::LeftButton);
        EXPECT_EQ(desktop.urls, QList<QUrl>({QUrl::fromLocalFile(QDir::toNativeSeparators(own.path()))}));
        EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(QLatin1Char('|')).toStdString();

        closeFile();
    }
}

// The toolbar item of a window's own toolbar, pressed by name.
template <typename Window>
void press(Window* shown, const char* item)
{
    for (QAction* action : shown->Toolbar11->actions()) {
        if (action->objectName() == QLatin1String(item)) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no toolbar item " << item;
}

TEST_F(HerdDocfilesTest, AWindowWritesItsPdfIntoTheDocfilesOfTheHerdItWasHanded)
{
    struct Case {
        const char* window;
        // Opens the window on `herd` and presses its PDF item.
        std::function<void(std::shared_ptr<Herd> herd)> writePdf;
        const char* file;
    };
    const std::vector<Case> cases{
        {"the contacts",
         [](std::shared_ptr<Herd> herd) {
             ASSERT_TRUE(herd->connection().exec(QStringLiteral("INSERT INTO contacts (name) VALUES ('Ann')")));
             frmContacts* contacts = frmContacts::shared(std::move(herd));
             press(contacts, "btnPDF");
             contacts->close();
         },
         "Contacts.pdf"},
        {"the reminders",
         [](std::shared_ptr<Herd> herd) {
             ASSERT_TRUE(herd->connection().exec(
                 QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES ('2024-01-01', 'Worm', 'n')")));
             frmReminders* reminders = frmReminders::shared(std::move(herd));
             reminders->FillReminderList();
             press(reminders, "btnPDF");
             reminders->close();
         },
         "Reminders.pdf"},
    };
    const QString rex = herdIn(elsewhere(), QStringLiteral("Flock.qbx"));
    open(rex, {messages::Answer::Yes, messages::Answer::No}, {whereItLies, makeDefault});
    showRex();
    // The same opening, its folders those of a data folder the program does not hold.
    const QString other = folder.filePath(QStringLiteral("other"));
    const std::shared_ptr<Herd> opened = window->openHerd();
    const auto handed = std::make_shared<Herd>(opened->sharedConnection(), opened->sharedUser(), HerdFolders::under(other));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QDir(other).removeRecursively();
        // Made with the data folder, as start-up and an opening make it.
        ASSERT_TRUE(QDir().mkpath(handed->folders().documents));
        std::vector<QUrl> shown;
        const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
            shown.push_back(url);
            return true;
        });
        ScriptedMessages quiet;
        c.writePdf(handed);
        desktop::setOpener(previous);
        const QString expected = QDir(other).filePath(QStringLiteral("Docfiles/Rex/") + QLatin1String(c.file));
        EXPECT_EQ(shown, std::vector<QUrl>{QUrl::fromLocalFile(expected)});
        EXPECT_TRUE(QFileInfo(expected).isFile());
        EXPECT_FALSE(QFileInfo::exists(QDir(elsewhere()).filePath(QStringLiteral("Docfiles/Rex/") + QLatin1String(c.file))));
        EXPECT_TRUE(quiet.texts().isEmpty()) << quiet.texts().join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
