// The all-animals picture passes on a temporary Pictures folder: the reading
// half run here as the worker runs it, then the writing half.
#include "data/repair/repairpictures.h"

#include "data/animals/animal.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/storedphotos.h"
#include "support/picturefolder.h"
#include "support/testfiles.h"
#include "support/casenames.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <atomic>
#include <csignal>

#include <sys/resource.h>

namespace {

namespace rp = repair::pictures;

// One flat colour over the whole image, so a test can tell pictures apart by size or by a single
// pixel even after JPEG compression.
QImage picture(int width, int height, Qt::GlobalColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size has uninitialised pixels; without the fill the colours would be
    // arbitrary.
    image.fill(colour);
    return image;
}

// ASSERT_TRUE returns from this helper only, so after a failed save the calling test goes on with
// the failure already recorded.
void writeJpeg(const QString& path, const QImage& image)
{
    ASSERT_TRUE(image.save(path, "JPEG")) << path.toStdString();
}

class RepairPicturesTest : public PictureFolderTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the next line needs its folder. Files a test writes later
        // are not in this dictionary until the test builds it again.
        PictureFolderTest::SetUp();
        pictures = displayGraphics::buildPictureDictionary(folder);
    }

    // Gives an empty array for a missing row, for NULL and for a zero-length blob alike, so an
    // empty result alone does not show that the row is still there.
    QByteArray storedBytes(const QString& id, int slot)
    {
        // A column name cannot be a bound parameter, so the slot number is pasted into the SQL
        // text and only the id is bound: slot 2 reads pic2.
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic%1 FROM pictures WHERE nameId = ?").arg(slot));
        (void)s.bind(1, id);
        return s.step() == db::Statement::Step::Row && !s.isNull(0) ? s.blob(0) : QByteArray();
    }
    // A missing row gives "<no row>" instead of an empty text. A comparison with QString()
    // therefore also proves that the animal's row exists.
    QString storedCaption(const QString& id, int slot)
    {
        db::Statement s =
            db.connection().prepare(QStringLiteral("SELECT pic%1caption FROM pictures WHERE nameId = ?").arg(slot));
        (void)s.bind(1, id);
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("<no row>");
    }
    // For queries with one value: the first column of the first row as text, which is why counts
    // are compared with strings such as "1".
    QString one(const QString& sql)
    {
        db::Statement s = db.connection().prepare(sql);
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("<no row>");
    }
    // The default image is 40 by 30; the export tests look for that size to recognise a file that
    // came from the database.
    void store(const QString& id, int slot, const QString& caption, const QImage& image = picture(40, 30))
    {
        ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), id, image, slot, caption));
    }

    // Both callbacks count their calls in the fixture, and the second also does the real
    // compacting. They capture this, so the result must not outlive the test.
    rp::Finish counting()
    {
        return {[this] {
                    ++copies;
                    return false;
                },
                [this](db::Connection& c) {
                    ++compactions;
                    displayGraphics::compact(c);
                }};
    }
    // The default stop flag is a temporary that lives until the end of the calling expression,
    // which covers the whole read. A test that wants to stop the read passes a flag of its own.
    rp::ExportRead readStored(const std::atomic<bool>& stop = std::atomic<bool>(false),
                              const rp::Progress& progress = {})
    {
        // The reading half gets the database's path and key, not the fixture's open connection,
        // which is used for the finishing half alone.
        return rp::readStoredPictures(db.path(), TestDatabase::key, folder, stop, progress);
    }

    displayGraphics::DictionaryHolder pictures;  // the picture folder's dictionary
    // Both counters start at zero in each test, as the test framework builds a new fixture object
    // for every one.
    int copies = 0;
    int compactions = 0;
};

