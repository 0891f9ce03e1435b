// A picture file and a stored picture exchanging places, killed at random
// moments: after the next start each of the two pictures is under its name
// in the picture folder or stored, nothing is left hidden, and what the start
// put back is in the log. The test runs its own executable again as a child
// that swaps until it is killed with SIGKILL, then tidies as a start does.

#include "data/pictures/pictureswap.h"

#include "base/workrecord.h"

#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/herd/workleftovers.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"

#include "support/basevarguard.h"
#include "support/childtest.h"
#include "support/completesettings.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "support/waitfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

const char* const folderVariable = "OSTREVANE_SWAP_KILL_FOLDER";
constexpr int kills = 8;
constexpr int fileSlot = 4;
constexpr int storedSlot = 7;
const QSize filePicture(64, 48);
const QSize storedPicture(40, 30);

// "data" holds the herd and its Pictures, "app" the program's folder with
// the work notes; the log lies in "data".
struct Layout {
    explicit Layout(const QString& base) : dir(base) {}
    QString herd() const { return dir.filePath(QStringLiteral("data/Herd.qbx")); }
    QString pictures(const QString& name = {}) const { return dir.filePath(QStringLiteral("data/Pictures/") + name); }
    QString app() const { return dir.filePath(QStringLiteral("app")); }
    QString log() const { return dir.filePath(QStringLiteral("data/log.txt")); }
    void install() const
    {
        baseVar().appDataFolder = app();
        baseVar().VelmoranFolder = dir.filePath(QStringLiteral("data"));
    }
    QDir dir;
};

