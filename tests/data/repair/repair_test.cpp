/*
 * Exercises the repair functions on throwaway databases and temporary folders, then looks at the
 * rows and files they leave behind. The database tests seed rows with plain SQL, call a repair on
 * the connection and read the outcome back through one(), mostly as a single text with bars
 * between the rows. Folder and picture tests write small marker files first, so that a later read
 * shows which file ended up where. The picture tests share a fixture and depend on an order: files
 * on disk, then the picture dictionary, then the animal that is loaded with it. Where a
 * ScriptedMessages object stands by, its recorded texts show what the user would have been told.
 */
#include "data/repair/repair.h"

#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/pictures/storedphotos.h"
#include "support/picturefolder.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives the first column of the first row as text. A statement that does not prepare, a value that
// does not bind and an empty result all come back as "<no row>", so a broken query shows up as a
// failed comparison and not as an empty string that might be expected.
QString one(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values) || statement.step() != db::Statement::Step::Row) return QStringLiteral("<no row>");
    return statement.text(0);
}

// The stored text is a comma-separated list, and the commas themselves must survive: empty items
// and a trailing comma stay where they were, without brackets of their own.
TEST(Repair, BracketedGroupsPutsEachNameInParenthesesOnce)
{
    struct Case {
        QString stored;
        QString repaired;
    };
    // Brackets found anywhere in an item are dropped before one pair is put round it, so "Pets
    // (old)" becomes "(Pets old)" and an item already in brackets comes out the same. "()" has
    // nothing left inside and yields an empty text. The comparison with QString() does not tell a
    // null string from an empty one.
    const std::vector<Case> cases = {
        {QStringLiteral("Show team,Sale"), QStringLiteral("(Show team),(Sale)")},
        {QStringLiteral("(Show team),Sale,"), QStringLiteral("(Show team),(Sale),")},
        {QStringLiteral(" Sale "), QStringLiteral("( Sale )")},  // blanks inside an item stay
        {QStringLiteral("(Done)"), QStringLiteral("(Done)")},
        {QStringLiteral("a,,b"), QStringLiteral("(a),,(b)")},
        {QStringLiteral("Show team,Pets"), QStringLiteral("(Show team),(Pets)")},
        {QStringLiteral("(Show team),Pets"), QStringLiteral("(Show team),(Pets)")},
        {QStringLiteral("Pets (old)"), QStringLiteral("(Pets old)")},
        {QStringLiteral("()"), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(repair::bracketedGroups(c.stored), c.repaired) << c.stored.toStdString();
}

TEST(Repair, GroupNamesAreRepairedInTheFileAndCountedUnlessSilent)
{
    TestDatabase database;
    // Two of these four rows need a change: 'Show team' and 'One,Two'. '(Sale),' is already in the
    // repaired form and '' has no name to put in brackets, so neither may be counted.
    database.exec(QStringLiteral("INSERT INTO tree (name, grouped) VALUES ('a', 'Show team'), ('b', '(Sale),'), "
                                 "('c', ''), ('d', 'One,Two')"));
    ScriptedMessages msgs;
    // Starts at a value no count can have, so the check for 2 also proves that the function wrote
    // the number.
    int changed = -1;
    ASSERT_TRUE(repair::AddBracketsToGroupNames(database.connection(), false, &changed));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("2 records have been changed")});
    // The two bars side by side enclose the empty group of row 'c', which must not turn into "()".
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(grouped, '|') FROM tree")),
              QStringLiteral("(Show team)|(Sale),||(One),(Two)"));

    // A second run over repaired rows finds nothing to do and sets the count back from 2 to 0. The
    // message list still holds the one text of the first run.
    ASSERT_TRUE(repair::AddBracketsToGroupNames(database.connection(), true, &changed));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(msgs.texts().size(), 1) << "silent";
}

