/*
 * Checks how pictures are scaled, how their file names are built, read back and changed, and how
 * the dictionary that leads from a slot key such as Bella(3) to a file keeps up with its folder.
 * The fixture gives a test a temporary folder and a database; the test lays files there, calls a
 * function with the dictionary holder and compares the folder afterwards. Files laid by the
 * fixture contain their own first name, which shows where a file went after renames. Lookups in
 * the kept dictionary are compared with those in one read anew from the folder.
 */
#include "data/pictures/picturefiles.h"

#include "base/basevar.h"
#include "data/animals/animal.h"
#include "data/certificate/certificatepictures.h"
#include "data/pictures/animalpictures.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/user.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

namespace {

// For a rename that finds no file in the way: being asked fails the test.
bool neverAsked(const QString& existing)
{
    // ADD_FAILURE records the failure without leaving the function, so an answer is still needed;
    // false is the one that leaves the existing file alone.
    ADD_FAILURE() << "asked about " << existing.toStdString();
    return false;
}

// A data folder of the test's own holding an empty Pictures folder, and a
// test database.
class PictureFilesTest : public ::testing::Test {
protected:
    // The order matters: the folder has to exist before a dictionary is built from it. A fatal
    // failure here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(dataFolder.isValid());
        baseVar().VelmoranFolder = dataFolder.path();  // the error log lies here
        folder = QDir(dataFolder.path()).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(folder));
        pictures = displayGraphics::buildPictureDictionary(folder);
    }

    QString path(const QString& fileName) const { return QDir(folder).filePath(fileName); }
    // Returns the new row's id as text, the form renamePictures takes. It is read from the
    // connection's last insert, so no other insert may come between the two lines.
    QString addAnimal(const QString& prefix, const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name});
        return QString::number(db.connection().lastInsertId());
    }

    // Sorted by name with hidden files included, so a temporary file left under a dotted name
    // shows up as an extra entry. Folders are not listed, which lets a test put one in a file's
    // way without counting it.
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Each file gets its own name as content, so after a rename the bytes still tell where it came
    // from. The dictionary is then built anew, which makes this the starting state a test works
    // from.
    void addFiles(const QStringList& names)
    {
        for (const QString& name : names) testfiles::writeFile(path(name), name.toUtf8());
        pictures = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(dataFolder.path()));
    }
    // What a lookup finds under each of the keys, now and after a rebuild.
    void expectSameAsRebuild(const QStringList& keys)
    {
        // The kept dictionary must be asked first, because the next step replaces it with the
        // rebuilt one. Later steps of a test therefore start from a fresh dictionary and do not
        // inherit an earlier difference. File names are compared, not their folders.
        QStringList incremental;
        for (const QString& key : keys) incremental << QFileInfo(pictures->find(key)).fileName();
        pictures = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(dataFolder.path()));
        QStringList rebuilt;
        for (const QString& key : keys) rebuilt << QFileInfo(pictures->find(key)).fileName();
        EXPECT_EQ(incremental, rebuilt);
    }
    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        image.fill(Qt::darkGreen);
        return image;
    }

    // Members are destroyed in reverse order, so the guard, declared first, goes last, after the
    // temporary folder is gone.
    BaseVarGuard guard;
    QTemporaryDir dataFolder;
    QString folder;
    TestDatabase db;
    ScriptedMessages msgs;
    // The picture folder's dictionary the functions under test are handed.
    std::shared_ptr<const displayGraphics::PictureDictionary> pictures;
};