QImage filled(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QString rexId(db::Connection& connection)
{
    db::Statement read = connection.prepare(QStringLiteral("SELECT id FROM tree WHERE name = 'Rex'"));
    return read.step() == db::Statement::Step::Row ? read.text(0) : QString();
}

// Swaps slot 4's file with stored slot 7 until killed.
TEST(PictureSwapKillChild, SwapsUntilKilled)
{
    const QString base = QFile::decodeName(qgetenv(folderVariable));
    if (base.isEmpty()) GTEST_SKIP() << "only runs as the child of the picture swap kill test";
    ScriptedMessages messages;
    const Layout at(base);
    at.install();
    std::printf("home %s\n", qgetenv("HOME").constData());
    db::Connection herd;
    ASSERT_TRUE(herd.open(at.herd(), programSettings::databaseKey()));
    User settings;
    settings.getSettings(herd, User::ProgramDates::FollowCountry);
    displayGraphics::DictionaryHolder dictionary = displayGraphics::buildPictureDictionary(at.pictures());
    Animal rex;
    rex.setAnimal(herd, settings, rexId(herd), true, dictionary.get());
    const pictureSwap::Store store{herd, settings, at.pictures(), dictionary};
    std::printf("go\n");
    std::fflush(stdout);
    for (;;) {
        if (pictureSwap::swapRows(store, rex, fileSlot, pictureSwap::storedRowOffset + storedSlot, {.overwrite = true})
            != pictureSwap::Outcome::Swapped)
            QThread::sleep(1);  // a failure is the parent's to find
    }
}

struct Captions {
    const char* name;
    const char* file;    // the caption of the file picture
    const char* stored;  // the caption of the stored picture
};

void PrintTo(const Captions& captions, std::ostream* out) { *out << captions.name; }

class PictureSwapKillTest : public ::testing::TestWithParam<Captions> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(at.pictures()));
        ASSERT_TRUE(QDir().mkpath(at.app()));
        at.install();
        Error::clearLog();
        db::Connection herd;
        ASSERT_TRUE(herd.open(at.herd(), programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(herd));
        ASSERT_EQ(testSettings::writeCompleteSettings(herd), QString());
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE settings SET autoSave = 'False'")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oak', 'Rex')")));
        User settings;
        settings.getSettings(herd, User::ProgramDates::FollowCountry);
        ASSERT_TRUE(displayGraphics::storePhoto(herd, settings, rexId(herd), filled(storedPicture), storedSlot,
                                                QString::fromLatin1(GetParam().stored)));
        const QString caption = QString::fromLatin1(GetParam().file);
        const QString name = QStringLiteral("Oak_Rex(%1)%2.jpg").arg(fileSlot).arg(caption.isEmpty() ? QString() : QLatin1Char('[') + caption + QLatin1Char(']'));
        testfiles::writeFile(at.pictures(name), displayGraphics::jpegBytes(filled(filePicture), 90));
        seed = QRandomGenerator::global()->generate();
        random.seed(seed);
    }

    // The visible picture files of the slot, and the hidden files of swaps.
    QStringList slotFiles() const
    {
        return QDir(at.pictures()).entryList({QStringLiteral("Oak_Rex(%1)*.jpg").arg(fileSlot)}, QDir::Files, QDir::Name);
    }
    QStringList hidden() const
    {
        return QDir(at.pictures()).entryList({QStringLiteral(".swap-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    QSize storedSize() const
    {
        db::Connection herd;
        if (!herd.open(at.herd(), programSettings::databaseKey())) return {};  // rolls back what a kill cut off
        db::Statement read = herd.prepare(QStringLiteral("SELECT pic%1 FROM pictures").arg(storedSlot));
        if (read.step() != db::Statement::Step::Row || read.isNull(0)) return {};
        return QImage::fromData(read.blob(0)).size();
    }

    // Each picture once: one under its name in the slot, the other stored.
    void checkBothPictures()
    {
        const QStringList files = slotFiles();
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(hidden(), QStringList()) << "left hidden";
        const QSize file = QImageReader(at.pictures(files.front())).size();
        const QSize stored = storedSize();
        EXPECT_TRUE((file == filePicture && stored == storedPicture) || (file == storedPicture && stored == filePicture))
            << "file " << file.width() << "x" << file.height() << ", stored " << stored.width() << "x" << stored.height();
    }

    QTemporaryDir dir;
    Layout at{dir.path()};
    quint32 seed = 0;
    QRandomGenerator random;
};

TEST_P(PictureSwapKillTest, AfterAKillEachPictureIsUnderItsNameOrStoredAndEveryPutBackIsLogged)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(seed).toStdString());
    const ChildTest::Variables variables{{QString::fromLatin1(folderVariable), dir.path()}};
    // How long one swap takes here: until the slot's file was replaced.
    qint64 roundTime = 0;
    {
        const QString first = slotFiles().value(0);
        const QByteArray before = testfiles::readFile(at.pictures(first));
        ChildTest timing;
        QElapsedTimer timer;
        ASSERT_TRUE(timing.start(QStringLiteral("PictureSwapKillChild.SwapsUntilKilled"), variables))
            << timing.output().constData() << timing.errors().constData();
        timer.start();
        ASSERT_TRUE(testwait::until([&] { return testfiles::readFile(at.pictures(first)) != before || slotFiles() != QStringList{first}; },
                                    "a swap done"));
        roundTime = timer.nsecsElapsed() / 1000;
        timing.killAfter(0);
    }
    workLeftovers::remove(at.app());
    checkBothPictures();
    int cutOff = 0;
    for (int kill = 0; kill < kills || (cutOff == 0 && kill < 4 * kills); ++kill) {
        SCOPED_TRACE(kill);
        ChildTest child;
        ASSERT_TRUE(child.start(QStringLiteral("PictureSwapKillChild.SwapsUntilKilled"), variables))
            << child.output().constData() << child.errors().constData();
        child.killAfter(random.bounded(roundTime * 2 + 1));
        const QStringList before = slotFiles();
        const QStringList hiddenBefore = hidden();
        Error::clearLog();
        workLeftovers::remove(at.app());
        checkBothPictures();
        // A file the start placed is named in the log as put back.
        const QString log = QString::fromUtf8(testfiles::readFile(at.log()));
        for (const QString& name : slotFiles()) {
            if (before.contains(name)) continue;
            EXPECT_TRUE(log.contains(QStringLiteral("as ") + QDir::toNativeSeparators(at.pictures(name))))
                << "placed without a word: " << name.toStdString() << "\n" << log.toStdString();
        }
        if (!hiddenBefore.isEmpty()) ++cutOff;
        EXPECT_EQ(QDir(workRecord::notesFolder(at.app())).entryList(QDir::Files), QStringList()) << "notes of swaps that ended";
        if (HasFailure()) return;
    }
    // Most moments fall inside a swap: the kills cut some off.
    EXPECT_GT(cutOff, 0) << "no kill cut off a swap";
}

INSTANTIATE_TEST_SUITE_P(Captions, PictureSwapKillTest,
                         ::testing::Values(Captions{"CaptionsDiffer", "Field", "Summer"}, Captions{"CaptionsAgree", "", ""}),
                         [](const ::testing::TestParamInfo<Captions>& info) { return std::string(info.param.name); });

} // namespace
