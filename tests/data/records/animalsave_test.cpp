// Saving the record window's form: the insert of a new animal, the update of
// a stored one with its rename, side records and all-or-nothing failure.

#include "data/records/animalsave.h"

#include "base/programsettings.h"
#include "data/db/undodata.h"

#include "animalrecordfixture.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using animalRecord::SaveOutcome;
using messages::Answer;

class AnimalSaveTest : public AnimalRecordTest {
protected:
    // Oak Bella, stored with two picture files and a documents folder.
    QString addBella()
    {
        const QString id = insertRow({{"prefix", "Oak"}, {"name", "Bella"}, {"suffix", "II"}, {"sex", "female"},
                                      {"colour", "Red"}, {"DateAdded", "2020-01-01"}});
        addPictures({"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"});
        EXPECT_TRUE(QDir().mkpath(QDir(documents).filePath(QStringLiteral("Oak_Bella"))));
        testfiles::writeFile(QDir(documents).filePath(QStringLiteral("Oak_Bella/papers.txt")), "x");
        return id;
    }
    animalRecord::ValidationContext loadedAs(const animalRecord::LoadedAnimal& loaded)
    {
        return {loaded.id, loaded.oldPrefix, loaded.oldName, loaded.oldSuffix};
    }
    // The columns of the row as "column=value" lines.
    QStringList row(const QString& id, const QStringList& columns)
    {
        QStringList lines;
        for (const QString& c : columns) lines << c + QLatin1Char('=') + column(id, c);
        return lines;
    }
    // The whole stored state a failed save must leave as it was.
    QString snapshot()
    {
        QString text;
        for (const char* table : {"tree", "soldstock", "purchases", "expenditure"})
            text += stored(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT quote(%1.*) AS r FROM %1)").arg(QLatin1String(table)));
        return text;
    }
    QString wholeRows(const QString& table)
    {
        db::Statement s = db.connection().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
        QStringList rows;
        while (s.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int c = 0; c < s.columnCount(); ++c) cells << (s.isNull(c) ? QStringLiteral("<null>") : s.text(c));
            rows << cells.join(QLatin1Char(';'));
        }
        return table + QLatin1Char(':') + rows.join(QLatin1Char('|'));
    }
    QString state()
    {
        return wholeRows("tree") + wholeRows("soldstock") + wholeRows("purchases") + wholeRows("expenditure")
               + pictureFiles().join(QLatin1Char(',')) + documentFolders().join(QLatin1Char(','));
    }
};

TEST_F(AnimalSaveTest, ANewAnimalIsStoredInTheStoredFormsWithItsSaleTiedToItsOwnId)
{
    // A namesake stored first: the sale records must not go to it.
    const QString namesake = insertRow({{"name", "O`Hara"}, {"sex", "female"}});
    AnimalForm form;
    form.name = QStringLiteral("  O'Hara ");
    form.sex = QStringLiteral("doe");
    form.dob = QStringLiteral("2024-03-10");
    form.cycle = {QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("60"), QString()};
    form.groups = QStringList{QStringLiteral("Breeding"), QStringLiteral("Show")};
    form.sold = form.forSale = true;
    form.dateSold = QStringLiteral("01/05/2024");
    form.soldPrice = QStringLiteral("250");
    form.cage = QStringLiteral(" C'1 ");
    form.tag = QStringLiteral(" T'1 ");
    form.callName = QStringLiteral(" Bo ");
    form.colour = QStringLiteral("Red & White");
    form.fatherName = QStringLiteral("Oak O'Rex");
    form.fatherId = QStringLiteral("12");
    form.customFields.at(14) = QStringLiteral("Fifteen's");

    const std::optional<QString> id = animalRecord::insertAnimal(db.connection(), settings, form);
    ASSERT_TRUE(id.has_value());
    EXPECT_NE(*id, namesake);
    EXPECT_EQ(row(*id, {"name", "sex", "cycle", "grouped", "sold", "forSale", "dob", "dateSold", "cage", "tag",
                        "callname", "colour", "ps", "fatherId", "CustomField15", "deceased", "DateAdded", "DateBought"}),
              QStringList({"name=O`Hara", "sex=female", "cycle=3.9.60.", "grouped=Breeding,Show", "sold=True",
                           "forSale=False", "dob=2024-03-10", "dateSold=2024-05-01", "cage=C'1", "tag=T'1",
                           "callname= Bo ", "colour=Red -chr38- White", "ps=Oak O`Rex", "fatherId=12",
                           "CustomField15=Fifteen`s", "deceased=False",
                           "DateAdded=" + QDate::currentDate().toString("yyyy-MM-dd"), "DateBought=<null>"}));
    EXPECT_EQ(stored("SELECT nameId || ';' || DateSold || ';' || Price FROM soldstock"), *id + ";2024-05-01;250.00");
    EXPECT_EQ(stored("SELECT nameId || ';' || category || ';' || details || ';' || income FROM expenditure"),
              *id + ";Sales;Sale of O'Hara;250.00");
    EXPECT_EQ(count("soldstock", namesake), "0");
    EXPECT_EQ(count("purchases", *id), "0");
    EXPECT_TRUE(msgs.shown().empty());

    // Loading it gives the form back as the window showed it.
    const AnimalForm back = animalRecord::loadAnimalForm(db.connection(), settings, *id).form;
    EXPECT_EQ(back.name, "O'Hara");
    EXPECT_EQ(back.sex, "Doe");
    EXPECT_EQ(back.dob, "10/03/2024");
    EXPECT_EQ(back.colour, "Red & White");
    EXPECT_EQ(back.groups, form.groups);
    EXPECT_EQ(back.cycle, form.cycle);
    EXPECT_EQ(back.dateSold, "01/05/2024");
}