// The whole value has to match once outer blanks and case are set aside; a value that merely
// begins with the old text is left alone.
TEST(Repair, FieldDataIsReplacedWhereItReadsTheOldValueIgnoringCaseAndBlanks)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO vaccinations (done) VALUES (' Y '), ('y'), ('yes'), ('n'), ('No'), ('')"));
    // ' Y ' and 'y' both read as y and become 'yes'. The stored 'yes' also starts with y but is a
    // different value and stays.
    ASSERT_TRUE(repair::replaceFieldData(database.connection(), QStringLiteral("vaccinations"), QStringLiteral("done"),
                                         QStringLiteral("y"), QStringLiteral("yes")));
    // Table and column are given in another case than the first call used, and are still found.
    // 'n' becomes 'no', while 'No' is not the value 'n' and keeps its capital.
    ASSERT_TRUE(repair::replaceFieldData(database.connection(), QStringLiteral("VACCINATIONS"), QStringLiteral("Done"),
                                         QStringLiteral("n"), QStringLiteral("no")));
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(done, '|') FROM vaccinations")),
              QStringLiteral("yes|yes|yes|no|No|"));
}

// The stars of the old names and the old "false" flags, on every kind of
// text they meet: the rows come out as the earlier program's upgrade wrote them.
TEST(Repair, TheStarAndFlagUpgradeStepsWriteTheRowsAsBefore)
{
    TestDatabase database;
    // Values that must change sit beside near misses. For the names, the star code counts wherever
    // it stands but has to be complete and in lower case, so '-CHR42- chr42 -chr4-' stays. For the
    // flags, spaces round the word and its case do not matter, but a tab, a further letter or a
    // letter outside ASCII makes it another value.
    database.exec(QStringLiteral(
        "INSERT INTO tree (name, sold, deceased, forSale, retired, leased) VALUES "
        "('A-chr42-B-chr42-', 'False', ' FALSE ', 'false', 'True', NULL), "
        "(NULL, '', 'FALSCH', ' false', 'falsee', 'False '), "
        "('-chr42-', 'fAlSe', 'no', 'False', 'False', 'False'), "
        "('Plain', NULL, NULL, NULL, NULL, NULL), "
        "('', 'True', 'True', 'True', 'True', 'True'), "
        "('-CHR42- chr42 -chr4-', '  False', 'F\u00c4LSE', 'FAL\u212aSE', 'False\t', 'False'), "
        "('\u00c9lodie-chr42-', 'False', 'False', 'False', 'False', 'False')"));
    // Values that are not written as text: a number as name and as flag, and a name given as a
    // blob. The expected rows show the number kept as the text '12', and the blob name replaced by
    // the text '*'.
    database.exec(QStringLiteral("INSERT INTO tree (name, sold) VALUES (12, 0), (X'2D63687234322D', 'FALSE')"));
    db::Connection& c = database.connection();
    ASSERT_TRUE(repair::updateStarEntries(c));
    // This form takes several columns at once. The null QString given as the new value is stored
    // as an empty text and not as NULL, which the quoted output below makes visible.
    ASSERT_TRUE(repair::replaceFieldData(c, QStringLiteral("tree"),
                                         {QStringLiteral("sold"), QStringLiteral("deceased"), QStringLiteral("forSale"),
                                          QStringLiteral("retired"), QStringLiteral("leased")},
                                         QStringLiteral("false"), QString()));
    // quote() writes NULL without quotes and '' with them, so a flag that was NULL can be told
    // from one that was emptied. The inner ORDER BY id hands the rows over in the order of the
    // inserts.
    EXPECT_EQ(one(c, QStringLiteral("SELECT group_concat(row, '|') FROM (SELECT quote(name) || ',' || quote(sold) || ',' "
                                    "|| quote(deceased) || ',' || quote(forSale) || ',' || quote(retired) || ',' "
                                    "|| quote(leased) AS row FROM tree ORDER BY id)")),
              QStringLiteral("'A*B*','','','','True',NULL|NULL,'','FALSCH','','falsee',''|'*','','no','','',''|"
                             "'Plain',NULL,NULL,NULL,NULL,NULL|'','True','True','True','True','True'|"
                             "'-CHR42- chr42 -chr4-','','F\u00c4LSE','FAL\u212aSE','False\t',''|"
                             "'\u00c9lodie*','','','','',''|'12','0',NULL,NULL,NULL,NULL|'*','',NULL,NULL,NULL,NULL"));
}

