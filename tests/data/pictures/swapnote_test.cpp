// What a start does with the note of a picture swap cut off after its
// commit: the hidden file takes its place and the file it replaces goes, but
// only files that still hold what they held when the swap noted them, and
// only in the picture folder beside the noted herd, reached without a link.
// Anything else stays as it is, and the log names it.

#include "data/pictures/swapnote.h"

#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/herd/workleftovers.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"

#include "support/basevarguard.h"
#include "support/completesettings.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr int storedSlot = 7;

QImage picture(Qt::GlobalColor colour, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray jpeg(Qt::GlobalColor colour) { return displayGraphics::jpegBytes(picture(colour, 40, 30), 90); }

quint64 inodeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// Writes the bytes into the existing file itself, as a copy over it does: the
// same entry, other content.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class SwapNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(outside.isValid());
        ASSERT_TRUE(QDir().mkpath(pictures()));
        baseVar().appDataFolder = root.filePath(QStringLiteral("app"));
        baseVar().VelmoranFolder = root.filePath(QStringLiteral("data"));
        Error::clearLog();
        db::Connection herd;
        ASSERT_TRUE(herd.open(herdPath(), programSettings::databaseKey(), true));
        ASSERT_TRUE(dataConnect::makeFields(herd));
        ASSERT_EQ(testSettings::writeCompleteSettings(herd), QString());
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE settings SET autoSave = 'False'")));
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Oak', 'Rex')")));
    }

    QString herdPath() const { return root.filePath(QStringLiteral("data/Herd.qbx")); }
    QString pictures(const QString& name = {}) const { return root.filePath(QStringLiteral("data/Pictures/") + name); }
    QString log() const { return QString::fromUtf8(testfiles::readFile(root.filePath(QStringLiteral("data/log.txt")))); }

    // The state a kill leaves once the swap of `file`'s picture with the
    // stored one was committed: the stored picture hidden at `pending`, to
    // take the name `target`, noted as the swap notes it.
    void leaveCommittedSwap(const QString& pending, const QString& target, const QString& file)
    {
        db::Connection herd;
        ASSERT_TRUE(herd.open(herdPath(), programSettings::databaseKey()));
        User settings;
        settings.getSettings(herd, User::ProgramDates::FollowCountry);
        ASSERT_TRUE(displayGraphics::storePhoto(herd, settings, QStringLiteral("1"), picture(Qt::darkCyan, 40, 30), storedSlot, QString()));
        const std::optional<qint64> row = displayGraphics::pictureRowId(herd, QStringLiteral("1"));
        ASSERT_TRUE(row);
        const std::optional<pictureSwap::StoredSlot> before = pictureSwap::readStored(herd, *row, storedSlot);
        ASSERT_TRUE(before);
        pictureSwap::SwapNote note(pending, {herdPath(), *row, storedSlot, before->picture, target, file});
        testfiles::writeFile(pending, jpeg(Qt::darkCyan));
        note.made();
        // The commit: the file's picture stored in the slot.
        ASSERT_TRUE(displayGraphics::storePhoto(herd, settings, QStringLiteral("1"), picture(Qt::yellow, 64, 48), storedSlot, QString()));
        note.leave();
    }

    BaseVarGuard guard;
    ScriptedMessages messages;
    QTemporaryDir dir;
    QTemporaryDir outside;
    QDir root{dir.path()};
};

QString notOurs(const QString& path)
{
    return QStringLiteral("workLeftovers: Left in place, not of the program's making: ") + QDir::toNativeSeparators(path);
}