TEST_F(AnimalSaveTest, AnUpdateWritesEveryColumnInItsStoredForm)
{
    const QString id = addBella();
    db.exec(QStringLiteral("UPDATE tree SET grouped = 'Show,', cycle = '5.10.3.120', coi = '0.25' WHERE id = ?"), {id});
    animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
    AnimalForm form = loaded.form;
    form.suffix = QStringLiteral(" III ");
    form.colour = QStringLiteral("Red & White");
    form.breed = QStringLiteral("Lop's");
    form.sex = QStringLiteral("BUCK");
    form.dob = QStringLiteral("10/03/2024");
    form.cage = QStringLiteral(" C 1 ");
    form.tag = QStringLiteral(" T1 ");
    form.sold = form.forSale = true;
    form.dateSold = QStringLiteral("2024-05-01");
    form.purchased = true;
    form.dateBought = QStringLiteral("02/01/2023");
    form.purchasePrice = QStringLiteral("99.5");
    form.groups.clear();
    form.cycle = {};
    form.notes = QStringLiteral("Best & bravest");

    EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Saved);
    EXPECT_EQ(row(id, {"name", "prefix", "suffix", "colour", "breed", "sex", "dob", "cage", "tag", "sold", "forSale",
                       "datesold", "DateBought", "purchasePrice", "grouped", "cycle", "notes", "DateAdded", "coi"}),
              QStringList({"name=Bella", "prefix=Oak", "suffix=III", "colour=Red -chr38- White", "breed=Lop`s",
                           "sex=male", "dob=2024-03-10", "cage= C 1 ", "tag= T1 ", "sold=True", "forSale=False",
                           "datesold=2024-05-01", "DateBought=2023-01-02", "purchasePrice=99.5", "grouped=",
                           "cycle=...", "notes=Best -chr38- bravest", "DateAdded=2020-01-01", "coi=0.25"}));
    EXPECT_EQ(count("soldstock", id), "1");
    EXPECT_EQ(stored("SELECT DatePurchased || ';' || Price FROM purchases WHERE nameId = ?", {id}), "2023-01-02;99.50");
    // A sale without a price has no finance row; the purchase has its own.
    EXPECT_EQ(stored("SELECT group_concat(category) FROM expenditure WHERE nameId = ?", {id}), "Initial Purchase");
    // A suffix alone is no rename: nothing asked, no file touched.
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(pictureFiles(), QStringList({"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"}));

    // Colour and breed come back as typed.
    const AnimalForm back = animalRecord::loadAnimalForm(db.connection(), settings, id).form;
    EXPECT_EQ(back.colour, form.colour);
    EXPECT_EQ(back.breed, form.breed);
}

