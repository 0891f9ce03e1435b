// The repair window's picture commands, started with Start and answered
// through scripted message boxes.
#include "windows/repair/frmfix.h"
#include "support/openfile.h"
#include "widgets/publicvar.h"
#include "windows/repair/picturepasses.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"
#include "widgets/frmwait.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include "base/programsettings.h"
#include "support/compactionseen.h"
#include "support/heldfile.h"
#include "support/heldstep.h"
#include "support/realmessageboxes.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

const QString backupQuestion = QStringLiteral("Do you want to backup before making changes to your database ?");
const QString deleteQuestion =
    QStringLiteral("Do you want to export your photos before deleting them permanently?");

class RepairPictureCommands : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        pictures = displayGraphics::imageFolder(publicVar.VelmoranFolder);
        ASSERT_TRUE(QDir().mkpath(pictures));
        MainWindowFixture::window->openHerd()->buildPictures();
        publicVar.A = current;
    }
    void TearDown() override
    {
        if (frmFix* open = frmFix::existing()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return MainWindowFixture::window->openHerd()->connection(); }
    User& herdSettings() const { return MainWindowFixture::window->openHerd()->user(); }
    // The first value the statement reads from the open file.
    QString one(const QString& sql) const
    {
        db::Statement statement = herdConnection().prepare(sql);
        if (!statement.isValid() || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
        return statement.text(0);
    }

    frmFix* window()
    {
        frmFix* fix = frmFix::showWindow(MainWindowFixture::window->openHerd());
        fix->services.compact = [this](db::Connection& c) {
            ++compactions;
            displayGraphics::compact(c);
        };
        return fix;
    }
    // Types the command, presses Start and waits for its end.
    void run(frmFix* fix, const QString& command)
    {
        QSignalSpy ended(fix, &frmFix::operationEnded);
        fix->cboRepair->setEditText(QString());
        QTest::keyClicks(fix->cboRepair, command);
        QTest::mouseClick(fix->cmdFix, Qt::LeftButton);
        ASSERT_TRUE(testwait::until([&] { return ended.count() == 1; }, "the command's end"));
        EXPECT_TRUE(fix->cmdFix->isEnabled());
    }
    QString animalWithStoredPicture(const QString& prefix, const QString& name, int slot)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name}));
        const QString id = QString::number(herdConnection().lastInsertId());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(displayGraphics::storePhoto(herdConnection(), herdSettings(), id, image, slot, QString()));
        return id;
    }

    ScriptedMessages msgs;
    std::shared_ptr<Animal> current = std::make_shared<Animal>();
    QString pictures;
    int compactions = 0;
};

TEST_F(RepairPictureCommands, DeleteStoredPicturesYesExportsFirstNoDeletesCancelKeepsAll)
{
    struct Case {
        messages::Answer answer;
        bool exported;
        QString rowsLeft;
        int compactions;
    };
    const std::vector<Case> cases = {
        {messages::Answer::Yes, true, QStringLiteral("-1"), 1},
        {messages::Answer::No, false, QStringLiteral("-1"), 1},
        {messages::Answer::Cancel, false, QStringLiteral("-1|%1"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM pictures")));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM tree")));
        for (const QString& file : QDir(pictures).entryList(QDir::Files)) QFile::remove(QDir(pictures).filePath(file));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES ('-1')")));
        const QString id = animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex"), 2);
        compactions = 0;
        const qsizetype before = msgs.shown().size();
        msgs.answer(c.answer);
        const bool changes = c.answer != messages::Answer::Cancel;
        if (changes) msgs.answer(messages::Answer::No);  // no backup, asked after the question
        frmFix* fix = window();
        run(fix, QStringLiteral("Delete stored pictures"));

        const auto shown = std::vector<ScriptedMessages::Shown>(msgs.shown().begin() + before, msgs.shown().end());
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, deleteQuestion);
        EXPECT_EQ(shown[0].title, QStringLiteral("Delete Photos"));
        EXPECT_EQ(shown[0].icon, messages::Icon::Question);
        const std::size_t asked = changes ? 2 : 1;
        if (changes) {
            EXPECT_EQ(shown[1].text, backupQuestion);
        }
        QStringList later;
        for (std::size_t i = asked; i < shown.size(); ++i) later << shown[i].text;
        EXPECT_FALSE(later.contains(backupQuestion)) << "asked once";
        EXPECT_EQ(later.join(QLatin1Char('\n')).contains(QStringLiteral("\nPictures exported\n")), c.exported);
        EXPECT_EQ(QFileInfo::exists(QDir(pictures).filePath(QStringLiteral("Oak_Rex(2).jpg"))), c.exported);
        EXPECT_EQ(one(QStringLiteral("SELECT group_concat(nameId, '|') FROM (SELECT nameId FROM pictures ORDER BY id)")),
                  c.rowsLeft.arg(id));
        EXPECT_EQ(compactions, c.compactions);
        // Cancel completes nothing.
        if (c.answer == messages::Answer::Cancel) {
            EXPECT_EQ(later.last(), QStringLiteral("Nothing was changed"));
        } else {
            EXPECT_TRUE(later.last().startsWith(QStringLiteral("Operation - Delete stored pictures completed.")))
                << later.last().toStdString();
        }
        EXPECT_EQ(publicVar.A, current);
    }
}