// A photo the user put under the file's or the target's name since the kill
// keeps its name and content, whether written over the noted file in place
// (the same inode) or made anew; the untouched swap is finished.
TEST_F(SwapNoteTest, AFileChangedSinceTheSwapNotedItIsKeptAndLogged)
{
    enum class Change { None, OverTheFileInPlace, OverTheTargetInPlace, TheFileMadeAgain };
    struct Case {
        const char* what;
        Change change;
        bool targetStood;  // a file stood at the target, to be replaced on the user's yes
    };
    const Case cases[] = {
        {"untouched", Change::None, false},
        {"untouched, replacing a file at the target", Change::None, true},
        {"a photo copied over the file in place", Change::OverTheFileInPlace, false},
        {"a photo copied over the target in place", Change::OverTheTargetInPlace, true},
        {"the file removed and made again", Change::TheFileMadeAgain, false},
    };
    const QByteArray users = jpeg(Qt::red) + QByteArray("the user's own photo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(pictures()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(pictures(name));
        Error::clearLog();
        const QString file = pictures(QStringLiteral("Oak_Rex(4)[Field].jpg"));
        const QString target = pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg"));
        const QString pending = pictureSwap::asideName(pictures());
        testfiles::writeFile(file, jpeg(Qt::yellow));
        if (c.targetStood) testfiles::writeFile(target, jpeg(Qt::blue));
        leaveCommittedSwap(pending, target, file);
        const QByteArray placed = testfiles::readFile(pending);
        const QString changed = c.change == Change::OverTheTargetInPlace ? target : file;
        const quint64 inode = inodeOf(changed);
        if (c.change == Change::OverTheFileInPlace || c.change == Change::OverTheTargetInPlace) {
            writeInPlace(changed, users);
            ASSERT_EQ(inodeOf(changed), inode) << "the same entry";
        } else if (c.change == Change::TheFileMadeAgain) {
            ASSERT_TRUE(QFile::remove(file));
            testfiles::writeFile(file, users);
        }

        workLeftovers::remove(root.filePath(QStringLiteral("app")));

        const QString logged = log();
        switch (c.change) {
        case Change::None:
            EXPECT_EQ(testfiles::readFile(target), placed) << logged.toStdString();
            EXPECT_FALSE(QFileInfo::exists(file));
            EXPECT_FALSE(QFileInfo::exists(pending));
            break;
        case Change::OverTheFileInPlace:
        case Change::TheFileMadeAgain:
            EXPECT_EQ(testfiles::readFile(file), users);
            EXPECT_EQ(testfiles::readFile(target), placed) << "the stored picture's file takes its free name";
            EXPECT_TRUE(logged.contains(notOurs(file))) << logged.toStdString();
            break;
        case Change::OverTheTargetInPlace:
            EXPECT_EQ(testfiles::readFile(target), users);
            EXPECT_EQ(testfiles::readFile(pending), placed) << "kept hidden, where the log says";
            EXPECT_TRUE(logged.contains(notOurs(target))) << logged.toStdString();
            EXPECT_TRUE(logged.contains(QDir::toNativeSeparators(pending))) << logged.toStdString();
            break;
        }
        EXPECT_EQ(QDir(workRecord::notesFolder(root.filePath(QStringLiteral("app")))).entryList(QDir::Files), QStringList());
    }
}