TEST_F(AnimalSaveTest, ARenameAsksFirstAndMovesPicturesAndDocumentsWithTheRow)
{
    struct Case {
        const char* what;
        QString prefix, name;
        std::optional<Answer> answer;  // none: no question may come
        SaveOutcome outcome;
        QString storedName;
        QStringList pictures, folders, messages;
    };
    const QStringList before{"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"};
    const QString question = "Are you sure you want to rename\nOak Bella\nto Oak  Daisy ?";
    const std::vector<Case> cases{
        {"declined", "Oak", " Daisy ", Answer::No, SaveOutcome::Cancelled, "Bella", before, {"Oak_Bella"},
         {question, "Operation cancelled"}},
        // No question, but the files take the new spelling: else a file system
        // that tells case apart no longer finds them.
        {"letter case only", "OAK", "bella", std::nullopt, SaveOutcome::Saved, "bella",
         {"OAK_bella(0)[].jpg", "OAK_bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"}, {"OAK_bella"}, {}},
        {"accepted", "Oak", " Daisy ", Answer::Yes, SaveOutcome::Saved, "Daisy",
         {"Oak_Daisy(0)[].jpg", "Oak_Daisy(1)[Show].jpg", "Oak_Rose(0)[].jpg"}, {"Oak_Daisy"}, {question}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec(QStringLiteral("DELETE FROM tree"));
        for (const QString& file : pictureFiles()) QFile::remove(path(file));
        QDir(documents).removeRecursively();
        QDir().mkpath(documents);
        const QString id = addBella();
        ScriptedMessages shown;
        if (c.answer) shown.answer(*c.answer);
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        AnimalForm form = loaded.form;
        form.prefix = c.prefix;
        form.name = c.name;
        form.colour = QStringLiteral("Black");

        EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), c.outcome);
        EXPECT_EQ(column(id, "name"), c.storedName);
        EXPECT_EQ(column(id, "colour"), c.outcome == SaveOutcome::Saved ? "Black" : "Red");
        EXPECT_EQ(pictureFiles(), c.pictures);
        EXPECT_EQ(documentFolders(), c.folders);
        EXPECT_EQ(shown.texts(), c.messages);
        if (!shown.shown().empty()) { EXPECT_EQ(shown.shown().front().title, "Rename?"); }
    }
    // The documents went with their folder.
    EXPECT_TRUE(QFileInfo::exists(QDir(documents).filePath("Oak_Daisy/papers.txt")));
}

// The folder a rename moves is the one the Documents tab finds, a former
// hidden one included; the folder it makes is never hidden.
TEST_F(AnimalSaveTest, ARenameMovesTheFolderTheTabFindsAndNeverHidesIt)
{
    struct Case {
        const char* what;
        QString from, folder, to;
        QStringList folders;
    };
    const std::vector<Case> cases{
        {"from a former hidden folder", ".hidden", ".hidden", "Visible", {"Visible"}},
        {"to a leading dot", "Visible", "Visible", ".Rex", {"-chr46-Rex"}},
        {"letter case of a former hidden folder", ".hidden", ".hidden", ".HIDDEN", {"-chr46-HIDDEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(documents).removeRecursively();
        QDir().mkpath(documents);
        testfiles::writeFile(QDir(documents).filePath(c.folder + QStringLiteral("/papers.txt")), "x");
        const QString id = insertRow({{"name", c.from}, {"sex", "Doe"}});
        ScriptedMessages shown;
        shown.answer(Answer::Yes);
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        AnimalForm form = loaded.form;
        form.name = c.to;

        EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Saved);
        EXPECT_EQ(documentFolders(), c.folders);
        EXPECT_TRUE(QFileInfo::exists(QDir(documents).filePath(c.folders.front() + "/papers.txt")));
    }
}

TEST_F(AnimalSaveTest, ARenameKeepsAFolderOfTheNewNameAndPicturesStoredInTheDatabase)
{
    const QString id = addBella();
    QDir().mkpath(QDir(documents).filePath("Oak_Daisy"));
    settings.storePhotos = QStringLiteral("True");
    msgs.answer(Answer::Yes);
    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
    AnimalForm form = loaded.form;
    form.name = QStringLiteral("Daisy");
    EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Saved);
    EXPECT_EQ(column(id, "name"), "Daisy");
    EXPECT_EQ(pictureFiles(), QStringList({"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"}));
    EXPECT_EQ(documentFolders(), QStringList({"Oak_Bella", "Oak_Daisy"}));
}