// SQLite cannot bind a table or column name as a parameter, so such a name has to become part of
// the statement's own text. A name that is not in the database must therefore end the call with
// false before anything runs.
TEST(Repair, NamesThatAreNoTableOrColumnAreRefusedUntouched)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (colour) VALUES ('a/b')"));
    EXPECT_FALSE(repair::replaceFieldData(database.connection(), QStringLiteral("tree; DROP TABLE tree"),
                                          QStringLiteral("colour"), QStringLiteral("x"), QStringLiteral("y")));
    // Here the table exists and the column text is the bad part, so both names are covered by a
    // refusal.
    EXPECT_FALSE(repair::replaceCharacterInField(database.connection(), QStringLiteral("tree"),
                                                 QStringLiteral("colour = 1 --"), QStringLiteral("/"),
                                                 QStringLiteral("-chr47-")));
    // The same replacement with a real column succeeds, which shows that the refusal above came
    // from the name and not from the other arguments.
    EXPECT_TRUE(repair::replaceCharacterInField(database.connection(), QStringLiteral("tree"), QStringLiteral("colour"),
                                                QStringLiteral("/"), QStringLiteral("-chr47-")));
    // 'a/b' becomes 'a-chr47-b'. Had the first call dropped the table, one() would give "<no row>"
    // here.
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT colour FROM tree")), QStringLiteral("a-chr47-b"));
}

// Runs several upgrade steps in turn on one database. They touch different tables, so the seeds
// can all be made at the start.
TEST(Repair, StarsJudgesTemplatesAndTheLogo)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('A-chr42-B-chr42-'), ('Plain')"));
    // Of these five shows one new contact may come: Judy, once for her two shows. The empty and
    // the blank judge give none, and Max is a judge contact already.
    database.exec(QStringLiteral("INSERT INTO shows (judge) VALUES ('Judy'), ('Judy'), (''), ('  '), ('Max')"));
    database.exec(QStringLiteral("INSERT INTO contacts (name, category) VALUES ('Max', 'Judge')"));
    // One template with text in two of its columns and one with empty texts, to show that the
    // upgrade overwrites both kinds.
    database.exec(QStringLiteral("INSERT INTO print (Name, gen0, gen3) VALUES ('One', 'x', 'y'), ('Two', '', '')"));
    database.clearSettings();
    // The logo queries below read settings without a WHERE, so they depend on this being the row
    // they meet.
    database.exec(QStringLiteral("INSERT INTO settings (id, Country) VALUES (1, 'Norway')"));
    QTemporaryDir pictures;
    // The name says JPEG but the content is a plain word, so the first logo import finds a file it
    // cannot read as a picture.
    testfiles::writeFile(QDir(pictures.path()).filePath(QStringLiteral("logo.jpg")), "logo");
    db::Connection& c = database.connection();
    ScriptedMessages msgs;

    ASSERT_TRUE(repair::updateStarEntries(c));
    EXPECT_EQ(one(c, QStringLiteral("SELECT group_concat(name, '|') FROM tree")), QStringLiteral("A*B*|Plain"));

    ASSERT_TRUE(repair::copyJudgesToContacts(c));
    EXPECT_EQ(one(c, QStringLiteral("SELECT group_concat(name, '|') FROM (SELECT name FROM contacts "
                                    "WHERE category = 'Judge' ORDER BY name)")),
              QStringLiteral("Judy|Max"));

    ASSERT_TRUE(repair::updateOldFieldChoices(c));
    // Each generation's lines, in the stored form the template store reads.
    const QStringList expected = {
        QStringLiteral("[prefix] [name] [suffix]\nSex-chr58- [sex]\nDOB-chr58- [dob]\nBreed-chr58- [breed]\n"
                       "Colour-chr58- [colour]"),
        QStringLiteral("[prefix] [name] [suffix]\nDOB-chr58- [dob]\nBreed-chr58- [breed]\nColour-chr58- [colour]"),
        QStringLiteral("[prefix] [name] [suffix]\nDOB-chr58- [dob]\nBreed-chr58- [breed]\nColour-chr58- [colour]"),
        QStringLiteral("[prefix] [name] [suffix]\nDOB-chr58- [dob]\nColour-chr58- [colour]"),
        QStringLiteral("[prefix] [name] [suffix]\nDOB-chr58- [dob]\nColour-chr58- [colour]"),
        QStringLiteral("[prefix] [name] [suffix]")};
    for (int generation = 0; generation < 6; ++generation) {
        SCOPED_TRACE(generation);
        // The function returns readable text and rma() brings it into the stored form, so one
        // expected string serves for the function and for the column.
        EXPECT_EQ(validate::rma(repair::defaultFieldChoices(generation)), expected.at(generation));
        // The generation is written into the column name because a name cannot be bound; the text
        // to look for is bound. A count of 2 means that both templates hold the default, whatever
        // they held before.
        EXPECT_EQ(one(c, QStringLiteral("SELECT count(*) FROM print WHERE gen%1 = ?").arg(generation),
                      {expected.at(generation)}),
                  QStringLiteral("2"));
    }

    // A file that is no picture stays a file; a picture is stored as PNG.
    ASSERT_TRUE(repair::storeFileLogoPicture(c, pictures.path()));
    // An unreadable logo is no failure: the call returned true and the column is still NULL.
    EXPECT_EQ(one(c, QStringLiteral("SELECT logoPic IS NULL FROM settings")), QStringLiteral("1"));
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // Overwrites the same logo.jpg with a real picture, so the second import differs from the
    // first in nothing but the file's content.
    ASSERT_TRUE(logo.save(QDir(pictures.path()).filePath(QStringLiteral("logo.jpg")), "JPEG"));
    ASSERT_TRUE(repair::storeFileLogoPicture(c, pictures.path()));
    // 89504E47 is the start of the PNG signature. A plain copy of the JPEG file's bytes would
    // begin with FFD8.
    EXPECT_EQ(one(c, QStringLiteral("SELECT hex(substr(logoPic, 1, 4)) FROM settings")), QStringLiteral("89504E47"));
    // The import copies: the file in the folder is still there afterwards.
    EXPECT_TRUE(QFileInfo::exists(QDir(pictures.path()).filePath(QStringLiteral("logo.jpg"))));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// Three shows with the same judge test that duplicates within one run collapse, and the backtick