TEST_F(RepairPicturesTest, StoredPicturesBecomeFilesNamedByPrefixNameSlotAndCaptionThenLeaveTheDatabase)
{
    const QString rex = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
    // The same name as the animal above but no prefix, so the prefix alone keeps their file names
    // apart.
    const QString plain = addAnimal(QString(), QStringLiteral("Rex"));
    // A slash cannot stand in a file name: the file is expected as "[Age 6-52]", with a dash in
    // its place.
    store(rex, 2, QStringLiteral("Age 6/52"));
    store(plain, 0, QString());
    store(plain, 5, QStringLiteral("Hay"));

    QList<std::tuple<int, int, int>> reports;
    rp::ExportRead read = readStored(std::atomic<bool>(false), [&](int done, int total, int slot) {
        reports << std::make_tuple(done, total, slot);
    });
    ASSERT_FALSE(read.readFailed);
    // Rows are counted per animal, not per picture: three pictures in two rows give 2 here and 3
    // under written.
    EXPECT_EQ(read.rows, 2);
    EXPECT_TRUE(reports.contains(std::make_tuple(2, 2, 5))) << "row 2, slot 5 is reported";
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    ASSERT_FALSE(done.outcome.failed()) << done.outcome.error.toStdString();
    EXPECT_EQ(done.written, 3);
    EXPECT_EQ(done.outcome.changed, 3);

    for (const char* name : {"Oakhill_Rex(2)[Age 6-52].jpg", "Rex(0).jpg", "Rex(5)[Hay].jpg"}) {
        SCOPED_TRACE(name);
        // The reader takes the size from the file itself, so this fails for a missing or
        // unreadable file as well as for a wrong size.
        EXPECT_EQ(QImageReader(path(QLatin1String(name))).size(), QSize(40, 30));
    }
    EXPECT_TRUE(storedBytes(rex, 2).isEmpty());
    EXPECT_TRUE(storedBytes(plain, 5).isEmpty());
    // The caption is cleared together with the picture, but the row stays; a deleted row would
    // read "<no row>".
    EXPECT_EQ(storedCaption(plain, 5), QString());
    // Hidden files are listed too, because the export writes under a hidden name first.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file left";
    // The holder passed to finishExport is asked again without being rebuilt, so the export itself
    // must have entered the new file.
    EXPECT_EQ(displayGraphics::getPictureFileName(db.connection(), pictures.get(), rex, QStringLiteral("(2)")),
              path(QStringLiteral("Oakhill_Rex(2)[Age 6-52].jpg")))
        << "the dictionary knows the new file";
    EXPECT_EQ(compactions, 1);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// Stored photos of animals whose names lie close, or make odd file names,
// made files: each animal's record then shows its own photo, by the
// dictionary kept up by the copy and by the one the next opening builds.
TEST_F(RepairPicturesTest, StoredPhotosMadeFilesAreEachFoundForTheirOwnAnimal)
{
    // The names are chosen to collide if handled loosely: "_Rex" looks like an empty prefix joined
    // to Rex, "Oak_Star" like a prefix and a name, "[1]" like a caption, and ".." like a folder.
    const struct {
        const char* prefix;
        const char* name;
        Qt::GlobalColor colour;
    } animals[] = {
        {"", "Rex", Qt::red},          {"", "_Rex", Qt::green},      {"", "Oak_Star [1]", Qt::blue},
        {"", "Oak_Star", Qt::yellow},  {"", "..", Qt::magenta},      {"", "_", Qt::cyan},
        {"Oak", "Rex", Qt::darkRed},   {"", "Zoë Brûlé", Qt::darkGreen},
    };
    // Kept in the order of the animals table, so ids[k] belongs to animals[k] in the checks below.
    std::vector<QString> ids;
    for (const auto& a : animals) {
        ids.push_back(addAnimal(QString::fromUtf8(a.prefix), QString::fromUtf8(a.name)));
        // Each animal gets a colour of its own; a photo found for the wrong animal then shows in
        // its pixels, whatever the file is called.
        store(ids.back(), 1, QString(), picture(40, 30, a.colour));
    }
    rp::ExportRead read = readStored();
    ASSERT_FALSE(read.readFailed);
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    ASSERT_FALSE(done.outcome.failed()) << done.outcome.error.toStdString();
    EXPECT_EQ(done.written, int(std::size(animals))) << rp::refusedLogLines(read.refused).join('\n').toStdString();
    // Built from the folder's files alone, so it can only find what the file names themselves
    // tell.
    const displayGraphics::DictionaryHolder reopened = displayGraphics::buildPictureDictionary(folder);
    QStringList found;
    for (size_t k = 0; k < std::size(animals); ++k) {
        SCOPED_TRACE(animals[k].name);
        for (const auto& dictionary : {pictures, reopened}) {
            Animal animal;
            animal.id = ids[k];
            animal.refreshPictures(db.connection(), dictionary.get());
            const QString shown = animal.picturePath(1);
            ASSERT_FALSE(shown.isEmpty());
            const QImage image(shown);
            ASSERT_FALSE(image.isNull()) << shown.toStdString();
            const QColor colour = image.pixelColor(20, 15);
            const QColor own(animals[k].colour);
            // JPEG shifts colours a little, hence a tolerance over the three channels together.
            // The nearest pairs, such as red at 255 and dark red at 128, differ by 127, so 60
            // cannot confuse two animals.
            EXPECT_LT(std::abs(colour.red() - own.red()) + std::abs(colour.green() - own.green()) +
                          std::abs(colour.blue() - own.blue()),
                      60)
                << QFileInfo(shown).fileName().toStdString();
            found << shown;
        }
    }
    // Two dictionaries and eight animals give sixteen paths. Eight different ones mean that no two
    // animals share a file and that both dictionaries lead to the same one.
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()).size(), int(std::size(animals))) << found.join('\n').toStdString();
}