// Pictures are files unless the herd says "True": a flag never set (NULL in
// the file, read as empty) or of another word renames them as "False" does,
// the way the panel shows them.
TEST_F(AnimalSaveTest, ARenameMovesThePictureFilesUnlessTheFlagSaysTheyAreStored)
{
    struct Case {
        QString flag;
        QStringList after;
    };
    const QStringList moved{"Oak_Daisy(0)[].jpg", "Oak_Daisy(1)[Show].jpg", "Oak_Rose(0)[].jpg"};
    const QStringList kept{"Oak_Bella(0)[].jpg", "Oak_Bella(1)[Show].jpg", "Oak_Rose(0)[].jpg"};
    for (const Case& c : {Case{QStringLiteral("False"), moved}, Case{QString(), moved}, Case{QStringLiteral(""), moved},
                          Case{QStringLiteral("no"), moved}, Case{QStringLiteral("TRUE"), kept}}) {
        SCOPED_TRACE(c.flag.isNull() ? std::string("<null>") : c.flag.toStdString());
        db.exec(QStringLiteral("DELETE FROM tree"));
        for (const QString& file : pictureFiles()) ASSERT_TRUE(QFile::remove(path(file)));
        QDir(documents).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(documents));
        const QString id = addBella();
        settings.storePhotos = c.flag;
        msgs.answer(Answer::Yes);
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        AnimalForm form = loaded.form;
        form.name = QStringLiteral("Daisy");
        EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Saved);
        EXPECT_EQ(pictureFiles(), c.after);
    }
}

TEST_F(AnimalSaveTest, UntickingSoldOrPurchasedDeletesTheRecordAndItsFinanceRowOnlyWithTheMark)
{
    struct Case {
        const char* what;
        bool untickSale, untickPurchase;
        animalRecord::DeleteMarks marks;
        QString sales, purchases, finance;
    };
    const std::vector<Case> cases{
        {"both kept ticked", false, false, {}, "1", "1", "Initial Purchase,Sales"},
        {"Sold unticked", true, false, {true, false}, "0", "1", "Initial Purchase"},
        {"Purchased unticked", false, true, {false, true}, "1", "0", "Sales"},
        {"unticked, marks not set", true, true, {}, "1", "1", "Initial Purchase,Sales"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = insertRow({{"name", "Bella"}, {"sex", "female"}});
        db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, '2024-03-15', '150.00')"), {id});
        db.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES (?, '2023-01-02', '9.00')"), {id});
        db.exec(QStringLiteral("INSERT INTO expenditure (nameId, category, income) VALUES (?, 'Sales', '150.00')"), {id});
        db.exec(QStringLiteral("INSERT INTO expenditure (nameId, category, expense) VALUES (?, 'Initial Purchase', '9.00')"),
                {id});
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        AnimalForm form = loaded.form;
        // As the window's boxes do when unticked.
        if (c.untickSale) {
            form.sold = false;
            form.dateSold.clear();
            form.soldPrice.clear();
        }
        if (c.untickPurchase) {
            form.purchased = false;
            form.dateBought.clear();
            form.purchasePrice.clear();
        }
        EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), c.marks), SaveOutcome::Saved);
        EXPECT_EQ(count("soldstock", id), c.sales);
        EXPECT_EQ(count("purchases", id), c.purchases);
        EXPECT_EQ(stored("SELECT group_concat(category) FROM (SELECT category FROM expenditure WHERE nameId = ? "
                         "ORDER BY category)",
                         {id}),
                  c.finance);
    }
    EXPECT_TRUE(msgs.shown().empty());
}

// Saves with incremental undo on, so that the auto-save copy can be watched.
class AnimalSaveUndoTest : public WithAutoSave<AnimalSaveTest> {
protected:
    // The names in a copy, or "<no copy>".
    QString namesInCopy(const QString& file) { return valueInCopy(file, QStringLiteral("SELECT group_concat(name) FROM tree")); }
    // The files of the copy's folder: the copy and its origin note, and the
    // copy prepared for the next action once a save has been kept.
    qsizetype copyFolderFiles() const
    {
        return QDir(QFileInfo(copy).path()).entryList(QDir::Files | QDir::Hidden).size();
    }
};

