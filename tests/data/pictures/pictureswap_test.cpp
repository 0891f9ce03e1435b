/*
 * Checks the exchange of two pictures of one animal: between two files, between two pictures
 * stored in the database, and between a file and a stored picture, as well as the repairs that
 * carry a picture from one store to the other. The fixture's start() lays the files, builds the
 * dictionary and loads the animal in that order; stored pictures are added after it and the swap
 * is then called. Results are read from the folder, the pictures table and the animal's own
 * fields, which must agree. Refused or failed swaps must leave both sides as they were.
 */
#include "data/pictures/pictureswap.h"

#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/errorlog.h"
#include "data/pictures/picturefiles.h"
#include "data/repair/repair.h"
#include "data/repair/repairpictures.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"

#include "support/basevarguard.h"
#include "support/picturefolder.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Files = QMap<QString, QByteArray>;  // file name -> content
using pictureSwap::Outcome;

class PictureSwapTest : public PictureFolderTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the lines below use its folders and its database.
        PictureFolderTest::SetUp();
        baseVar().VelmoranFolder = dataFolder.path();  // the error log's folder
        // This limits the longest side of a picture that goes into the database: a 1200x900 file
        // is later stored as 320x240.
        settings.pictureQuality = QStringLiteral("320");
        pictures = displayGraphics::buildPictureDictionary(folder);
        bella = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Bella"));
    }

    // The animal is loaded last because it finds its picture files through the dictionary, which
    // in turn needs the files on disk. Files already in the folder stay, so a test that loops over
    // cases has to empty it before calling this again.
    void start(const Files& files, const QString& id)
    {
        for (auto it = files.begin(); it != files.end(); ++it) testfiles::writeFile(path(it.key()), it.value());
        pictures = displayGraphics::buildPictureDictionary(folder);
        animal = std::make_shared<Animal>();
        animal->setAnimal(db.connection(), settings, id, true, pictures.get());
    }
    // The herd's parts a swap works on.
    pictureSwap::Store store() { return {db.connection(), settings, folder, pictures}; }
    // The map is ordered by name, so its keys can be compared with a sorted list. Hidden files are
    // included and would reveal a temporary file left by a swap; folders are not.
    Files files() const
    {
        Files found;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            found.insert(name, testfiles::readFile(path(name)));
        return found;
    }
    // Takes the paths the swap left in the animal, then refreshes the animal from a dictionary
    // read anew and compares slot by slot. The first round must come before the refresh, which
    // overwrites those paths.
    void expectDictionaryAsRebuilt()
    {
        QStringList incremental;
        for (int slot = 0; slot < Animal::slotCount; ++slot) incremental << animal->picturePath(slot);
        pictures = displayGraphics::buildPictureDictionary(folder);
        animal->refreshPictures(db.connection(), pictures.get());
        QStringList rebuilt;
        for (int slot = 0; slot < Animal::slotCount; ++slot) rebuilt << animal->picturePath(slot);
        EXPECT_EQ(incremental, rebuilt);
    }
    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    static QByteArray jpeg(int width, int height) { return displayGraphics::jpegBytes(picture(width, height), 90); }
    // Writes to Bella's row, whichever animal start() loaded. The fatal check ends this helper but
    // not the calling test.
    void store(int slot, const QImage& image, const QString& caption)
    {
        ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), bella, image, slot, caption));
    }
    // An absent row and an empty slot both give empty bytes, so a test cannot tell them apart
    // here.
    QByteArray storedBytes(int slot)
    {
        // A column name cannot be bound as a parameter, so the slot number is put into the text;
        // the id is bound, with indexes counting from 1.
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic%1 FROM pictures WHERE nameId = ?").arg(slot));
        s.bind(1, bella);
        return s.step() == db::Statement::Step::Row && !s.isNull(0) ? s.blob(0) : QByteArray();
    }
    QString storedCaption(int slot)
    {
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic%1caption FROM pictures WHERE nameId = ?").arg(slot));
        s.bind(1, bella);
        // "none" marks a missing row, which an empty string would confuse with an empty caption.
        return s.step() == db::Statement::Step::Row ? s.text(0) : QStringLiteral("none");
    }

    BaseVarGuard baseGuard;
    User settings;  // the herd's settings the swaps and loads are handed
    displayGraphics::DictionaryHolder pictures;
    QString bella;
    std::shared_ptr<Animal> animal;  // the animal whose pictures are swapped
};

