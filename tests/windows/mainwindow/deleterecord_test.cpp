// Deleting one animal through the main window: the question, the row, the
// parent links that name it and its pictures.
#include "mainwindowfixture.h"

#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include "base/programsettings.h"
#include "data/db/lockwait.h"
#include "widgets/frmwait.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// Runs the main window's deleteThisRecord against a small herd database and a Pictures folder on
// disk, then reads both back to see what went and what stayed. The tests put in animals, picture
// rows and picture files separately, so a row and a file can each be found missing on its own.
// ScriptedMessages has to exist before the call: it gives the scripted answer and records what was
// shown. The second argument of deleteThisRecord says whether the question is asked, and its
// result whether the delete went through.
class DeleteThisRecord : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // The path is fixed here, while the herd is being opened. pictureFile() therefore goes on
        // naming the herd's folder when a test later points VelmoranFolder elsewhere.
        pictures = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(pictures));
    }

    // Parents are passed as ids, so they have to be inserted before their children. The new id is
    // read from the same connection straight after the insert, before another insert can replace
    // it.
    QString animal(const QString& prefix, const QString& name, const QString& father = {}, const QString& mother = {})
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (prefix, name, fatherId, motherId) VALUES (?, ?, ?, ?)"),
            {prefix, name, father, mother}));
        return QString::number(herdConnection().lastInsertId());
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text, while the id
    // is bound. The marker "<no row>" keeps a deleted animal apart from one whose column is merely
    // empty, as a cleared parent link is.
    QString column(const QString& id, const char* name)
    {
        db::Statement read = herdConnection().prepare(QStringLiteral("SELECT %1 FROM tree WHERE id = ?").arg(QLatin1String(name)));
        read.bind(1, id);
        return read.step() == db::Statement::Step::Row ? read.text(0) : QStringLiteral("<no row>");
    }
    // count(*) gives one row even when nothing matches, so -1 means the read itself failed and
    // cannot pass for "no pictures".
    int picturesOf(const QString& owner)
    {
        db::Statement read = herdConnection().prepare(QStringLiteral("SELECT count(*) FROM pictures WHERE nameId = ?"));
        read.bind(1, owner);
        return read.step() == db::Statement::Step::Row ? static_cast<int>(read.integer(0)) : -1;
    }
    // Stores the row alone; a test that needs the file as well writes it through pictureFile().
    void storePicture(const QString& owner)
    {
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"), {owner}));
    }
    QString pictureFile(const char* name) const { return QDir(pictures).filePath(QString::fromLatin1(name)); }

    QString pictures;
};

TEST_F(DeleteThisRecord, TheSireOfThreeGoesAndHisChildrenStayWithoutAFather)
{
    const QString sire = animal({}, QStringLiteral("Sire"));
    const QString dam = animal({}, QStringLiteral("Dam"));
    const QStringList pups = {animal({}, QStringLiteral("Pup1"), sire, dam), animal({}, QStringLiteral("Pup2"), sire),
                              animal({}, QStringLiteral("Pup3"), sire, dam)};
    ScriptedMessages msgs;

    EXPECT_TRUE(window->deleteThisRecord(sire, false));

    EXPECT_TRUE(msgs.texts().isEmpty()) << "no question without ask";
    EXPECT_EQ(column(sire, "id"), QStringLiteral("<no row>"));
    // Pup2 never had a mother, and the other two must keep theirs: only the link to the deleted
    // father may be emptied.
    const QStringList mothers = {dam, QString(), dam};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(column(pups[i], "fatherId"), QString()) << i;
        EXPECT_EQ(column(pups[i], "motherId"), mothers[i]) << i;
        EXPECT_EQ(column(pups[i], "name"), QStringLiteral("Pup%1").arg(i + 1));
    }
}

TEST_F(DeleteThisRecord, TheQuestionNamesTheAnimalAndOnlyYesDeletes)
{
    const QString dam = animal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    const QString pup = animal({}, QStringLiteral("Pup"), {}, dam);
    storePicture(dam);
    testfiles::writeFile(pictureFile("Oak_Bella(1).jpg"), "jpg");
    // No comes first because it has to leave everything in place for Yes to delete. The other way
    // round, the second pass would find no animal to ask about.
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        const bool yes = answer == messages::Answer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        ScriptedMessages msgs;
        msgs.answer(answer);

        EXPECT_EQ(window->deleteThisRecord(dam, true), yes);

        ASSERT_EQ(msgs.shown().size(), 1u);
        // The two spaces before the prefix belong to the expected text, which is compared exactly.
        EXPECT_EQ(msgs.shown()[0].text, QStringLiteral("Are you sure you want to delete  Oak Bella"));
        EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete Record?"));
        EXPECT_TRUE(msgs.shown()[0].question);
        // Each check holds for both answers: the marker must be there after Yes and must not be
        // there after No.
        EXPECT_EQ(column(dam, "name") == QStringLiteral("<no row>"), yes);
        EXPECT_EQ(column(pup, "motherId"), yes ? QString() : dam);
        EXPECT_EQ(picturesOf(dam), yes ? 0 : 1);
        EXPECT_EQ(QFileInfo::exists(pictureFile("Oak_Bella(1).jpg")), !yes);
    }
}