TEST_F(AnimalSaveUndoTest, AFailureAfterTheRowWriteLeavesDatabaseAndFilesAsTheyWere)
{
    struct Case {
        const char* what;
        QString setUp;  // the statement that makes a step fail
        QString blocker;  // a folder in the way of a picture rename
        QStringList messages;
    };
    const std::vector<Case> cases{
        {"the sale record is refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON soldstock BEGIN SELECT RAISE(ABORT, 'refused'); END", "",
         {"An error has occurred making a sold record", "Error updating record - refused"}},
        {"a picture cannot be renamed", "", "Oak_Daisy(1)[Show].jpg",
         {"Renaming of pictures failed\nCould not rename %1 to %2: the new name is taken"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = addBella();
        if (!c.setUp.isEmpty()) db.exec(c.setUp);
        if (!c.blocker.isEmpty()) QDir().mkpath(path(c.blocker));
        const QString before = state();
        ScriptedMessages shown;
        shown.answer(Answer::Yes);  // the rename
        const auto replaceTheFileInTheWay = [](const QString&) { return true; };
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        AnimalForm form = loaded.form;
        form.name = QStringLiteral("Daisy");
        form.sold = true;
        form.soldPrice = QStringLiteral("250");

        EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}, replaceTheFileInTheWay), SaveOutcome::Failed);
        EXPECT_EQ(state(), before);
        EXPECT_FALSE(db.connection().inTransaction());
        QStringList expected = c.messages;
        if (!c.blocker.isEmpty())
            expected.last() = expected.last().arg(path("Oak_Bella(1)[Show].jpg"), path(c.blocker));
        QStringList texts = shown.texts();
        texts.removeAll("Are you sure you want to rename\nOak Bella\nto Oak Daisy?");
        EXPECT_EQ(texts, expected);
        // One copy, taken before the first write; nothing prepared for a next action.
        EXPECT_EQ(namesInCopy(copy), "Bella");
        EXPECT_FALSE(QFileInfo::exists(prepared));
        EXPECT_EQ(copyFolderFiles(), 2);
        // The picture dictionary follows the names back.
        const animalRecord::LoadedAnimal again = animalRecord::loadAnimalForm(db.connection(), settings, id);
        EXPECT_EQ(again.form.name, "Bella");

        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
        QDir(path(c.blocker)).removeRecursively();
        db.exec(QStringLiteral("DELETE FROM tree"));
        QFile::remove(copy);
    }
}

TEST_F(AnimalSaveUndoTest, AKeptSaveTakesOneCopyBeforeItAndPreparesTheNextAfterIt)
{
    const QString id = addBella();
    msgs.answer(Answer::Yes);
    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
    AnimalForm form = loaded.form;
    form.name = QStringLiteral("Daisy");
    form.sold = true;
    form.soldPrice = QStringLiteral("250");
    EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Saved);
    EXPECT_EQ(namesInCopy(copy), "Bella");
    EXPECT_EQ(namesInCopy(prepared), "Daisy");
    EXPECT_EQ(copyFolderFiles(), 3);
}

TEST_F(AnimalSaveUndoTest, AFailedInsertKeepsNothing)
{
    insertRow({{"name", "Rose"}});
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON expenditure BEGIN SELECT RAISE(ABORT, 'no money'); END"));
    const QString before = state();
    AnimalForm form = validForm(QStringLiteral("Daisy"));
    form.sold = true;
    form.soldPrice = QStringLiteral("250");
    EXPECT_FALSE(animalRecord::insertAnimal(db.connection(), settings, form).has_value());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(msgs.texts().last(), "Error saving record - no money");
    EXPECT_EQ(namesInCopy(copy), "Rose");
    EXPECT_FALSE(QFileInfo::exists(prepared));
}

TEST_F(AnimalSaveTest, ADeletedRowIsReportedAndNothingIsWritten)
{
    const QString id = addBella();
    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
    db.exec(QStringLiteral("DELETE FROM tree WHERE id = ?"), {id});
    AnimalForm form = loaded.form;
    form.sold = true;
    EXPECT_EQ(updateAsTheWindowDoes(form, loadedAs(loaded), {}), SaveOutcome::Failed);
    EXPECT_EQ(msgs.texts(), QStringList{"Error updating record - The record no longer exists"});
    EXPECT_EQ(count("soldstock", id), "0");
}

TEST(RenameDocumentsTest, NeverOverAnExistingFolderAndAMissingOneIsNoError)
{
    QTemporaryDir dir;
    const QString oldFolder = dir.filePath("Oak_Bella");
    const QString newFolder = dir.filePath("Oak_Daisy");
    EXPECT_TRUE(animalRecord::renameDocuments(oldFolder, newFolder));
    EXPECT_FALSE(QFileInfo::exists(newFolder));

    testfiles::writeFile(QDir(oldFolder).filePath("a.txt"), "a");
    testfiles::writeFile(QDir(newFolder).filePath("b.txt"), "b");
    EXPECT_TRUE(animalRecord::renameDocuments(oldFolder, newFolder));
    EXPECT_TRUE(QFileInfo::exists(QDir(oldFolder).filePath("a.txt")));
    EXPECT_FALSE(QFileInfo::exists(QDir(newFolder).filePath("a.txt")));

    QDir(newFolder).removeRecursively();
    EXPECT_TRUE(animalRecord::renameDocuments(oldFolder, newFolder));
    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_EQ(testfiles::readFile(QDir(newFolder).filePath("a.txt")), QByteArray("a"));
}

} // namespace