// Animals of one name without prefix make one picture file name: the first
// takes it and the others' pictures stay stored. The closing message says
// the command completed and counts them with the first few by animal, slot
// and reason; log.txt names every one. The backup question comes before any
// file is written: before the question on a file in the way.
TEST_F(RepairPictureCommands, PicturesLeftStoredAreNamedWithTheirReasonAndTheBackupIsAskedFirst)
{
    const QString rex = animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex"), 1);
    QStringList embers;
    for (int n = 0; n < 7; ++n) embers << animalWithStoredPicture(QString(), QStringLiteral("Ember Legend"), 0);
    QFile inTheWay(QDir(pictures).filePath(QStringLiteral("Oak_Rex(1).jpg")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly) && inTheWay.write("older") == 5);
    inTheWay.close();
    const QString fileName = displayGraphics::storedPictureFileName(QString(), QStringLiteral("Ember Legend"), 0, QString());
    msgs.answer(messages::Answer::No); // no backup
    msgs.answer(messages::Answer::No); // the file in the way stays
    const qsizetype before = msgs.texts().size();
    frmFix* fix = window();
    run(fix, QStringLiteral("Copy all database pictures to file"));

    const QStringList texts = msgs.texts().mid(before);
    ASSERT_EQ(texts.size(), 3) << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(texts[0], backupQuestion);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("A better quality picture 1 for Oak_Rex"))) << texts[1].toStdString();
    const QString taken = QStringLiteral("): its file name %1 is taken by the picture of animal %2").arg(fileName, embers[0]);
    QStringList named;
    for (int n = 1; n <= 5; ++n) named << QStringLiteral("    Ember Legend (animal %1, picture 0").arg(embers[n]) + taken;
    EXPECT_EQ(texts[2], QStringLiteral("Operation - Copy all database pictures to file completed.\n"
                                       "Pictures exported\n"
                                       "1 stored pictures moved to files\n"
                                       "1 picture files kept as they were\n"
                                       "6 pictures could not be written; they stay stored in the database:\n")
                            + named.join(QLatin1Char('\n')) + QStringLiteral("\n    and 1 more, each named in log.txt"));

    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    for (int n = 1; n < embers.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(logged.contains(QStringLiteral("Picture 0 of Ember Legend (animal %1) stays stored in the database: "
                                                   "its file name %2 is taken by the picture of animal %3")
                                        .arg(embers[n], fileName, embers[0])))
            << logged.toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT pic0 IS NOT NULL FROM pictures WHERE nameId = '%1'").arg(embers[n])),
                  QStringLiteral("1"));
    }
    EXPECT_EQ(one(QStringLiteral("SELECT pic0 IS NULL FROM pictures WHERE nameId = '%1'").arg(embers[0])), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures).filePath(fileName)));
    EXPECT_EQ(one(QStringLiteral("SELECT pic1 IS NOT NULL FROM pictures WHERE nameId = '%1'").arg(rex)), QStringLiteral("1"));
}

// A herd without a stored picture has nothing to export: one message says
// so, without the backup question, a write or a compaction, and no wait
// window is left.
TEST_F(RepairPictureCommands, CopyAllDatabasePicturesToFileWithoutStoredPicturesSaysSoOnce)
{
    const struct {
        const char* what;
        const char* rows; // put into `pictures` first
    } cases[] = {
        {"no row", nullptr},
        {"rows with empty slots only", "INSERT INTO pictures (nameId, pic0caption) VALUES ('-1', NULL), (?, 'Head')"},
    };
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oak', 'Rex')")));
    const QString rex = QString::number(herdConnection().lastInsertId());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM pictures")));
        if (c.rows) {
            ASSERT_TRUE(herdConnection().exec(QString::fromLatin1(c.rows), {rex}));
        }
        ScriptedProgress progress;
        const qsizetype before = msgs.texts().size();
        compactions = 0;
        frmFix* fix = window();
        run(fix, QStringLiteral("Copy all database pictures to file"));
        EXPECT_FALSE(progress.window().shown);
        EXPECT_FALSE(frmWait::isOpen());
        EXPECT_EQ(msgs.texts().mid(before),
                  QStringList{QStringLiteral("Operation - Copy all database pictures to file completed.\n"
                                             "No stored pictures were found")});
        EXPECT_EQ(compactions, 0);
    }
}