// tests that a quote-like character passes unchanged into the contact.
TEST(Repair, JudgesBecomeOneContactEachInOneTransaction)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO shows (judge) VALUES ('O`Hara'), ('O`Hara'), ('O`Hara'), ('Max')"));
    // Max exists, but as a breeder. The check for existing contacts has to look at name and
    // category together, so he still gets a judge entry.
    database.exec(QStringLiteral("INSERT INTO contacts (name, category) VALUES ('Max', 'Breeder')"));
    ScriptedMessages msgs;
    ASSERT_TRUE(repair::copyJudgesToContacts(database.connection()));
    EXPECT_EQ(one(database.connection(),
                  QStringLiteral("SELECT group_concat(name || ':' || category, '|') FROM (SELECT name, category FROM "
                                 "contacts WHERE category = 'Judge' ORDER BY name)")),
              QStringLiteral("Max:Judge|O`Hara:Judge"))
        << "a contact of another category is no judge yet";
    // A depth of 0 shows that the transaction opened for the copy was closed again.
    EXPECT_EQ(database.connection().transactionDepth(), 0);
    ASSERT_TRUE(repair::copyJudgesToContacts(database.connection()));
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM contacts WHERE category = 'Judge'")),
              QStringLiteral("2"))
        << "run again, nothing is added";
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// A folder named by an id is renamed to prefix, underscore and name, or to the name alone when the
// prefix is empty.
TEST(Repair, DocumentFoldersNamedByIdTakeTheAnimalsNameUnlessThatIsTaken)
{
    TestDatabase database;
    // One animal for each situation: 1 has a prefix, 2 has none, 3 meets a folder of its new name,
    // 4 has a name that would mean the parent folder, and 5 has no folder at all.
    database.exec(QStringLiteral("INSERT INTO tree (id, prefix, name) VALUES (1, 'Pre', 'Star'), (2, '', 'Solo'), "
                                 "(3, 'Pre', 'Taken'), (4, '', '..'), (5, 'X', 'No folder')"));
    QTemporaryDir documents;
    const QDir docs(documents.path());
    // The content of a.txt is the id of its folder, so the checks can tell which folder a file
    // came from after the renaming.
    for (const char* id : {"1", "2", "3", "4"})
        testfiles::writeFile(docs.filePath(QLatin1String(id) + QStringLiteral("/a.txt")), id);
    // Occupies the name animal 3 would get, with a different file inside, so that merging or
    // overwriting would be noticed.
    testfiles::writeFile(docs.filePath(QStringLiteral("Pre_Taken/b.txt")), "other");

    QList<std::pair<int, int>> progress;
    ASSERT_TRUE(repair::renameDocumentFolders(database.connection(), documents.path(),
                                              [&](int n, int total) { progress << std::make_pair(n, total); }));
    // Five calls for four id folders: progress counts animals, also those whose folder is missing
    // or stays as it is. The first argument runs from 0 to 4.
    EXPECT_EQ(progress.size(), 5);
    EXPECT_EQ(progress.first(), std::make_pair(0, 5));
    EXPECT_EQ(progress.last(), std::make_pair(4, 5));
    EXPECT_EQ(testfiles::readFile(docs.filePath(QStringLiteral("Pre_Star/a.txt"))), "1");
    EXPECT_EQ(testfiles::readFile(docs.filePath(QStringLiteral("Solo/a.txt"))), "2");
    // With Pre_Taken in the way, folder 3 keeps its id as name and neither folder gains or loses a
    // file.
    EXPECT_EQ(testfiles::readFile(docs.filePath(QStringLiteral("3/a.txt"))), "3") << "the name is taken";
    EXPECT_EQ(testfiles::readFile(docs.filePath(QStringLiteral("Pre_Taken/b.txt"))), "other");
    // The folder the Documents page looks in for an animal named "..".
    EXPECT_EQ(testfiles::readFile(docs.filePath(QStringLiteral("-chr46--chr46-/a.txt"))), "4");
    // Looks one level above the documents folder, where a.txt would lie if the name ".." had been
    // used as a path.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(documents.path()).absolutePath() + QStringLiteral("/a.txt")))
        << "no folder leaves the documents folder";
}