// A note of a committed swap that names anything but the swap's hidden name
// in the herd's picture folder, or a target or file outside that folder, or
// whose folder is reached by a link: nothing it names is moved or removed.
TEST_F(SwapNoteTest, ANoteNamingAnythingButThePictureFolderActsOnNothing)
{
    const QString hex = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QDir away(outside.path());
    struct Case {
        const char* what;
        QString pending;
        QString target;
        QString file;
        bool linkedPictures;  // the herd's Pictures is a link to a folder elsewhere
    };
    const std::vector<Case> cases{
        {"the hidden file outside", away.filePath(QStringLiteral(".swap-%1.tmp").arg(hex)),
         pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg")), pictures(QStringLiteral("Oak_Rex(4)[Field].jpg")), false},
        {"a hidden name of another form", pictures(QStringLiteral("Oak_Rex(9).tmp")),
         pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg")), pictures(QStringLiteral("Oak_Rex(4)[Field].jpg")), false},
        {"the target outside", pictures(QStringLiteral(".swap-%1.tmp").arg(hex)), away.filePath(QStringLiteral("mine.jpg")),
         pictures(QStringLiteral("Oak_Rex(4)[Field].jpg")), false},
        {"the file outside", pictures(QStringLiteral(".swap-%1.tmp").arg(hex)),
         pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg")), away.filePath(QStringLiteral("mine.jpg")), false},
        {"the file by a way out and back", pictures(QStringLiteral(".swap-%1.tmp").arg(hex)),
         pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg")), pictures(QStringLiteral("../Pictures/Oak_Rex(4)[Field].jpg")), false},
        {"the picture folder a link", pictures(QStringLiteral(".swap-%1.tmp").arg(hex)),
         pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg")), pictures(QStringLiteral("Oak_Rex(4)[Field].jpg")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(pictures()).removeRecursively() || QFile::remove(root.filePath(QStringLiteral("data/Pictures"))));
        for (const QString& name : away.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QFile::remove(away.filePath(name)) || QDir(away.filePath(name)).removeRecursively());
        if (c.linkedPictures) {
            ASSERT_TRUE(QDir().mkpath(away.filePath(QStringLiteral("real"))));
            ASSERT_TRUE(QFile::link(away.filePath(QStringLiteral("real")), root.filePath(QStringLiteral("data/Pictures"))));
        } else {
            ASSERT_TRUE(QDir().mkpath(pictures()));
        }
        Error::clearLog();
        const QByteArray mine = jpeg(Qt::red) + QByteArray("mine");
        testfiles::writeFile(c.file, mine);
        testfiles::writeFile(c.target, mine);
        leaveCommittedSwap(c.pending, c.target, c.file);
        const QByteArray hidden = testfiles::readFile(c.pending);

        workLeftovers::remove(root.filePath(QStringLiteral("app")));

        EXPECT_EQ(testfiles::readFile(c.pending), hidden) << "the hidden file stays where it is";
        EXPECT_EQ(testfiles::readFile(c.target), mine);
        EXPECT_EQ(testfiles::readFile(c.file), mine);
        EXPECT_TRUE(log().contains(notOurs(c.pending))) << log().toStdString();
        EXPECT_EQ(QDir(workRecord::notesFolder(root.filePath(QStringLiteral("app")))).entryList(QDir::Files), QStringList());
    }
}

// A note written before notes kept what a file held (the inode alone): no
// file it names can be shown to be the swap's, so each stays as it is.
TEST_F(SwapNoteTest, ANoteOfTheFormerFormActsOnNothing)
{
    const QString file = pictures(QStringLiteral("Oak_Rex(4)[Field].jpg"));
    const QString target = pictures(QStringLiteral("Oak_Rex(4)[Summer].jpg"));
    const QString pending = pictureSwap::asideName(pictures());
    testfiles::writeFile(file, jpeg(Qt::yellow));
    testfiles::writeFile(target, jpeg(Qt::blue));
    leaveCommittedSwap(pending, target, file);
    const QDir notes(workRecord::notesFolder(root.filePath(QStringLiteral("app"))));
    const QStringList names = notes.entryList(QDir::Files);
    ASSERT_EQ(names.size(), 1);
    // Each identity as the former notes wrote it: device and inode only.
    const auto former = [](QJsonObject identity) {
        for (const char* key : {"size", "modified", "digest"}) identity.remove(QLatin1String(key));
        return identity;
    };
    QJsonObject note = QJsonDocument::fromJson(testfiles::readFile(notes.filePath(names.front()))).object();
    note.insert(QStringLiteral("identity"), former(note.value(QStringLiteral("identity")).toObject()));
    QJsonObject details = note.value(QStringLiteral("details")).toObject();
    for (const char* key : {"targetIdentity", "fileIdentity"})
        details.insert(QLatin1String(key), former(details.value(QLatin1String(key)).toObject()));
    note.insert(QStringLiteral("details"), details);
    testfiles::writeFile(notes.filePath(names.front()), QJsonDocument(note).toJson());
    const QByteArray hidden = testfiles::readFile(pending);

    workLeftovers::remove(root.filePath(QStringLiteral("app")));

    EXPECT_EQ(testfiles::readFile(pending), hidden);
    EXPECT_EQ(testfiles::readFile(target), jpeg(Qt::blue));
    EXPECT_EQ(testfiles::readFile(file), jpeg(Qt::yellow));
    EXPECT_TRUE(log().contains(QDir::toNativeSeparators(pending))) << log().toStdString();
    EXPECT_EQ(notes.entryList(QDir::Files), QStringList());
}

} // namespace