TEST_F(RepairPictureCommands, PictureFilesGoIntoTheDatabaseAndBackOutWithThePrefixesCounted)
{
    const QString id = animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex"), 0);
    ScriptedProgress progress;
    frmFix* fix = window();
    run(fix, QStringLiteral("Copy all database pictures to file"));
    EXPECT_TRUE(progress.messages().contains(QStringLiteral("Exporting record 1 picture (0)")));
    EXPECT_FALSE(progress.window().shown) << "closed at the end";
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures).filePath(QStringLiteral("Oak_Rex(0).jpg"))));
    EXPECT_EQ(one(QStringLiteral("SELECT pic0 IS NULL FROM pictures")), QStringLiteral("1"));

    run(fix, QStringLiteral("Copy all picture files to database"));
    EXPECT_EQ(one(QStringLiteral("SELECT pic0 IS NOT NULL FROM pictures WHERE nameId = '%1'").arg(id)),
              QStringLiteral("1"));
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Operation - Copy all picture files to database completed.\n"
                                                  "1 pictures stored in the database"));
    EXPECT_EQ(compactions, 2) << "one per command";

    // An old file without the prefix, and one whose prefixed name is taken.
    testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("Rex(4).jpg")), "four");
    testfiles::writeFile(QDir(pictures).filePath(QStringLiteral("Rex(0).jpg")), "zero");
    run(fix, QStringLiteral("Add prefixes to picture names"));
    EXPECT_EQ(testfiles::readFile(QDir(pictures).filePath(QStringLiteral("Oak_Rex(4).jpg"))), "four");
    EXPECT_EQ(testfiles::readFile(QDir(pictures).filePath(QStringLiteral("Rex(0).jpg"))), "zero");
    EXPECT_EQ(msgs.texts().last(),
              QStringLiteral("Operation - Add prefixes to picture names completed.\n1 picture files renamed\n"
                             "1 picture files kept their names: a file of the new name exists"));
    EXPECT_EQ(displayGraphics::getPictureFileName(herdConnection(), MainWindowFixture::window->openHerd()->pictures().get(), id, QStringLiteral("(4)")),
              QDir(pictures).filePath(QStringLiteral("Oak_Rex(4).jpg")));
    EXPECT_EQ(publicVar.A, current);
}

// Without a compaction given, the program's own compacts the file on a
// worker's connection once the pass has committed: the file comes out
// smaller and whole, the herd's connection reads it on, and the closing
// message comes after the compaction.
TEST_F(RepairPictureCommands, TheProgramsOwnCompactionLeavesTheFileSmallerAndWhole)
{
    std::vector<QString> ids;
    for (int animal = 0; animal < 40; ++animal)
        ids.push_back(animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex%1").arg(animal), 0));
    const auto size = [] { return QFileInfo(openFilePath()).size(); };
    const qint64 before = size();
    msgs.answer(messages::Answer::No);  // no backup
    frmFix* fix = frmFix::showWindow(MainWindowFixture::window->openHerd());
    run(fix, QStringLiteral("Copy all database pictures to file"));
    EXPECT_EQ(one(QStringLiteral("PRAGMA freelist_count")), QStringLiteral("0"));
    EXPECT_LT(size(), before);
    EXPECT_EQ(one(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM pictures WHERE pic0 IS NULL")), QStringLiteral("40"));
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures).filePath(QStringLiteral("Oak_Rex39(0).jpg"))));
    // Said once, at the end: the backup question, then one message.
    ASSERT_EQ(msgs.texts().size(), 2);
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Operation - Copy all database pictures to file completed.\n"
                                                  "Pictures exported\n40 stored pictures moved to files"));
}