TEST_F(RepairPicturesTest, AFileInTheWayIsReplacedOnlyOnYesAndTheStoredPictureStaysEitherWay)
{
    struct Case {
        bool yes;
        QSize fileAfter;
    };
    for (const Case& c : {Case{false, QSize(8, 8)}, Case{true, QSize(40, 30)}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        // Both rounds use the same names in the same folder, so the first round's animal and
        // picture must go, or the second would have two animals claiming one file.
        db.exec(QStringLiteral("DELETE FROM tree"));
        db.exec(QStringLiteral("DELETE FROM pictures"));
        const QString id = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
        // At 8 by 8 this file cannot be mistaken for the stored 40 by 30 picture, so the size
        // afterwards tells which of the two stands.
        writeJpeg(path(QStringLiteral("Oakhill_Rex(1).jpg")), picture(8, 8));
        store(id, 1, QString());
        rp::ExportRead read = readStored();
        QStringList asked;
        const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, [&](int slot, const QString& base) {
            asked << QString::number(slot) + QLatin1Char(' ') + base;
            return c.yes;
        }, counting());
        // Asked exactly once, with the slot and the name without slot or caption.
        EXPECT_EQ(asked, QStringList{QStringLiteral("1 Oakhill_Rex")});
        EXPECT_EQ(QImageReader(path(QStringLiteral("Oakhill_Rex(1).jpg"))).size(), c.fileAfter);
        EXPECT_FALSE(storedBytes(id, 1).isEmpty()) << "the stored picture stays";
        EXPECT_EQ(done.replaced, c.yes ? 1 : 0);
        EXPECT_EQ(done.kept, c.yes ? 0 : 1);
        // Changed stays 0 even after a Yes, as nothing leaves the database; the overwritten file
        // is counted under replaced.
        EXPECT_EQ(done.outcome.changed, 0);
    }
}