// The longer side becomes the limit and the shorter one is cut down to a whole number, not
// rounded: 500x700 at 320 gives 500 * 320 / 700 = 228.57, so 228. A picture already within the
// limit, such as 640x480 at 800, keeps its size.
TEST(PictureScaling, LongestSideAtMostTheLimitNeverEnlarged)
{
    struct Case {
        QSize source;
        int limit;
        QSize scaled;
    };
    const std::vector<Case> cases{
        {{1600, 1200}, 800, {800, 600}}, {{1200, 1600}, 800, {600, 800}}, {{1000, 333}, 800, {800, 266}},
        {{333, 1000}, 800, {266, 800}},  {{801, 800}, 800, {800, 799}},   {{800, 800}, 800, {800, 800}},
        {{640, 480}, 800, {640, 480}},   {{900, 600}, 320, {320, 213}},   {{500, 700}, 320, {228, 320}},
        {{1200, 900}, 320, {320, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 to %3").arg(c.source.width()).arg(c.source.height()).arg(c.limit).toStdString());
        EXPECT_EQ(displayGraphics::scaledSize(c.source, c.limit), c.scaled);
    }
}

// A file's key is its base and slot; its caption is the part after the slot.
TEST(PictureSearchNames, FileNamesGiveTheirSlotKeyAndCaption)
{
    // The rows cover what could mislead the parser. Square brackets before the slot belong to the
    // animal's name, so "Oak_Star [1](1).jpg" has no caption. A blank between slot and caption is
    // skipped, ".jpg" inside a caption does not end it, inner brackets stay part of it, and a
    // backtick in the file name reads as an apostrophe.
    const struct {
        const char* fileName;
        const char* key;
        const char* caption;
    } cases[] = {
        {"Oak_Bella(2)[at six weeks].jpg", "Oak_Bella(2)", "at six weeks"},
        {"_Bella(0)[].jpg", "_Bella(0)", ""},
        {"Bella(3)[x].JPG", "Bella(3)", "x"},
        {"Bella(1)[a.jpg b].jpg", "Bella(1)", "a.jpg b"},
        {"Bella(0) [at home].jpg", "Bella(0)", "at home"},
        {"Oakfield_Bella(3).jpg", "Oakfield_Bella(3)", ""},
        {"Oak_Star [1](1).jpg", "Oak_Star [1](1)", ""},
        {"Oak_Star [1](1)[at home].jpg", "Oak_Star [1](1)", "at home"},
        {"Bella(2)[a [b] c].jpg", "Bella(2)", "a [b] c"},
        {"Bella(3)[O`Hara].jpg", "Bella(3)", "O'Hara"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString fileName = QString::fromUtf8(c.fileName);
        // The key is taken from a full path, so the folder part has to be dropped; the caption is
        // taken from the bare name.
        EXPECT_EQ(displayGraphics::getDictionarySearchName(QStringLiteral("/some/folder/") + fileName), QString::fromUtf8(c.key));
        EXPECT_EQ(displayGraphics::pictureCaption(fileName), QString::fromUtf8(c.caption));
    }
    EXPECT_EQ(displayGraphics::pictureCaption(QStringLiteral("notes [x].txt")), QStringLiteral("x")) << "another name: its first brackets";
}

// A click codes the slash by its character number, so "1/2 year" becomes "1-chr47-2 year", and
// keeps empty brackets for an empty caption. A drop puts a plain dash and leaves the brackets out.
// In both, an empty prefix also drops the underscore.
TEST(PictureFileNames, ClickAndDropCleanCaptionsTheirOwnWay)
{
    struct Case {
        QString prefix, caption, click, drop;
    };
    const std::vector<Case> cases{
        {"Oakfield", "Summer show", "Oakfield_Bella(3)[Summer show].jpg", "Oakfield_Bella(3)[Summer show].jpg"},
        {"Oakfield", "1/2 year", "Oakfield_Bella(3)[1-chr47-2 year].jpg", "Oakfield_Bella(3)[1-2 year].jpg"},
        {"Oakfield", "", "Oakfield_Bella(3)[].jpg", "Oakfield_Bella(3).jpg"},
        {"", "", "Bella(3)[].jpg", "Bella(3).jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.prefix + "/" + c.caption).toStdString());
        EXPECT_EQ(displayGraphics::clickFileName(c.prefix, QStringLiteral("Bella"), 3, c.caption), c.click);
        EXPECT_EQ(displayGraphics::dropFileName(c.prefix, QStringLiteral("Bella"), 3, c.caption), c.drop);
    }
}

TEST_F(PictureFilesTest, CreatePictureScalesAFileAndRefusesWhatIsNoPicture)
{
    // The two refusals differ: notes.txt exists but holds no image data, while missing.jpg does
    // not exist. Neither gives a picture.
    ASSERT_TRUE(picture(1600, 1200).save(path("big.png")));
    testfiles::writeFile(path("notes.txt"), "no picture");
    const std::optional<QImage> scaled = displayGraphics::createPicture(path("big.png"), 800);
    // This has to be a fatal check, since the next line dereferences the optional.
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->size(), QSize(800, 600));
    EXPECT_FALSE(displayGraphics::createPicture(path("notes.txt"), 800));
    EXPECT_FALSE(displayGraphics::createPicture(path("missing.jpg"), 800));
    EXPECT_TRUE(displayGraphics::openPicture(path("notes.txt")).isNull());
}

TEST_F(PictureFilesTest, AWrittenPictureIsAJpegInPlaceOfTheSlotsFormerFile)
{
    // The file in slot 4 is a neighbour that the write to slot 3 must leave alone.
    addFiles({"Oakfield_Bella(3)[Old].jpg", "Oakfield_Bella(4)[].jpg"});
    const QString former = path("Oakfield_Bella(3)[Old].jpg");
    const QImage scaled = displayGraphics::scaledPicture(picture(1600, 1200), displayGraphics::filePictureLimit);
    // The new caption gives a new file name, so writing alone would leave two files for slot 3.
    // Handing over the former path lets the write remove the old one, and the dictionary must then
    // lead to the new name.
    const auto written = displayGraphics::writePictureFile(
        folder, pictures, scaled, displayGraphics::clickFileName("Oakfield", "Bella", 3, "Summer show"), former);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(files(), QStringList({"Oakfield_Bella(3)[Summer show].jpg", "Oakfield_Bella(4)[].jpg"}));
    QImageReader reader(written.path);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(800, 600));
    EXPECT_EQ(QFileInfo(pictures->find("Oakfield_Bella(3)")).fileName(), "Oakfield_Bella(3)[Summer show].jpg");
    expectSameAsRebuild({"Oakfield_Bella(3)", "Oakfield_Bella(4)"});
}

TEST_F(PictureFilesTest, AFailedWriteKeepsTheFormerFile)
{
    addFiles({"Bella(3)[Old].jpg"});
    const QString former = path("Bella(3)[Old].jpg");
    // A folder in the new file's place makes the final rename fail.
    ASSERT_TRUE(QDir().mkpath(path("Bella(3)[New].jpg")));
    const auto written = displayGraphics::writePictureFile(folder, pictures, picture(10, 10), "Bella(3)[New].jpg", former);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.isEmpty());
    // The blocking folder is not in this list, but a hidden temporary file left by the failed
    // write would be. The old file alone means that the write cleaned up after itself and had not
    // yet touched the former picture.
    EXPECT_EQ(files(), QStringList({"Bella(3)[Old].jpg"}));
    EXPECT_EQ(pictures->find("Bella(3)"), former);
}

TEST_F(PictureFilesTest, SingleEntryChangesGiveTheDictionaryOfARebuild)
{
    // The two Bella files differ in letter case and caption, so removing one must leave the lookup
    // with the same answer a fresh reading of the folder gives.
    addFiles({"Bella(0)[].jpg", "bella(0)[old].jpg", "Daisy(1).jpg"});
    // Rose(2) has no file at first, so the comparison also covers a key without a picture.
    const QStringList keys{"Bella(0)", "Daisy(1)", "Rose(2)"};
    expectSameAsRebuild(keys);

    // In each step the folder is changed first and the dictionary is then told of that one change.
    // The comparison that follows reads the folder, so the file must really be gone by then.
    QFile::remove(path("bella(0)[old].jpg"));
    displayGraphics::dictionaryRemove(pictures, path("bella(0)[old].jpg"));
    expectSameAsRebuild(keys);

    testfiles::writeFile(path("Rose(2)[x].jpg"), "x");
    displayGraphics::dictionaryAdd(pictures, path("Rose(2)[x].jpg"));
    expectSameAsRebuild(keys);

    // After this rename two files, Rose(2)[x].jpg and Rose(2).jpg, share one key and Daisy(1) has
    // none. The kept dictionary must choose between the two just as a rebuilt one does.
    ASSERT_TRUE(QFile::rename(path("Daisy(1).jpg"), path("Rose(2).jpg")));
    displayGraphics::dictionaryRename(pictures, path("Daisy(1).jpg"), path("Rose(2).jpg"));
    expectSameAsRebuild(keys);
}

TEST_F(PictureFilesTest, ACaptionChangeRenamesTheFileButNeverOverAnother)
{
    addFiles({"Oakfield_Bella(3)[Summer show].jpg", "Oakfield_Bella(3)[Winter].jpg", "Bella(4).jpg", "Oak_Star [1](1).jpg",
              "Oak_Star [1](0) [Best].jpg"});
    struct Case {
        QString file, caption;
        std::optional<QString> renamed;
    };
    // The files are laid once and the cases build on one another, so their order matters: the
    // second and third start from the name the first one produced. The second asks for "Winter",
    // which another file of slot 3 already holds, so it gets no new name and the file stays put
    // for the third.
    const std::vector<Case> cases{
        {"Oakfield_Bella(3)[Summer show].jpg", "1/2 year", QString("Oakfield_Bella(3)[1-chr47-2 year].jpg")},
        {"Oakfield_Bella(3)[1-chr47-2 year].jpg", "Winter", std::nullopt},
        {"Oakfield_Bella(3)[1-chr47-2 year].jpg", "", QString("Oakfield_Bella(3)[].jpg")},
        {"Bella(4).jpg", "At home", QString("Bella(4)[At home].jpg")},
        // The name's own brackets stay; the caption goes after the slot.
        {"Oak_Star [1](1).jpg", "Rosette", QString("Oak_Star [1](1)[Rosette].jpg")},
        {"Oak_Star [1](0) [Best].jpg", "Second", QString("Oak_Star [1](0) [Second].jpg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const std::optional<QString> renamed = displayGraphics::renameCaption(pictures, path(c.file), c.caption);
        EXPECT_EQ(renamed.has_value(), c.renamed.has_value());
        // Both optionals are tested because the EXPECT above does not stop the test when they
        // disagree.
        if (renamed && c.renamed) {
            EXPECT_EQ(QFileInfo(*renamed).fileName(), *c.renamed);
        }
    }
    EXPECT_EQ(msgs.texts(), QStringList({"Another picture file already has this caption."}));
    // The names are sorted by character code, so [Winter] comes before []: W is 0x57 and ] is
    // 0x5D.
    EXPECT_EQ(files(), QStringList({"Bella(4)[At home].jpg", "Oak_Star [1](0) [Second].jpg", "Oak_Star [1](1)[Rosette].jpg",
                                    "Oakfield_Bella(3)[Winter].jpg", "Oakfield_Bella(3)[].jpg"}));
    // The content is still the file's own name, which proves that the refused rename did not write
    // over it.
    EXPECT_EQ(testfiles::readFile(path("Oakfield_Bella(3)[Winter].jpg")), QByteArray("Oakfield_Bella(3)[Winter].jpg"));
}

TEST_F(PictureFilesTest, RenamingAnAnimalMovesAllNineSlotFiles)
{
    QStringList bella;
    for (int slot = 0; slot < Animal::slotCount; ++slot) bella << QStringLiteral("Oak_Bella(%1)[].jpg").arg(slot);
    // Oak_Rose shares the prefix but is another animal, so its file must keep its name.
    addFiles(bella + QStringList{"Oak_Rose(0)[].jpg"});
    const QString id = addAnimal("Oak", "Bella");
    // Just the id and the new base are passed, so the old base has to come from the animal's row.
    // The row must therefore still hold Oak and Bella when this is called.
    ASSERT_TRUE(displayGraphics::renamePictures(db.connection(), pictures, id, "Oak_Daisy", neverAsked));
    QStringList daisy;
    for (int slot = 0; slot < Animal::slotCount; ++slot) daisy << QStringLiteral("Oak_Daisy(%1)[].jpg").arg(slot);
    EXPECT_EQ(files(), daisy + QStringList{"Oak_Rose(0)[].jpg"});
    // Slot 8 is the last one; its content shows that it received Bella's slot 8 and not another
    // slot's picture.
    EXPECT_EQ(testfiles::readFile(path("Oak_Daisy(8)[].jpg")), QByteArray("Oak_Bella(8)[].jpg"));
    expectSameAsRebuild({"Oak_Bella(0)", "Oak_Daisy(0)", "Oak_Daisy(8)"});
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(PictureFilesTest, RenamingOntoExistingFilesAsksAndKeepsBothOnNo)
{
    addFiles({"Bella(0)[].jpg", "Bella(1)[].jpg", "Daisy(0)[].jpg", "Daisy(1)[].jpg"});
    const QString id = addAnimal("", "Bella");
    // The first answer, no, belongs to slot 0: Bella(0) and Daisy(0) both stay. The second, yes,
    // belongs to slot 1: Bella(1) takes the place of Daisy(1), whose old content is lost.
    std::deque<bool> answers{false, true};
    QStringList asked;
    const auto overwrite = [&](const QString& existing) {
        asked << QFileInfo(existing).fileName();
        // Once the script has run out the answer is no; calling front() on an empty deque would be
        // undefined.
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    };
    // The animal has no prefix, so its new base is written with a leading underscore, yet the
    // files are named "Daisy(0)" without it.
    ASSERT_TRUE(displayGraphics::renamePictures(db.connection(), pictures, id, "_Daisy", overwrite));
    EXPECT_EQ(files(), QStringList({"Bella(0)[].jpg", "Daisy(0)[].jpg", "Daisy(1)[].jpg"}));
    EXPECT_EQ(testfiles::readFile(path("Daisy(0)[].jpg")), QByteArray("Daisy(0)[].jpg"));
    EXPECT_EQ(testfiles::readFile(path("Daisy(1)[].jpg")), QByteArray("Bella(1)[].jpg"));
    EXPECT_EQ(asked, QStringList({"Daisy(0)[].jpg", "Daisy(1)[].jpg"}));
    EXPECT_TRUE(msgs.shown().empty());
}

// A file system that tells letter case apart finds the files under the new
// spelling only: a change of case alone renames them too, asking nothing.
TEST_F(PictureFilesTest, ACaseOnlyRenameGivesTheFilesTheNewSpelling)
{
    addFiles({"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg"});
    const QString id = addAnimal("Oak", "Bella");
    ASSERT_TRUE(displayGraphics::renamePictures(db.connection(), pictures, id, "Oak_bella", neverAsked));
    EXPECT_EQ(files(), QStringList({"Oak_bella(0)[].jpg", "Oak_bella(1)[Show].jpg"}));
    EXPECT_EQ(testfiles::readFile(path("Oak_bella(1)[Show].jpg")), QByteArray("Oak_Bella(1)[Show].jpg"));
    expectSameAsRebuild({"Oak_Bella(0)", "Oak_bella(1)"});
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(PictureFilesTest, RemovingPrefixesKeepsEveryAnimalsFiles)
{
    struct Case {
        QStringList before;
        QStringList after;
        int renamed;
        QStringList messages;
    };
    const QString skipped = "picture files kept their names: a file of the new name exists or the new name would be empty.";
    // The part up to the first underscore goes, so a_b_c.jpg becomes b_c.jpg, and a text file is
    // left out of it. In the last case Oak_Bella would land on the existing Bella file, while Elm_
    // and Oak_ would have no name left, which makes the three skipped files in the message.
    const std::vector<Case> cases{
        {{}, {}, 0, {}},
        {{"Oak_Bella(0)[].jpg", "a_b_c.jpg", "notes_1.txt"}, {"Bella(0)[].jpg", "b_c.jpg", "notes_1.txt"}, 2, {}},
        {{"Oak_Bella(0)[].jpg", "Bella(0)[].jpg", "Elm_.jpg", "Oak_.jpg"},
         {"Bella(0)[].jpg", "Elm_.jpg", "Oak_.jpg", "Oak_Bella(0)[].jpg"}, 0, {"3 " + skipped}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.join(',').toStdString());
        for (const QString& name : files()) QFile::remove(path(name));
        addFiles(c.before);
        // A collector for this case alone, so that the messages of earlier cases do not count.
        ScriptedMessages local;
        EXPECT_EQ(displayGraphics::revertPictureFileNames(folder, pictures), c.renamed);
        EXPECT_EQ(files(), c.after);
        EXPECT_EQ(local.texts(), c.messages);
        expectSameAsRebuild({"Bella(0)", "Oak_Bella(0)", "b_c"});
    }
    EXPECT_EQ(testfiles::readFile(path("Bella(0)[].jpg")), QByteArray("Bella(0)[].jpg"));
}

} // namespace

namespace {

// Animals whose names are near one another, or make an odd file name: each
// of them must find its own photo and no other's.
struct NamedAnimal {
    const char* prefix;
    const char* name;
};
// The names press on the marks that file names are built from: underscores like the one after a
// prefix, "(1)" like a slot, "[x]" like a caption, dots that alone would mean a folder, and pairs
// that differ just in letter case or in the number of blanks.
constexpr NamedAnimal nearNames[] = {
    {"", "Rex"},          {"", "_Rex"},          {"", "__Rex"},        {"", "rex"},
    {"", "Oak_Star [1]"}, {"", "Oak_Star"},      {"", "Oak_Star [2]"}, {"", ".."},
    {"", "."},            {"", "_"},             {"Oak", "Rex"},       {"Oak", "Rex [2]"},
    {"", "Rex(1)"},       {"", "A(1)[x]"},       {"", "A"},            {"", "Two  Blanks"},
    {"", "Two Blanks"},   {"Ch", "O'Hara & Co"}, {"", "Zoë Ünïcode"},  {"Für", "Émile"},
    {"", "Bella (2)"},    {"", "Bella"},
};

// The roads that make an animal's photo a file: a click in the picture
// panel, a drop, a stored photo made a file (the repair and the swap) and
// the certificate's main picture.
struct NamingRoad {
    const char* road;
    // A plain function pointer, so the lambdas in the table cannot capture; each fixes its caption
    // itself.
    QString (*fileName)(const QString& prefix, const QString& name, int slot);
};
// Two captions are awkward on purpose: "1/2 [year]" holds a slash and brackets, and "(2)x" begins
// like a slot marker that must not be taken for the file's own slot.
const NamingRoad namingRoads[] = {
    {"click", [](const QString& p, const QString& n, int slot) { return displayGraphics::clickFileName(p, n, slot, QStringLiteral("at home")); }},
    {"click without caption", [](const QString& p, const QString& n, int slot) { return displayGraphics::clickFileName(p, n, slot, QString()); }},
    {"drop", [](const QString& p, const QString& n, int slot) { return displayGraphics::dropFileName(p, n, slot, QStringLiteral("1/2 [year]")); }},
    {"stored", [](const QString& p, const QString& n, int slot) { return displayGraphics::storedPictureFileName(p, n, slot, QString()); }},
    {"stored with caption", [](const QString& p, const QString& n, int slot) { return displayGraphics::storedPictureFileName(p, n, slot, QStringLiteral("(2)x")); }},
    {"certificate", [](const QString& p, const QString& n, int slot) {
         // The certificate names a picture for slot 0 alone, so slot 1, which the test also
         // writes, goes by the click's name.
         return slot == 0 ? certificatePictures::mainPictureFileName(p, n, QStringLiteral("Best")) : displayGraphics::clickFileName(p, n, slot, QString());
     }},
};

} // namespace

TEST(PictureFileNamesFoundAgain, EveryAnimalFindsItsOwnPhotoAndNoOther)
{
    for (const NamingRoad& road : namingRoads) {
        SCOPED_TRACE(road.road);
        // A new folder for each road, because the same animals are written again and would
        // otherwise meet the files of the road before.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Slot 0 and 1 of each animal: the dictionary of the folder, as the
        // next opening builds it, and the one kept up write by write.
        std::map<std::pair<size_t, int>, QString> written;
        displayGraphics::DictionaryHolder kept = displayGraphics::buildPictureDictionary(folder.path());
        for (size_t animal = 0; animal < std::size(nearNames); ++animal) {
            for (const int slot : {0, 1}) {
                const QString fileName = road.fileName(QString::fromUtf8(nearNames[animal].prefix),
                                                       QString::fromUtf8(nearNames[animal].name), slot);
                const std::optional<QString> target = displayGraphics::pictureFilePath(folder.path(), fileName);
                ASSERT_TRUE(target.has_value()) << nearNames[animal].name << ": " << fileName.toStdString();
                // This must come before the save, which would silently replace another animal's
                // file and hide that two names had fallen together.
                ASSERT_FALSE(QFileInfo::exists(*target)) << nearNames[animal].name << " takes another's file " << target->toStdString();
                ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(*target, "JPEG"));
                displayGraphics::dictionaryAdd(kept, *target);
                written[{animal, slot}] = *target;
            }
        }
        const displayGraphics::PictureDictionary rebuilt = displayGraphics::PictureDictionary::fromFolder(folder.path());
        for (const auto& [key, path] : written) {
            const NamedAnimal& animal = nearNames[key.first];
            SCOPED_TRACE(std::string(animal.prefix) + "|" + animal.name + " slot " + std::to_string(key.second));
            // Looked up as the animal's row stores its prefix and name.
            const QString storedPrefix = validate::rma(QString::fromUtf8(animal.prefix));
            const QString storedName = validate::rma(QString::fromUtf8(animal.name));
            const QString slot = animalPictures::slotText(key.second);
            // The full path is compared, so finding a similar animal's photo fails just as finding
            // none does. Both dictionaries are asked, since the one kept up by single additions
            // could go wrong where the rebuilt one does not.
            EXPECT_EQ(displayGraphics::pictureFileName(&rebuilt, storedPrefix, storedName, slot), path);
            EXPECT_EQ(displayGraphics::pictureFileName(kept.get(), storedPrefix, storedName, slot), path);
        }
    }
}