TEST(Repair, TheFolderOfAnIdTakesTheEscapedNameAndTheMessagesCountFromZero)
{
    TestDatabase database;
    // The name is stored in its escaped form, and the folder takes it as it stands. A real slash
    // would split the path into a folder "A" with "B" inside it.
    database.exec(QStringLiteral("INSERT INTO tree (id, prefix, name) VALUES (7, '', 'A-chr47-B'), (8, '', 'x'), "
                                 "(9, '', 'y')"));
    QTemporaryDir documents;
    testfiles::writeFile(QDir(documents.path()).filePath(QStringLiteral("7/a.txt")), "7");
    QList<std::pair<int, int>> progress;
    ASSERT_TRUE(repair::renameDocumentFolders(database.connection(), documents.path(),
                                              [&](int n, int total) { progress << std::make_pair(n, total); }));
    // Compares the whole list, so order, start at 0 and total are fixed together. The ids 7 to 9
    // play no part in the numbers, and the animals without a folder are reported too.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(testfiles::readFile(QDir(documents.path()).filePath(QStringLiteral("A-chr47-B/a.txt"))), "7");
}

// Adds to the picture folder fixture what the two moves between file and database need, and a way
// to look at the stored bytes directly.
class RepairPictureTest : public PictureFolderTest {
protected:
    // Returns an empty array when the animal has no row, when the slot is NULL and when it holds
    // no bytes, so isEmpty() answers whether the slot has a picture.
    QByteArray storedBytes(const QString& id, int slot)
    {
        // The slot number is part of the column name, pic3 for slot 3, and so goes in as text; the
        // id is bound.
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT pic%1 FROM pictures WHERE nameId = ?").arg(slot));
        s.bind(1, id);
        return s.step() == db::Statement::Step::Row && !s.isNull(0) ? s.blob(0) : QByteArray();
    }
    // The herd's parts a move works on.
    pictureSwap::Store store() { return {db.connection(), settings, folder, pictures}; }

    User settings;
    // Both tests below assign this after writing their files and before setAnimal() receives it
    // through get().
    displayGraphics::DictionaryHolder pictures;
};