// Another program holds the file as Delete reads the animal for its
// question: one Stop ends the delete, the user told the file is in use, and
// no question without the animal's name is asked.
TEST_F(DeleteThisRecord, AStopWhileAnotherProgramHoldsTheFileEndsTheDeleteAndAsksNothing)
{
    const QString dam = animal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    db::Connection other;
    ASSERT_TRUE(other.open(herdConnection().path(), programSettings::databaseKey()));
    ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other.handle(), "UPDATE tree SET callname = 'Bee'", nullptr, nullptr, nullptr), SQLITE_OK);
    int stops = 0;
    QTimer look;
    // deleteThisRecord does not return while the wait stands, so Stop has to be clicked from
    // inside the event loop that the wait turns. The timer looks every millisecond and does
    // nothing until the wait window is visible.
    QObject::connect(&look, &QTimer::timeout, [&stops] {
        if (!frmWait::isOpen() || !frmWait::instance()->isVisible()) return;
        ++stops;
        QTest::mouseClick(frmWait::instance()->btnStop, Qt::LeftButton);
    });
    look.start(1);
    ScriptedMessages msgs;

    EXPECT_FALSE(window->deleteThisRecord(dam, true));

    look.stop();
    // Zero would mean that the read never waited, two that the delete went on to another read
    // after the Stop.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(msgs.texts(), QStringList{db::lockWait::stoppedWords()});
    // The lock has to go before column() reads below, or that read would wait for the file too.
    ASSERT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    other.close();
    // Back in the event loop: the stopped action is over.
    QCoreApplication::processEvents();
    EXPECT_EQ(column(dam, "name"), QStringLiteral("Bella"));
}

// The pictures that go are the open herd's, wherever the program's data
// folder has moved meanwhile: a picture of the same name there stays.
TEST_F(DeleteThisRecord, TheHerdsOwnPicturesGoNotThoseOfTheProgramsDataFolder)
{
    const QString dam = animal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    testfiles::writeFile(pictureFile("Oak_Bella(1).jpg"), "herd's");
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    // publicVar outlives the test, so the folder is put back at the end. The checks in between are
    // EXPECTs, which carry on after a failure and so still reach that line.
    const QString dataFolder = publicVar.VelmoranFolder;
    publicVar.VelmoranFolder = program.path();
    const QString decoy = QDir(program.path()).filePath(QStringLiteral("Pictures/Oak_Bella(1).jpg"));
    // The text differs from the herd's file, so reading it back shows that this very file was left
    // alone.
    testfiles::writeFile(decoy, "program's");
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::Yes);
    EXPECT_TRUE(window->deleteThisRecord(dam, true));
    EXPECT_FALSE(QFileInfo::exists(pictureFile("Oak_Bella(1).jpg")));
    EXPECT_EQ(testfiles::readFile(decoy), "program's");
    publicVar.VelmoranFolder = dataFolder;
}

// The animal's own pictures go; those another animal of the same name still
// shows, those of other animals and those without an owner stay.
TEST_F(DeleteThisRecord, OnlyTheAnimalsOwnPicturesGo)
{
    // File names carry the prefix and name but no id, so two animals called Oak Rex share the same
    // files. The rows are told apart by owner and go in both cases; the files go only when no
    // namesake is left to show them.
    const struct {
        const char* name;
        bool namesake;
        bool filesGo;
    } cases[] = {
        {"alone with its name", false, true},
        {"a namesake shows the same files", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rex = animal(QStringLiteral("Oak"), QStringLiteral("Rex"));
        const QString namesake = c.namesake ? animal(QStringLiteral("Oak"), QStringLiteral("Rex")) : QString();
        const QString other = animal(QStringLiteral("Elm"), QStringLiteral("Max"));
        // One row each for the animal, for another animal and for no owner, so a delete that
        // reaches too far shows as a count of 0 instead of 1.
        for (const QString& owner : {rex, other, QString()}) storePicture(owner);
        if (c.namesake) storePicture(namesake);
        for (const char* file : {"Oak_Rex(1).jpg", "Oak_Rex(2)[Show].jpg", "Elm_Max(1).jpg"})
            testfiles::writeFile(pictureFile(file), "jpg");
        ScriptedMessages msgs;

        ASSERT_TRUE(window->deleteThisRecord(rex, false));

        EXPECT_EQ(picturesOf(rex), 0);
        EXPECT_EQ(picturesOf(other), 1);
        EXPECT_EQ(picturesOf(QString()), 1);
        if (c.namesake) {
            EXPECT_EQ(picturesOf(namesake), 1);
        }
        EXPECT_EQ(QFileInfo::exists(pictureFile("Oak_Rex(1).jpg")), !c.filesGo);
        EXPECT_EQ(QFileInfo::exists(pictureFile("Oak_Rex(2)[Show].jpg")), !c.filesGo);
        EXPECT_TRUE(QFileInfo::exists(pictureFile("Elm_Max(1).jpg")));

        // Both cases run on one database. A namesake left over would keep the next case's files,
        // and an ownerless row left over would make the count 2 instead of 1.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM pictures")));
    }
}

TEST_F(DeleteThisRecord, AnIdOfNoAnimalLeavesOwnerlessPicturesAlone)
{
    storePicture(QString());
    // The name that an empty prefix and an empty name make in the pattern of Oak_Bella(1).jpg. An
    // id without a row must not lead the delete to this file, nor to the row without an owner.
    testfiles::writeFile(pictureFile("_(1).jpg"), "jpg");
    ScriptedMessages msgs;

    EXPECT_TRUE(window->deleteThisRecord(QStringLiteral("999"), false));

    EXPECT_EQ(picturesOf(QString()), 1);
    EXPECT_TRUE(QFileInfo::exists(pictureFile("_(1).jpg")));
}

} // namespace