// A file of the slot stands whatever its caption: the export asks before the
// slot gets a second file (the panel would show one of them, the other
// nowhere). Yes leaves the slot the new file alone; No leaves the folder as
// it was.
TEST_F(RepairPicturesTest, AnyFileOfTheSlotIsInTheWayAndAYesLeavesTheSlotOneFile)
{
    struct Case {
        const char* label;
        QString standing;  // the file of slot 1 already there
        QString caption;   // the stored picture's caption
        QString written;   // the export's file of slot 1
    };
    // In each case the standing name differs from the written one, so a plain check whether the
    // target file exists would not notice the clash.
    const std::vector<Case> cases{
        {"a file of another caption", "Oakhill_Rex(1)[old].jpg", "", "Oakhill_Rex(1).jpg"},
        {"the plain file, a caption stored", "Oakhill_Rex(1).jpg", "second", "Oakhill_Rex(1)[second].jpg"},
        {"a blank before the standing caption", "Oakhill_Rex(1) [Cert].jpg", "second", "Oakhill_Rex(1)[second].jpg"},
        {"another letter case", "oakhill_rex(1)[x]y].jpg", "", "Oakhill_Rex(1).jpg"},
    };
    for (const Case& c : cases) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (yes ? ", Yes" : ", No"));
            db.exec(QStringLiteral("DELETE FROM tree"));
            db.exec(QStringLiteral("DELETE FROM pictures"));
            // The cases leave files under different names, which the next writeJpeg would not
            // overwrite, so the folder is emptied for every round.
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                ASSERT_TRUE(QFile::remove(path(name)));
            const QString id = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
            writeJpeg(path(c.standing), picture(8, 8));
            // The holder still describes the round before, whose files are gone; it has to be
            // rebuilt once the standing file is written.
            pictures = displayGraphics::buildPictureDictionary(folder);
            store(id, 1, c.caption);
            rp::ExportRead read = readStored();
            QStringList asked;
            const rp::ExportDone done =
                rp::finishExport(db.connection(), User(), pictures, read, [&](int slot, const QString& base) {
                    asked << QString::number(slot) + QLatin1Char(' ') + base;
                    return yes;
                }, counting());
            EXPECT_EQ(asked, QStringList{QStringLiteral("1 Oakhill_Rex")});
            const QString kept = yes ? c.written : c.standing;
            // The full listing must hold this one name: after a Yes the old file is gone although
            // its name differs, and after a No no new or hidden file is left.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kept});
            EXPECT_EQ(QImageReader(path(kept)).size(), yes ? QSize(40, 30) : QSize(8, 8));
            const QString shown = displayGraphics::pictureFileName(pictures.get(), QStringLiteral("Oakhill"),
                                                                   QStringLiteral("Rex"), QStringLiteral("(1)"));
            EXPECT_EQ(QFileInfo(shown).fileName(), kept) << "the panel shows the file that stays";
            EXPECT_FALSE(storedBytes(id, 1).isEmpty()) << "the stored picture stays";
            EXPECT_EQ(done.replaced, yes ? 1 : 0);
            EXPECT_EQ(done.kept, yes ? 0 : 1);
        }
    }
}