// The file the question is about is the one written, and the animal moved is
// the one passed in.
TEST_F(RepairPictureTest, AStoredPictureReplacesAFileOfItsNameOnlyWhenTheQuestionAllowsIt)
{
    const QString id = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Bella"));
    // The name is built from prefix, name, slot and caption. Slot 3 and "Hay" must agree with the
    // storePhoto() call below, or the move would write another file and the question would not
    // arise.
    const QString file = path(QStringLiteral("Oakfield_Bella(3)[Hay].jpg"));
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        // These bytes are no picture, so an untouched file is known by its text and a replaced one
        // by its 40 by 30 size. Written again in each pass, as is the stored photo, so that no
        // pass builds on the one before.
        testfiles::writeFile(file, QByteArray("older"));
        pictures = displayGraphics::buildPictureDictionary(folder);
        auto animal = std::make_shared<Animal>();
        animal->setAnimal(db.connection(), settings, id, true, pictures.get());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(displayGraphics::storePhoto(db.connection(), settings, id, picture, 3, QStringLiteral("Hay")));

        QStringList asked;
        // Slot 3 is the source. With -1 as the target the file keeps that number, as the name
        // checked below shows.
        const bool moved = repair::MoveBlobPicToFile(store(), animal, 3, -1, false, [&](const Animal& about) {
            // Notes whom the question is about, then gives this pass's answer. The list must end
            // with exactly one name: asked once, and about Bella.
            asked << about.name;
            return allowed;
        });
        EXPECT_EQ(moved, allowed);
        EXPECT_EQ(asked, QStringList{QStringLiteral("Bella")});
        // The picture must not get lost or be doubled: when allowed it leaves the slot and the
        // file has it, when refused the slot keeps it and the old file stands.
        if (allowed) {
            EXPECT_EQ(QImageReader(file).size(), QSize(40, 30));
            EXPECT_TRUE(storedBytes(id, 3).isEmpty());
        } else {
            EXPECT_EQ(testfiles::readFile(file), QByteArray("older"));
            EXPECT_FALSE(storedBytes(id, 3).isEmpty());
        }
    }
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// Both moves read and write the connection and the picture folder they are
// given, while the program-wide connection is another file and the
// program-wide folder another folder.
TEST_F(RepairPictureTest, MovesWorkOnTheHerdTheyAreGiven)
{
    // One picture goes from file to slot 2 and from there to a file for slot 5, all through one
    // Store.
    const QString id = addAnimal(QStringLiteral("Oakfield"), QStringLiteral("Bella"));
    const TestDatabase programWide;
    QTemporaryDir givenFolder;
    ASSERT_TRUE(givenFolder.isValid());
    const QString source = QDir(givenFolder.path()).filePath(QStringLiteral("Oakfield_Bella(2)[Garden].jpg"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(source, "JPG"));
    pictures = displayGraphics::buildPictureDictionary(givenFolder.path());
    // Points at the given folder instead of the fixture's own, while the connection is the
    // fixture's.
    const pictureSwap::Store given{db.connection(), settings, givenFolder.path(), pictures};
    auto animal = std::make_shared<Animal>();
    animal->setAnimal(db.connection(), settings, id, true, pictures.get());

    ASSERT_TRUE(repair::MovePicToBlob(given, animal, 2, -1, false));
    // Compares the decoded size, since the stored bytes need not equal those of the file.
    EXPECT_EQ(QImage::fromData(storedBytes(id, 2)).size(), QSize(64, 48));

    // The question is an empty function here. No file of the new name exists, and the move
    // succeeds without one.
    ASSERT_TRUE(repair::MoveBlobPicToFile(given, animal, 2, 5, false, {}));
    // Number 5 comes from the call, while "Garden" came from the first file's name and has
    // survived the way through the database.
    const QString written = QDir(givenFolder.path()).filePath(QStringLiteral("Oakfield_Bella(5)[Garden].jpg"));
    EXPECT_EQ(QImageReader(written).size(), QSize(64, 48));
    EXPECT_TRUE(storedBytes(id, 2).isEmpty());
    EXPECT_EQ(animal->picturePath(5), written) << "the dictionary given follows the new file";
    // The fixture's folder must stay empty: a file in it would mean that a move had used a folder
    // other than the given one.
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(msgs.texts().isEmpty());
}

} // namespace