// Stopped part-way, the copy keeps what it moved and compacts the file: the
// wait window shows the compaction's bar from nothing to the whole file and
// its written megabytes, with Stop greyed and a line saying why, and the
// closing message says first that the copy stopped, then what it did.
TEST_F(RepairPictureCommands, AStoppedCopyCompactsWithItsBarShownAndSaysFirstThatItStopped)
{
    for (int animal = 0; animal < 3; ++animal)
        (void)animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex%1").arg(animal), 0);
    ScriptedProgress progress;
    const CompactionSeen compaction(progress);
    HeldAtStep atFirst(QStringLiteral("Exporting record 1"));
    msgs.answer(messages::Answer::No);  // no backup
    frmFix* fix = frmFix::showWindow(MainWindowFixture::window->openHerd());
    QSignalSpy ended(fix, &frmFix::operationEnded);
    QTest::keyClicks(fix->cboRepair, QStringLiteral("Copy all database pictures to file"));
    QTest::mouseClick(fix->cmdFix, Qt::LeftButton);
    ASSERT_TRUE(testwait::until([&] { return atFirst.reached(); }, "the first animal"));
    ASSERT_TRUE(progress.window().stopOffered) << "the export stops";
    progress.pressStop();
    atFirst.letGo();
    ASSERT_TRUE(testwait::until([&] { return ended.count() == 1; }, "the command's end"));

    ASSERT_GE(compaction.values().size(), 2u);
    EXPECT_EQ(compaction.values().front(), 0);
    EXPECT_EQ(compaction.values().back(), compaction.maximum());
    EXPECT_GT(compaction.maximum(), 0);
    ASSERT_FALSE(compaction.lines().isEmpty());
    EXPECT_EQ(compaction.lines().filter(QStringLiteral("Compressing the database\n0.0 / ")).size(), 1)
        << compaction.lines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(compaction.lines().back().endsWith(QStringLiteral(" MB")));
    EXPECT_EQ(compaction.cannotStop(), QStringLiteral("This cannot be stopped once begun."));
    EXPECT_EQ(one(QStringLiteral("PRAGMA freelist_count")), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM pictures WHERE pic0 IS NULL")), QStringLiteral("1"));
    ASSERT_EQ(msgs.texts().size(), 2);
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Operation - Copy all database pictures to file stopped before the last "
                                                  "animal.\n1 stored pictures moved to files"));
    EXPECT_FALSE(progress.window().shown);
}

// Each pass writes on a worker's own connection: with the file held by
// another reader, its commit waits while the window turns (here: the
// reader's timer, which lets go once it sees a commit waiting), and the
// write goes through.
TEST_F(RepairPictureCommands, EachPassWritesWhileTheWindowTurns)
{
    const QString id = animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("Rex"), 0);
    const struct {
        const char* command;
        std::vector<messages::Answer> answers;
        const char* check;  // gives 1 once the pass has written
    } passes[] = {
        {"Copy all database pictures to file", {}, "SELECT pic0 IS NULL FROM pictures WHERE nameId = '%1'"},
        {"Copy all picture files to database", {}, "SELECT pic0 IS NOT NULL FROM pictures WHERE nameId = '%1'"},
        {"Delete stored pictures", {messages::Answer::No}, "SELECT count(*) = 0 FROM pictures WHERE nameId = '%1'"},
    };
    frmFix* fix = window();
    int compacted = 0;
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.command);
        for (const messages::Answer answer : pass.answers) msgs.answer(answer);
        HeldForReading held(herdConnection().path(), programSettings::databaseKey());
        run(fix, QString::fromLatin1(pass.command));
        EXPECT_TRUE(held.aWaitingCommitWasLetGo());
        EXPECT_EQ(one(QString::fromLatin1(pass.check).arg(id)), QStringLiteral("1"));
        EXPECT_TRUE(msgs.texts().last().startsWith(QStringLiteral("Operation - %1 completed.").arg(pass.command)))
            << msgs.texts().last().toStdString();
        EXPECT_EQ(compactions, ++compacted);
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures).filePath(QStringLiteral("Oak_Rex(0).jpg"))));
}

TEST_F(RepairPictureCommands, AddingPrefixesToAnEmptyPicturesFolderShowsNoWaitWindow)
{
    ScriptedProgress progress;
    frmFix* fix = window();
    run(fix, QStringLiteral("Add prefixes to picture names"));
    EXPECT_EQ(progress.reports(), 0);
    EXPECT_EQ(msgs.texts().last(),
              QStringLiteral("Operation - Add prefixes to picture names completed.\n0 picture files renamed"));
}

// The window a desktop window belongs to, named; one without a parent with
// the window it is kept in front of ("frmWait>frmFix").
QString windowName(const QWindow* handle)
{
    const auto windows = QApplication::topLevelWidgets();
    const auto widgetOf = [&windows](const QWindow* h) -> const QWidget* {
        for (const QWidget* w : windows) {
            if (h && w->windowHandle() == h) return w;
        }
        return nullptr;
    };
    const QWidget* window = widgetOf(handle);
    if (!window) return QStringLiteral("?");
    QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                  : window->objectName();
    if (!window->parentWidget()) {
        if (const QWidget* under = widgetOf(handle->transientParent())) name += QLatin1Char('>') + under->objectName();
    }
    return name;
}