// A write the system cuts short (here a limit on the file's size; the words of
// a full disk are the atomic write's own): the picture stays stored, and the
// reason names the picture's own file, not the hidden one it was written to.
TEST_F(RepairPicturesTest, AFailedWriteIsToldByThePicturesOwnFileName)
{
    const QString id = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
    // Large enough in any case: a JPEG's tables alone take more than the 256 bytes allowed below.
    store(id, 1, QStringLiteral("Cert"), picture(400, 300));
    rp::ExportRead read;
    {
        // The limit and the signal handling apply to the whole process, so both are put back
        // before the first assertion that could leave the test early.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard one stays as saved, so the process may raise
        // the limit again without special rights.
        limited.rlim_cur = 256;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        // Only the reading half runs under the limit, since it is the one that writes the picture
        // files and collects the refusals.
        read = readStored();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    ASSERT_EQ(read.refused.size(), 1u);
    const QString reason = read.refused.front().reason;
    EXPECT_TRUE(reason.startsWith(QStringLiteral("the file could not be written: Cannot write \"%1\": ")
                                      .arg(QDir::toNativeSeparators(path(QStringLiteral("Oakhill_Rex(1)[Cert].jpg"))))))
        << reason.toStdString();
    EXPECT_FALSE(reason.contains(QStringLiteral(".export-"))) << reason.toStdString();
    // Neither the picture nor a cut-off hidden file may remain.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// With no rows there is nothing to write, yet the compacting callback must still run.
TEST_F(RepairPicturesTest, AnEmptyTableExportsNothingAndStillCompactsOnce)
{
    rp::ExportRead read = readStored();
    EXPECT_EQ(read.rows, 0);
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    EXPECT_FALSE(done.outcome.failed());
    EXPECT_EQ(done.written, 0);
    EXPECT_EQ(compactions, 1);
}

// Unchangeable for root too, whom permissions do not bind; false where the
// system allows neither.
bool lockFolder(const QString& folder, bool on)
{
    // The execute bit stays in both modes, as a folder cannot be entered without it.
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    (void)QFile::setPermissions(folder, on ? QFileDevice::ReadOwner | QFileDevice::ExeOwner : writable);
    QProcess chattr;
    // The permissions stop an ordinary user and the immutable flag stops root. The command's
    // outcome is ignored, since it may be absent or refused; the probe below decides.
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
    (void)chattr.waitForFinished(10000);
    const QString probe = QDir(folder).filePath(QStringLiteral("probe"));
    QFile file(probe);
    const bool couldWrite = file.open(QIODevice::WriteOnly);
    file.close();
    if (couldWrite) (void)QFile::remove(probe);
    // True when the folder is in the state asked for: locking succeeds if the probe could not be
    // written, unlocking if it could.
    return on != couldWrite;
}

TEST_F(RepairPicturesTest, AReadOnlyPicturesFolderLosesNoPictureInEitherStore)
{
    const QString id = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
    store(id, 0, QString());
    // A file in another slot, to show that the failed export leaves existing pictures alone.
    writeJpeg(path(QStringLiteral("Oakhill_Rex(4).jpg")), picture(16, 16));
    // Unlocks the folder on every way out, including the skip and a failed assertion; a folder
    // left locked could not be cleaned up. It is set up before the locking for that reason.
    struct Release {
        QString path;
        ~Release() { (void)lockFolder(path, false); }
    } release{folder};
    if (!lockFolder(folder, true)) GTEST_SKIP() << "folders cannot be made unchangeable here";
    rp::ExportRead read = readStored();
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    ASSERT_TRUE(lockFolder(folder, false));
    EXPECT_EQ(done.failures, 1);
    EXPECT_EQ(done.written, 0);
    EXPECT_FALSE(storedBytes(id, 0).isEmpty());
    EXPECT_EQ(QImageReader(path(QStringLiteral("Oakhill_Rex(4).jpg"))).size(), QSize(16, 16));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Oakhill_Rex(0).jpg"))));
}

TEST_F(RepairPicturesTest, StopHalfwayKeepsEveryPictureInOneStoreOrTheOther)
{
    QStringList ids;
    for (const char* name : {"A", "B", "C", "D"}) {
        ids << addAnimal(QString(), QLatin1String(name));
        store(ids.last(), 0, QString());
    }
    std::atomic<bool> stop(false);
    // The flag is raised from within the progress callback, on the reading thread itself, so the
    // stop falls at the same point in every run: two of the four animals are done.
    rp::ExportRead read = readStored(stop, [&](int done, int, int slot) {
        if (done == 2 && slot == 8) stop = true;  // after the second animal
    });
    EXPECT_TRUE(read.stopped);
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    EXPECT_EQ(done.written, 2);
    for (const QString& id : ids) {
        const QString name = one(QStringLiteral("SELECT name FROM tree WHERE id = %1").arg(id));
        const bool file = QFileInfo::exists(path(name + QStringLiteral("(0).jpg")));
        const bool stored = !storedBytes(id, 0).isEmpty();
        // Unequal means exactly one is true. A picture in both places fails just as a lost one
        // does.
        EXPECT_NE(file, stored) << name.toStdString() << ": in exactly one store";
    }
}

TEST_F(RepairPicturesTest, ARefusedCommitKeepsTheStoredPicturesAndRemovesTheNewFiles)
{
    const QString id = addAnimal(QString(), QStringLiteral("Rex"));
    store(id, 0, QString());
    // Made after store(), so that only the export's own update of the table meets the refusal.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON pictures BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    rp::ExportRead read = readStored();
    const rp::ExportDone done = rp::finishExport(db.connection(), User(), pictures, read, {}, counting());
    EXPECT_TRUE(done.outcome.failed());
    EXPECT_FALSE(storedBytes(id, 0).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Rex(0).jpg"))));
    // A failed export must not go on to compact the database.
    EXPECT_EQ(compactions, 0);
}

TEST_F(RepairPicturesTest, PictureFilesAreStoredScaledWithTheirCaptionsAndTheFilesStay)
{
    const QString id = addAnimal(QStringLiteral("Oakhill"), QStringLiteral("Rex"));
    writeJpeg(path(QStringLiteral("Oakhill_Rex(0).jpg")), picture(400, 200));
    writeJpeg(path(QStringLiteral("Oakhill_Rex(3)[Hay].jpg")), picture(50, 80));
    // Gives the animal a row before the import, which must then fill slots 0 and 3 of that row and
    // leave slot 5 as it is.
    store(id, 5, QStringLiteral("kept"));
    // The import finds its files through the dictionary, and these were written after SetUp built
    // it.
    pictures = displayGraphics::buildPictureDictionary(folder);

    // 100 is the longest side allowed: 400 by 200 becomes 100 by 50, while 50 by 80 already fits
    // and keeps its size.
    const rp::ImportRead read =
        rp::readPictureFiles(db.path(), TestDatabase::key, pictures, 100, std::atomic<bool>(false));
    const repair::Outcome outcome = rp::finishImport(db.connection(), User(), read, counting());
    ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(QImage::fromData(storedBytes(id, 0)).size(), QSize(100, 50));
    EXPECT_EQ(QImage::fromData(storedBytes(id, 3)).size(), QSize(50, 80)) << "a smaller picture is not enlarged";
    EXPECT_EQ(storedCaption(id, 0), QString());
    EXPECT_EQ(storedCaption(id, 3), QStringLiteral("Hay"));
    EXPECT_EQ(storedCaption(id, 5), QStringLiteral("kept"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Oakhill_Rex(0).jpg"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Oakhill_Rex(3)[Hay].jpg"))));
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM pictures")), QStringLiteral("1")) << "one row per animal";
    EXPECT_EQ(compactions, 1);
}

TEST_F(RepairPicturesTest, DeletingKeepsTheMinusOneRowAndCompactsOnce)
{
    const QString id = addAnimal(QString(), QStringLiteral("Rex"));
    store(id, 0, QString());
    db.exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES ('-1'), (NULL)"));
    const repair::Outcome outcome = rp::deleteStoredPictures(db.connection(), User(), counting());
    ASSERT_FALSE(outcome.failed());
    // Rex's row and the one without an id are counted; the '-1' row is not.
    EXPECT_EQ(outcome.changed, 2);
    // group_concat passes over NULL, so it is the count of 2 above that shows the row without an
    // id is gone.
    EXPECT_EQ(one(QStringLiteral("SELECT group_concat(nameId) FROM pictures")), QStringLiteral("-1"));
    EXPECT_EQ(compactions, 1);
}

// One folder before and after the pass. The files in after may be listed in any order, as the test
// sorts both sides.
struct PrefixCase {
    const char* what;
    std::vector<std::pair<QString, QString>> animals;  // prefix, name, in the order read
    QStringList files;
    QStringList after;
    // Files left unrenamed because the name with the prefix was already taken.
    int clashes;
};

class PrefixPictureNames : public RepairPicturesTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(PrefixPictureNames, FilesOfTheAnimalsNameTakeItsPrefixOnceAndNeverReplaceAFile)
{
    const PrefixCase& c = GetParam();
    for (const auto& [prefix, name] : c.animals) addAnimal(prefix, name);
    // Each file holds its own first name as content, so after a rename the content still tells
    // which file it was.
    for (const QString& file : c.files) testfiles::writeFile(path(file), file.toUtf8());
    pictures = displayGraphics::buildPictureDictionary(folder);

    const rp::PrefixRead read =
        rp::prefixPictureFiles(db.path(), TestDatabase::key, folder, std::atomic<bool>(false));
    rp::finishPrefixes(pictures, read);
    QStringList after = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList expected = c.after;
    expected.sort();
    after.sort();
    EXPECT_EQ(after, expected);
    EXPECT_EQ(read.clashes, c.clashes);
    // Compares the content under the new name with the old name, which would fail if two files had
    // been swapped or one overwritten.
    for (const rp::Rename& rename : read.renamed)
        EXPECT_EQ(testfiles::readFile(rename.to), QFileInfo(rename.from).fileName().toUtf8()) << "the same file";
    // Running it again changes nothing.
    EXPECT_TRUE(rp::prefixPictureFiles(db.path(), TestDatabase::key, folder, std::atomic<bool>(false)).renamed.empty());
}

// Names match whole and without regard to case: "bella(2).jpg" becomes "Kel_bella(2).jpg" with its
// own letters kept, while Bell leaves "Bella(1).jpg" to Bella. A leading underscore or a prefix
// already there leaves the file alone. Where two animals share a name, the first one read gives
// the prefix, so "Bella(1).jpg" goes to Kel and not to Oak.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixPictureNames,
    ::testing::Values(
        PrefixCase{"Kel and Bella",
                   {{QStringLiteral("Kel"), QStringLiteral("Bella")}},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("bella(2).jpg"), QStringLiteral("_Bella(3).jpg"),
                    QStringLiteral("Kel_Bella(4).jpg")},
                   {QStringLiteral("Kel_Bella(1).jpg"), QStringLiteral("Kel_bella(2).jpg"),
                    QStringLiteral("_Bella(3).jpg"), QStringLiteral("Kel_Bella(4).jpg")},
                   0},
        PrefixCase{"Bell does not take Bella's files",
                   {{QStringLiteral("Bb"), QStringLiteral("Bell")}, {QStringLiteral("Kel"), QStringLiteral("Bella")}},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("Bell(0).jpg")},
                   {QStringLiteral("Kel_Bella(1).jpg"), QStringLiteral("Bb_Bell(0).jpg")},
                   0},
        PrefixCase{"no prefix, and an animal without a name",
                   {{QString(), QStringLiteral("Bella")}, {QStringLiteral("Kel"), QString()}},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("Other(2).jpg")},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("Other(2).jpg")},
                   0},
        PrefixCase{"a clash keeps both files",
                   {{QStringLiteral("Kel"), QStringLiteral("Bella")}},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("Kel_Bella(1).jpg")},
                   {QStringLiteral("Bella(1).jpg"), QStringLiteral("Kel_Bella(1).jpg")},
                   1},
        PrefixCase{"the first of two animals of one name",
                   {{QStringLiteral("Kel"), QStringLiteral("Bella")}, {QStringLiteral("Oak"), QStringLiteral("bella")}},
                   {QStringLiteral("Bella(1).jpg")},
                   {QStringLiteral("Kel_Bella(1).jpg")},
                   0}),
    caseNames::ByField<&PrefixCase::what>{});

// One animal is in the database, yet the count stays 0: the empty folder is noticed before any
// animal is read.
TEST_F(RepairPicturesTest, AnEmptyPicturesFolderIsToldAndNothingIsRead)
{
    addAnimal(QStringLiteral("Kel"), QStringLiteral("Bella"));
    const rp::PrefixRead read = rp::prefixPictureFiles(db.path(), TestDatabase::key, folder, std::atomic<bool>(false));
    EXPECT_TRUE(read.emptyFolder);
    EXPECT_EQ(read.animals, 0);
}

} // namespace