namespace {

// Here the old value is itself given with a capital, so case is ignored on both sides of the
// comparison.
TEST(Repair, StatusFlagsReadingFalseBecomeEmptyInOneStatementWhateverTheirCase)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name, sold, deceased, forSale, retired, leased) VALUES "
                                 "('a', 'False', 'false', ' FALSE ', 'Falsey', NULL), ('b', 'True', '', 'x', NULL, 'false')"));
    const QStringList flags{QStringLiteral("sold"), QStringLiteral("deceased"), QStringLiteral("forSale"),
                            QStringLiteral("retired"), QStringLiteral("leased")};
    ASSERT_TRUE(repair::replaceFieldData(database.connection(), QStringLiteral("tree"), flags, QStringLiteral("False"),
                                         QString()));
    // Each quoted value follows the last without a separator. Row 'a' starts with seven quote
    // marks: six for three emptied flags and one that opens 'Falsey'.
    EXPECT_EQ(one(database.connection(),
                  QStringLiteral("SELECT group_concat(quote(sold) || quote(deceased) || quote(forSale) || quote(retired) "
                                 "|| quote(leased), '|') FROM (SELECT * FROM tree ORDER BY name)")),
              QStringLiteral("'''''''Falsey'NULL|'True''''x'NULL''"));
    // One unknown column is enough to refuse the call, even though "sold" exists.
    EXPECT_FALSE(repair::replaceFieldData(database.connection(), QStringLiteral("tree"),
                                          QStringList{QStringLiteral("sold"), QStringLiteral("no such")},
                                          QStringLiteral("False"), QString()));
}

// The stock index over the flags is made again around the change: afterwards
// it stands as before and finds the rows by their new flags; a refused change
// keeps it and the rows as they were.
TEST(Repair, TheIndexOverTheFlagsStandsAfterTheChangeAndAfterARefusal)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name, sold, deceased) VALUES ('a', 'False', 'false'), ('b', 'True', 'x')"));
    const QStringList flags{QStringLiteral("sold"), QStringLiteral("deceased")};
    // Reads the index's own CREATE statement, so a comparison covers its columns and order as well
    // as its presence.
    const QString indexSql =
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'tree_stock_name'");
    const QString before = one(database.connection(), indexSql);
    ASSERT_FALSE(before.isEmpty());
    // INDEXED BY makes SQLite reject the query if the index is missing or cannot serve it, and
    // one() would then give "<no row>". A plain query would quietly scan the table.
    const QString byIndex = QStringLiteral(
        "SELECT group_concat(name) FROM tree INDEXED BY tree_stock_name WHERE deceased = '' AND sold = ''");

    ASSERT_TRUE(repair::replaceFieldData(database.connection(), QStringLiteral("tree"), flags, QStringLiteral("False"),
                                         QString()));
    EXPECT_EQ(one(database.connection(), indexSql), before);
    EXPECT_EQ(one(database.connection(), byIndex), QStringLiteral("a"));
    EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // Gives the second change something to do. It has to run before the trigger exists, which
    // would refuse this update as well.
    database.exec(QStringLiteral("UPDATE tree SET sold = 'False' WHERE name = 'a'"));
    database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(repair::replaceFieldData(database.connection(), QStringLiteral("tree"), flags, QStringLiteral("False"),
                                          QString()));
    // After the refusal the index must be back in the same wording, even if it had been removed
    // before the update failed.
    EXPECT_EQ(one(database.connection(), indexSql), before);
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT sold FROM tree WHERE name = 'a'")), QStringLiteral("False"));
}

// A file without the index (an older one whose table lacked its columns)
// gets none from the change.
TEST(Repair, AChangeOverTheFlagsMakesNoIndexAFileDidNotHave)
{
    TestDatabase database;
    // Takes the index away first, so any index of that name found at the end was made by the
    // change itself.
    database.exec(QStringLiteral("DROP INDEX tree_stock_name"));
    database.exec(QStringLiteral("INSERT INTO tree (name, sold) VALUES ('a', 'False')"));
    ASSERT_TRUE(repair::replaceFieldData(database.connection(), QStringLiteral("tree"), QStringList{QStringLiteral("sold")},
                                         QStringLiteral("False"), QString()));
    EXPECT_EQ(one(database.connection(),
                  QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'tree_stock_name'")),
              QStringLiteral("0"));
    // The flag is still emptied, so the missing index does not keep the repair from working.
    EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT quote(sold) FROM tree")), QStringLiteral("''"));
}

} // namespace