// A command that ends at once keeps the repair window in front of the main
// window: its questions, messages and wait window stand on it, and the focus
// comes back to it as each closes, never to the main window.
TEST_F(RepairPictureCommands, AQuickCommandKeepsTheRepairWindowInFrontAndActive)
{
    const QString id = animalWithStoredPicture(QStringLiteral("Oak"), QStringLiteral("rex"), 0);
    const struct {
        const char* command;
        int messages; // told after the backup question (answered No)
    } cases[] = {
        {"Copy all database pictures to file", 1},
        {"Convert All Names To Upper Case", 2},
    };
    frmFix* fix = window();
    // A picture for a person to look at, on a real display: the windows as
    // the picture command writes, after the backup question.
    fix->services.compact = [this](db::Connection& c) {
        if (compactions++ == 0) screenshots::saveScreen(QStringLiteral("repair-quick-command-running"));
        displayGraphics::compact(c);
    };
    ASSERT_TRUE(testwait::until([fix] { return QApplication::activeWindow() == fix; }, "the repair window active"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QStringList focused;
        const QMetaObject::Connection watching =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&focused](QWindow* handle) {
                if (handle) focused << windowName(handle);
            });
        RealMessageBoxes boxes;
        boxes.answer(QMessageBox::No);
        for (int i = 0; i < c.messages; ++i) boxes.answer(QMessageBox::Ok);
        run(fix, QString::fromLatin1(c.command));
        EXPECT_TRUE(testwait::until([fix] { return QApplication::activeWindow() == fix; }, "the repair window active"));
        QObject::disconnect(watching);

        ASSERT_EQ(boxes.texts().size(), 1 + c.messages) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes.texts().front(), backupQuestion);
        EXPECT_EQ(boxes.owners(), QStringList(1 + c.messages, QStringLiteral("frmFix")))
            << boxes.texts().join(QLatin1Char('|')).toStdString();
        const QString trace = focused.join(QLatin1Char(' '));
        EXPECT_FALSE(focused.contains(QStringLiteral("frmTree"))) << trace.toStdString();
        for (const QString& name : focused) {
            if (name.startsWith(QLatin1String("frmWait"))) {
                EXPECT_EQ(name, QStringLiteral("frmWait>frmFix"));
            }
        }
        // Each box hands the focus back to it as it closes.
        for (qsizetype i = 1; i < focused.size(); ++i) {
            if (focused[i - 1] == QLatin1String("QMessageBox")) {
                EXPECT_EQ(focused[i], QStringLiteral("frmFix")) << trace.toStdString();
            }
        }
    }
    EXPECT_EQ(one(QStringLiteral("SELECT name FROM tree WHERE id = %1").arg(id)), QStringLiteral("REX"));
}

TEST(RepairPictureMessages, TheExportLineNamesRecordAndSlot)
{
    EXPECT_EQ(repairWindow::picturePasses::exportMessage(3, 5), QStringLiteral("Exporting record 3 picture (5)"));
}

// A picture for a person to look at: the wait window while many stored
// pictures go to files. Many rows keep the window up; small pictures keep the
// move short, as each is decoded and encoded again.
TEST_F(RepairPictureCommands, Screenshot_TheWaitWindowDuringAPictureMove)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG"));
    ASSERT_TRUE(herdConnection().begin());
    for (int n = 0; n < 300; ++n) {
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oak', ?)"),
                                          {QStringLiteral("Rex %1").arg(n)}));
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO pictures (nameId, pic0, pic1) VALUES (?, ?, ?)"),
                                          {QString::number(herdConnection().lastInsertId()), jpeg, jpeg}));
    }
    ASSERT_TRUE(herdConnection().commit());
    frmFix* fix = window();
    QSignalSpy ended(fix, &frmFix::operationEnded);
    fix->cboRepair->setEditText(QString());
    QTest::keyClicks(fix->cboRepair, QStringLiteral("Copy all database pictures to file"));
    QTest::mouseClick(fix->cmdFix, Qt::LeftButton);
    (void)testwait::until(
        [] { return frmWait::isOpen() && frmWait::instance()->lblMessage->text().startsWith("Exporting record "); },
        "the wait window");
    screenshots::saveScreen(QStringLiteral("repair-picture-export-wait"));
    ASSERT_TRUE(testwait::until([&] { return ended.count() == 1; }, "the export's end"));
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM pictures WHERE pic0 IS NOT NULL OR pic1 IS NOT NULL")),
              QStringLiteral("0"));
}

} // namespace