TEST(PictureSlotText, OnlyTheSlotMarkerBeforeCaptionAndExtensionChanges)
{
    // Of several bracketed numbers, the one right before the caption or the extension is the slot:
    // "Copy(1)(3).jpg" becomes "Copy(1)(5).jpg". A number in the animal's name or inside the
    // caption stays, and a name without a slot gives an empty result.
    const std::vector<std::pair<QString, QString>> cases{
        {"Oakfield_Bella(2)[Show].jpg", "Oakfield_Bella(5)[Show].jpg"},
        {"Bella (2)(0)[].jpg", "Bella (2)(5)[].jpg"},
        {"Copy(1)(3).jpg", "Copy(1)(5).jpg"},
        {"Bella(3)[in (2)].jpg", "Bella(5)[in (2)].jpg"},
        {"Bella.jpg", ""},
    };
    for (const auto& [name, moved] : cases) EXPECT_EQ(pictureSwap::withSlot(name, 5), moved) << name.toStdString();
}

TEST_F(PictureSwapTest, PictureFilesExchangeSlotsAndKeepTheirCaptions)
{
    struct Case {
        QString name;
        Files before;
        int x, y;
        Files after;
        bool swapped;
    };
    // The caption travels with its picture: "two" takes [Show] along to slot 5. With equal
    // captions each file's new name is the other's present one, so a single rename in place would
    // collide. The empty slot is given first to show that the order of the two does not matter.
    // Equal slots, two empty slots and slot 9, past the last slot 8, change nothing and return
    // false.
    const std::vector<Case> cases{
        {"slots 2 and 5",
         {{"Oakfield_Bella(2)[Show].jpg", "two"}, {"Oakfield_Bella(5)[].jpg", "five"}}, 2, 5,
         {{"Oakfield_Bella(2)[].jpg", "five"}, {"Oakfield_Bella(5)[Show].jpg", "two"}}, true},
        {"same captions",
         {{"Oakfield_Bella(0)[].jpg", "zero"}, {"Oakfield_Bella(1)[].jpg", "one"}}, 0, 1,
         {{"Oakfield_Bella(0)[].jpg", "one"}, {"Oakfield_Bella(1)[].jpg", "zero"}}, true},
        {"into an empty slot",
         {{"Oakfield_Bella(4)[A].jpg", "four"}}, 7, 4, {{"Oakfield_Bella(7)[A].jpg", "four"}}, true},
        {"the same slot twice",
         {{"Oakfield_Bella(3)[].jpg", "three"}}, 3, 3, {{"Oakfield_Bella(3)[].jpg", "three"}}, false},
        {"two empty slots", {}, 1, 2, {}, false},
        {"a slot beyond 8",
         {{"Oakfield_Bella(3)[].jpg", "three"}}, 3, 9, {{"Oakfield_Bella(3)[].jpg", "three"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (const QString& name : files().keys()) QFile::remove(path(name));
        start(c.before, bella);
        EXPECT_EQ(pictureSwap::swapPictureFiles(store(), *animal, c.x, c.y), c.swapped);
        EXPECT_EQ(files(), c.after);
        expectDictionaryAsRebuilt();
    }
    // The cases that return false are quiet as well: having nothing to swap is not reported as an
    // error.
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(PictureSwapTest, SlotTwoAndFiveCarryTheirCaptionsInTheAnimal)
{
    start({{"Oakfield_Bella(2)[Show].jpg", "two"}, {"Oakfield_Bella(5)[].jpg", "five"}}, bella);
    // Rows 2 and 5 are file slots, so this goes the way of two files. The labels in the animal and
    // the shared dictionary must both be up to date on return, without a reload.
    ASSERT_EQ(pictureSwap::swapRows(store(), *animal, 2, 5), Outcome::Swapped);
    EXPECT_EQ(animal->picLabel5, "Show");
    EXPECT_EQ(animal->picLabel2, "");
    EXPECT_EQ(pictures->find("Oakfield_Bella(5)"), path("Oakfield_Bella(5)[Show].jpg"));
}

TEST_F(PictureSwapTest, AStemEndingInABracketSwapsOnlyTheSlotMarkers)
{
    // The name itself ends in a bracketed number. Changing the first such number instead of the
    // last would turn "Bella (2)(0)" into "Bella (1)(0)", a file of another animal.
    const QString id = addAnimal(QString(), QStringLiteral("Bella (2)"));
    start({{"Bella (2)(0)[x].jpg", "zero"}, {"Bella (2)(1)[].jpg", "one"}}, id);
    ASSERT_TRUE(pictureSwap::swapPictureFiles(store(), *animal, 0, 1));
    EXPECT_EQ(files(), Files({{"Bella (2)(0)[].jpg", "one"}, {"Bella (2)(1)[x].jpg", "zero"}}));
}

TEST_F(PictureSwapTest, ALeftoverCopyOrAFileInTheWayStopsTheSwapUntouched)
{
    // In the first case a file ending in "copy" already lies beside slot 5. In the second, slot
    // 2's picture would become Oakfield_Bella(5)[Show].jpg, a name that another file holds. Either
    // way the swap must stop before its first change and show one message.
    const std::vector<Files> cases{
        {{"Oakfield_Bella(2)[Show].jpg", "two"}, {"Oakfield_Bella(5)[].jpg", "five"}, {"Oakfield_Bella(5)[].jpgcopy", "old"}},
        {{"Oakfield_Bella(2)[Show].jpg", "two"}, {"Oakfield_Bella(5)[].jpg", "five"}, {"Oakfield_Bella(5)[Show].jpg", "other"}},
    };
    for (const Files& before : cases) {
        for (const QString& name : files().keys()) QFile::remove(path(name));
        start(before, bella);
        ScriptedMessages local;
        EXPECT_FALSE(pictureSwap::swapPictureFiles(store(), *animal, 2, 5));
        // Names and contents are both compared, so a swap done halfway and a file written over
        // would each be noticed.
        EXPECT_EQ(files(), before);
        EXPECT_EQ(local.texts().size(), 1);
    }
}

TEST_F(PictureSwapTest, StoredPicturesExchangeWithCaptionsAsPng)
{
    start({}, bella);
    store(1, picture(10, 10), "One");
    store(2, picture(20, 20), "");
    // swapRows counts file slots and stored slots in one sequence, with the stored ones from 9 on,
    // so rows 10 and 11 are stored slots 1 and 2. swapStoredPictures, used further down, takes the
    // stored slots themselves.
    ASSERT_EQ(pictureSwap::swapRows(store(), *animal, 10, 11), Outcome::Swapped);
    EXPECT_EQ(QImage::fromData(storedBytes(1)).size(), QSize(20, 20));
    EXPECT_EQ(QImage::fromData(storedBytes(2)).size(), QSize(10, 10));
    EXPECT_EQ(storedCaption(1), "");
    EXPECT_EQ(storedCaption(2), "One");
    // A PNG file begins with the byte 0x89 followed by the letters PNG. The hex escape ends before
    // the P, which is no hex digit.
    EXPECT_TRUE(storedBytes(1).startsWith("\x89PNG"));
    EXPECT_TRUE(storedBytes(2).startsWith("\x89PNG"));
    // A fatal check, because the next line dereferences it. The animal must hold the exchanged
    // picture without being loaded again.
    ASSERT_TRUE(animal->dbPic2);
    EXPECT_EQ(animal->dbPic2->size(), QSize(10, 10));

    // With an empty slot the picture moves and the other slot is empty.
    ASSERT_TRUE(pictureSwap::swapStoredPictures(db.connection(), settings, *animal, 2, 3));
    EXPECT_TRUE(storedBytes(2).isEmpty());
    EXPECT_EQ(QImage::fromData(storedBytes(3)).size(), QSize(10, 10));
    EXPECT_EQ(storedCaption(3), "One");
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(PictureSwapTest, FileFourWithDatabaseSevenExchangesFromEitherSide)
{
    // Row 16 is stored slot 7, as 9 + 7 = 16. The exchange must come out the same whichever side
    // is named first.
    for (const auto& [first, second] : std::vector<std::pair<int, int>>{{4, 16}, {16, 4}}) {
        SCOPED_TRACE(first);
        for (const QString& name : files().keys()) QFile::remove(path(name));
        db.exec(QStringLiteral("DELETE FROM pictures"));
        // The file in slot 1 and the stored picture in slot 1 are bystanders: both stores use the
        // same slot numbers, and a mix-up of rows and slots would disturb them.
        start({{"Oakfield_Bella(4)[Field].jpg", jpeg(1200, 900)}, {"Oakfield_Bella(1)[].jpg", jpeg(5, 5)}}, bella);
        store(7, picture(30, 20), "1/2 year");
        store(1, picture(8, 8), "kept");
        ASSERT_EQ(pictureSwap::swapRows(store(), *animal, first, second), Outcome::Swapped);
        const Files after = files();
        // The stored caption "1/2 year" has to become part of a file name, so its slash turns into
        // a dash; the animal's label is then "1-2 year" too.
        EXPECT_EQ(after.keys(), QStringList({"Oakfield_Bella(1)[].jpg", "Oakfield_Bella(4)[1-2 year].jpg"}));
        QImageReader written(path("Oakfield_Bella(4)[1-2 year].jpg"));
        EXPECT_EQ(written.format(), QByteArray("jpeg"));
        EXPECT_EQ(written.size(), QSize(30, 20));
        // The file's 1200x900 is brought down to the limit of 320: 900 * 320 / 1200 = 240. The
        // stored 30x20 picture, going the other way, keeps its size.
        EXPECT_EQ(QImage::fromData(storedBytes(7)).size(), QSize(320, 240));
        EXPECT_EQ(storedCaption(7), "Field");
        EXPECT_EQ(storedCaption(1), "kept");
        EXPECT_EQ(animal->picLabel4, "1-2 year");
        expectDictionaryAsRebuilt();
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(PictureSwapTest, AFileInTheWayOrAFailedWriteLeavesBothPicturesInPlace)
{
    struct Case {
        QString name;
        QString storedCaption;
        bool overwrite;
        Outcome outcome;
        std::size_t shown;  // the failure's message
    };
    // With the caption "Field" the stored picture would get the very name the file in slot 4
    // already has; without leave to overwrite, the caller is told to ask and no message appears.
    // With "Blocked" a folder has that name, which leave to overwrite does not remove, so the swap
    // fails with one message.
    const std::vector<Case> cases{
        {"a file of that name, not to be replaced", "Field", false, Outcome::AskOverwrite, 0},
        {"a folder where the file must go", "Blocked", true, Outcome::NotSwapped, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (const QString& name : files().keys()) QFile::remove(path(name));
        db.exec(QStringLiteral("DELETE FROM pictures"));
        start({{"Oakfield_Bella(4)[Field].jpg", jpeg(100, 50)}}, bella);
        ASSERT_TRUE(QDir().mkpath(path("Oakfield_Bella(4)[Blocked].jpg")));
        store(7, picture(30, 20), c.storedCaption);
        const Files before = files();
        // Taken before the swap, so that the stored picture can be compared byte for byte: storing
        // it again in another form would fail the test even if it looked the same.
        const QByteArray storedBefore = storedBytes(7);
        ScriptedMessages local;
        EXPECT_EQ(pictureSwap::swapRows(store(), *animal, 4, 16, {.overwrite = c.overwrite}), c.outcome);
        EXPECT_EQ(files(), before);
        EXPECT_EQ(storedBytes(7), storedBefore);
        EXPECT_EQ(storedCaption(7), c.storedCaption);
        EXPECT_EQ(local.shown().size(), c.shown);
        // The clearing at the top of the loop goes by files(), which lists no folders, so the
        // folder is removed here.
        QDir(path("Oakfield_Bella(4)[Blocked].jpg")).removeRecursively();
    }
}

TEST_F(PictureSwapTest, AnEmptySideGivesNothingAway)
{
    start({}, bella);
    store(7, picture(30, 20), "");
    // The order of the rows counts when one side is empty: with the empty file slot first nothing
    // happens, while with the stored picture first it is written to a file.
    EXPECT_EQ(pictureSwap::swapRows(store(), *animal, 4, 16), Outcome::NotSwapped);
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(pictureSwap::swapRows(store(), *animal, 16, 4), Outcome::Swapped);
    EXPECT_EQ(files().keys(), QStringList({"Oakfield_Bella(4).jpg"}));
    // The stored picture is still there after the swap, because the empty file slot had nothing to
    // put in its place. The picture is now in both stores.
    EXPECT_EQ(QImage::fromData(storedBytes(7)).size(), QSize(30, 20));
}

TEST_F(PictureSwapTest, RepairMovesAPictureToTheOtherStore)
{
    start({{"Oakfield_Bella(2)[Garden].jpg", jpeg(640, 480)}}, bella);
    // The file stays in the folder after its picture is stored, scaled from 640x480 to 320x240.
    // The move the other way, further down, empties the stored slot.
    ASSERT_TRUE(repair::MovePicToBlob(store(), animal, 2, -1, false));
    EXPECT_EQ(QImage::fromData(storedBytes(2)).size(), QSize(320, 240));
    EXPECT_EQ(storedCaption(2), "Garden");
    EXPECT_TRUE(files().contains("Oakfield_Bella(2)[Garden].jpg"));

    store(3, picture(40, 30), "Hay");
    ASSERT_TRUE(repair::MoveBlobPicToFile(store(), animal, 3, -1, false, {}));
    EXPECT_TRUE(storedBytes(3).isEmpty());
    EXPECT_EQ(QImageReader(path("Oakfield_Bella(3)[Hay].jpg")).size(), QSize(40, 30));
    EXPECT_EQ(QFileInfo(animal->picture3).fileName(), "Oakfield_Bella(3)[Hay].jpg");
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// A stored picture that becomes a file, by the repair of one animal, by the
// repair's copy of every stored picture or by a swap, is named by the one
// rule for names made of a text: no control character or line break in the
// name or the caption, a name too long cut to fit and one that would be
// hidden or lead out of the folder coded. The file lies in the picture
// folder, the animal finds it again, and its stored slot says so: cleared by
// the repairs, holding the file slot's picture after the swap.
TEST_F(PictureSwapTest, AStoredPictureBecomesAFileNamedByTheRuleForNames)
{
    enum class Road { Repair, CopyEvery, Swap };
    // Characters that would hide the file or lead out of the folder are coded by number, 46 for
    // the dot and 47 for the slash, so "../x" becomes "-chr46--chr46--chr47-x". Control characters
    // are dropped, which gives the first row the same file name as the ordinary one.
    const struct {
        const char* what;
        QString prefix;
        QString name;
        QString file;  // empty: checked by its form below
    } names[] = {
        {"control characters", QStringLiteral("Oakfield"), QStringLiteral("Bel\nla\x01"), QStringLiteral("Oakfield_Bella(3)[Hay].jpg")},
        {"ordinary", QStringLiteral("Oakfield"), QStringLiteral("Bella"), QStringLiteral("Oakfield_Bella(3)[Hay].jpg")},
        {"a name too long", QStringLiteral("Oakfield"), QString(300, QLatin1Char('x')), QString()},
        {"a hidden name", QString(), QStringLiteral(".hidden"), QStringLiteral("-chr46-hidden(3)[Hay].jpg")},
        {"a name leading out", QString(), QStringLiteral("../x"), QStringLiteral("-chr46--chr46--chr47-x(3)[Hay].jpg")},
    };
    for (const Road road : {Road::Repair, Road::CopyEvery, Road::Swap}) {
        for (const auto& n : names) {
            SCOPED_TRACE(std::string(n.what) + (road == Road::Repair ? ", the repair" : road == Road::Swap ? ", a swap" : ", the copy of every picture"));
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(path(name));
            // The copy of stored pictures works on the whole table, so a row left from an earlier
            // pass would add a second file and spoil the count of one.
            db.exec(QStringLiteral("DELETE FROM pictures"));
            const QString id = addAnimal(n.prefix, n.name);
            // The fixture's store() writes to Bella's row, so the photo is stored directly under
            // the new animal's id. The line break in the caption must vanish as well, leaving
            // "Hay".
            ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), db.herd().user(), id, picture(40, 30), 3,
                                                    QStringLiteral("Ha\ny")));
            start({}, id);
            ScriptedMessages local;
            bool moved = false;
            if (road == Road::Repair) {
                moved = repair::MoveBlobPicToFile(store(), animal, 3, -1, false, {});
            } else if (road == Road::Swap) {
                // The offset of 9 makes this row 12, stored slot 3. It comes first because file
                // slot 3 is empty and a swap that begins with the empty side does nothing.
                moved = pictureSwap::swapRows(store(), *animal, pictureSwap::storedRowOffset + 3, 3) == Outcome::Swapped;
            } else {
                // This road has two steps: the first reads the stored pictures and the second
                // takes what was read, writes the files and updates the database and the
                // dictionary.
                repair::pictures::ExportRead read =
                    repair::pictures::readStoredPictures(db.path(), TestDatabase::key, folder, std::atomic<bool>(false));
                // The text after << is evaluated just when the check fails, so front() is not
                // called on an empty list.
                EXPECT_TRUE(read.refused.empty()) << read.refused.front().reason.toStdString();
                const repair::pictures::ExportDone done =
                    repair::pictures::finishExport(db.connection(), db.herd().user(), pictures, read, {});
                moved = !done.outcome.failed() && done.written == 1;
            }
            EXPECT_TRUE(moved);
            EXPECT_TRUE(local.texts().isEmpty()) << local.texts().join(QLatin1Char('\n')).toStdString();
            const QStringList written = files().keys();
            ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(' ')).toStdString();
            if (n.file.isEmpty()) {
                EXPECT_TRUE(written.front().startsWith(QStringLiteral("Oakfield_xxxxxxxx"))) << written.front().toStdString();
                EXPECT_TRUE(written.front().endsWith(QStringLiteral("(3)[Hay].jpg"))) << written.front().toStdString();
                // Common file systems limit a name to 255 bytes, not characters, so the length is
                // measured in UTF-8.
                EXPECT_LE(written.front().toUtf8().size(), 255);
            } else {
                EXPECT_EQ(written.front(), n.file);
            }
            EXPECT_EQ(QImageReader(path(written.front())).size(), QSize(40, 30));
            // The first lookup uses the dictionary that the move kept up, the second one read from
            // the folder; the file must be found both ways.
            animal->refreshPictures(db.connection(), pictures.get());
            EXPECT_EQ(QFileInfo(animal->picture3).fileName(), written.front()) << "found again";
            const auto rebuilt = displayGraphics::buildPictureDictionary(folder);
            EXPECT_EQ(QFileInfo(displayGraphics::getPictureFileName(db.connection(), rebuilt.get(), id, QStringLiteral("(3)"))).fileName(),
                      written.front()) << "found again after the dictionary is read anew";
            db::Statement slot = db.connection().prepare(QStringLiteral("SELECT pic3 IS NULL FROM pictures WHERE nameId = ?"));
            ASSERT_TRUE(slot.bind(1, id));
            // A missing row counts as cleared too. On the swap road the file slot was empty and
            // gave nothing back, so the stored slot is still filled.
            const bool cleared = slot.step() != db::Statement::Step::Row || slot.integer(0) == 1;
            EXPECT_EQ(cleared, road != Road::Swap) << "the stored slot says where the picture is";
        }
    }
}

// Two names too long that agree as far as the cut name files of their own.
TEST(PictureFileNames, LongNamesAgreeingAsFarAsTheCutNameFilesOfTheirOwn)
{
    // The two names differ in their 301st character, which cannot fit into 255 bytes. The kept
    // beginning is the same, so the shortened names must differ by something drawn from the whole
    // name.
    const QString common(300, QLatin1Char('x'));
    const QString first = displayGraphics::storedPictureFileName(QStringLiteral("Oak"), common + QLatin1Char('a'), 0, QString());
    const QString second = displayGraphics::storedPictureFileName(QStringLiteral("Oak"), common + QLatin1Char('b'), 0, QString());
    EXPECT_NE(first, second);
    EXPECT_LE(first.toUtf8().size(), 255);
    // A caption longer than the room the cut base leaves is cut, the base and slot kept.
    const QString captioned = displayGraphics::storedPictureFileName(QStringLiteral("Oak"), common, 2, QString(300, QLatin1Char('c')));
    EXPECT_LE(captioned.toUtf8().size(), 255);
    // The base must be the same one that is made without a caption, since files are looked up by
    // base and slot. A long caption may therefore cost caption letters but not letters of the
    // base.
    EXPECT_TRUE(captioned.startsWith(displayGraphics::pictureFileBase(QStringLiteral("Oak"), common) + QStringLiteral("(2)[ccc")));
    EXPECT_TRUE(captioned.endsWith(QStringLiteral("c].jpg")));
}

// Marks a file or folder unchangeable (even for root, whom permissions do not
// bind); false where the system does not allow it.
bool setImmutable(const QString& path, bool on)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    // The wait comes first because the exit values mean nothing until the process has ended. It
    // also gives false when chattr cannot be started or takes longer than ten seconds.
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

TEST_F(PictureSwapTest, ALeftoverTheSystemKeepsIsNamedInTheErrorLog)
{
    const QString locked = QDir(folder).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString leftover = QDir(locked).filePath(QStringLiteral(".swap-1.tmp"));
    // The file has to be written before the folder is locked, since an unchangeable folder takes
    // no new entries. Locking the folder rather than the file is enough, because deleting a file
    // changes the folder's list.
    testfiles::writeFile(leftover, "new picture");
    // Unlocks the folder however the test is left, by a failed ASSERT, a skip or its normal end.
    // It is a local object, so it runs before the fixture's temporary folder is deleted, which the
    // lock would prevent.
    struct Release {
        QString path;
        ~Release() { setImmutable(path, false); }
    } release{locked};
    if (!setImmutable(locked, true)) GTEST_SKIP() << "folders cannot be made unchangeable here";

    EXPECT_FALSE(pictureSwap::removeLeftover(leftover));
    EXPECT_TRUE(QFileInfo::exists(leftover));
    // The log line must name the full path, so that the remaining file can be found and removed by
    // hand.
    EXPECT_TRUE(testfiles::readFile(Error::logFilePath()).contains(
        ("Picture swap: Could not delete the picture file " + leftover).toUtf8()));
    // The failure goes to the log alone and shows no message.
    EXPECT_TRUE(msgs.texts().isEmpty());

    // Unlocked here already, so that the same call can now succeed. The guard repeats this at the
    // end, which changes nothing.
    ASSERT_TRUE(setImmutable(locked, false));
    EXPECT_TRUE(pictureSwap::removeLeftover(leftover));
    EXPECT_TRUE(pictureSwap::removeLeftover(leftover)) << "a file already gone is no leftover";
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

} // namespace
