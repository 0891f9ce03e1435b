// Loading a stored animal into the record window's form.

#include "data/records/animalsave.h"

#include "animalrecordfixture.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the base fixture, which supplies db, settings, msgs and insertRow; the separate
// class gives these tests their own suite name.
class AnimalLoadTest : public AnimalRecordTest {};

TEST_F(AnimalLoadTest, AStoredAnimalComesBackInDisplayForm)
{
    // The parents go in first because the animal's row stores their ids. One has all three name
    // parts and the other only a name, so the joined name is checked with and without a prefix and
    // suffix.
    const QString sire = insertRow({{"prefix", "Oak"}, {"name", "Rex"}, {"suffix", "Jr"}});
    const QString dam = insertRow({{"name", "O`Malley"}});
    // The ids are fixed at 7 and 8 so that breederId and ownerId below can be written as plain
    // text.
    db.exec(QStringLiteral("INSERT INTO contacts (id, name) VALUES (7, 'Ann -chr38- Bob'), (8, 'Cy')"));
    // Text is stored escaped, a backtick for an apostrophe and -chr38- for "&", and the flags are
    // spelled in differing case. An empty flag and the unset second custom field cover values that
    // are not there.
    const QString id = insertRow({{"prefix", "Oak"}, {"name", "O`Hara"}, {"suffix", "II"}, {"callname", "Bo"},
                                  {"cage", "A1"}, {"tag", "T-1"}, {"microchip", "985"}, {"sex", "FEMALE"},
                                  {"dob", "2024-03-10"}, {"birthEstimate", "true"}, {"neutered", "False"},
                                  {"breed", "Rex -chr38- Lop"}, {"colour", "Red`s"}, {"fatherId", sire},
                                  {"motherId", dam}, {"breederId", "7"}, {"ownerId", "8"}, {"customField1", "one"},
                                  {"CustomField15", "O`fifteen"}, {"breeder", "True"}, {"owner", "False"},
                                  {"leased", "TRUE"}, {"retired", ""}, {"forSale", "True"}, {"deceased", "True"},
                                  {"dateDeceased", "2025-01-02"}, {"deceasedReason", "Old age"},
                                  {"notes", "Best -chr38- bravest"}, {"DateAdded", "2024-04-01"}});

    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
    const AnimalForm& f = loaded.form;
    EXPECT_EQ(loaded.id, id);
    // The title is the three name parts joined by single spaces, with the backtick already turned
    // back into an apostrophe.
    EXPECT_EQ(loaded.titleName, "Oak O'Hara II");
    // The stored 2024-04-01 is shown day first, and two spaces stand before the date.
    EXPECT_EQ(loaded.dateAdded, "Record #" + id + " - Added  01/04/2024");
    EXPECT_EQ(loaded.oldPrefix, "Oak");
    EXPECT_EQ(loaded.oldName, "O'Hara");
    EXPECT_EQ(loaded.oldSuffix, "II");

    // Each linked person or parent is joined with its id by " #", so one expected string checks
    // both. Custom field 15 sits at index 14, as the list counts from 0.
    const std::vector<std::pair<const char*, QString>> texts{
        {"prefix", f.prefix}, {"name", f.name}, {"suffix", f.suffix}, {"call name", f.callName}, {"cage", f.cage},
        {"tag", f.tag}, {"microchip", f.microchip}, {"sex", f.sex}, {"dob", f.dob}, {"breed", f.breed},
        {"colour", f.colour}, {"father", f.fatherName + " #" + f.fatherId}, {"mother", f.motherName + " #" + f.motherId},
        {"breeder", f.breederName + " #" + f.breederId}, {"owner", f.ownerName + " #" + f.ownerId},
        {"custom 1", f.customFields.at(0)}, {"custom 2", f.customFields.at(1)}, {"custom 15", f.customFields.at(14)},
        {"date deceased", f.dateDeceased}, {"reason", f.deceasedReason}, {"notes", f.notes}};
    // Matched to the list above by position alone, so an entry added to one needs its partner at
    // the same place in the other. FEMALE becomes Doe, and 2024-03-10 becomes 10/03/2024.
    const std::vector<QString> expected{
        "Oak", "O'Hara", "II", "Bo", "A1", "T-1", "985", "Doe", "10/03/2024", "Rex & Lop", "Red's",
        "Oak Rex Jr #" + sire, "O'Malley #" + dam, "Ann & Bob #7", "Cy #8", "one", "", "O'fifteen", "02/01/2025",
        "Old age", "Best & bravest"};
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts.at(i).second, expected.at(i)) << texts.at(i).first;

    EXPECT_TRUE(f.birthEstimate);
    EXPECT_FALSE(f.neutered);
    EXPECT_TRUE(f.breeder);
    EXPECT_FALSE(f.owner);
    EXPECT_TRUE(f.leased);
    // Stored as an empty string, which counts as not ticked.
    EXPECT_FALSE(f.retired);
    EXPECT_TRUE(f.forSale);
    EXPECT_TRUE(f.deceased);
    // Sold and purchased depend on rows in other tables, and this animal has none there.
    EXPECT_FALSE(f.sold);
    EXPECT_FALSE(f.purchased);
}

TEST_F(AnimalLoadTest, SexGroupsAndHeatCycleAsStored)
{
    // The column grouped holds names parted by commas, and cycle holds stages parted by dots. The
    // field groups is the list expected in the form, and rows is what groupRows makes of that
    // list.
    struct Case {
        const char* what;
        QString sex, grouped, cycle;
        QString shownSex;
        QStringList groups, rows;
        std::array<QString, 4> stages;
    };
    // "Show,Breeding,Show," loads as three groups, the trailing comma adding no empty fourth, and
    // groupRows then gives Breeding and Show once each. From ",show,Show" the form keeps the empty
    // first part and both spellings, while groupRows leaves just Show. A cycle of "5.10" fills two
    // stages and leaves two empty, and the fifth part of "1.2.3.4.5" is dropped. A sex outside the
    // known words, such as stallion, is shown as empty.
    const std::vector<Case> cases{
        {"capital Male", "Male", "", "", "Buck", {}, {}, {}},
        {"undefined in capitals", "UNDEFINED", "Show,Breeding,Show,", "5.10.3.120", "undefined",
         {"Show", "Breeding", "Show"}, {"Breeding", "Show"}, {"5", "10", "3", "120"}},
        {"another word", "stallion", "O`Neil -chr38- Co", "5.10", "", {"O'Neil & Co"}, {"O'Neil & Co"},
         {"5", "10", "", ""}},
        {"a trailing comma alone", "female", "Show,", "...", "Doe", {"Show"}, {"Show"}, {"", "", "", ""}},
        {"parts beyond four", "female", ",show,Show", "1.2.3.4.5", "Doe", {"", "show", "Show"}, {"Show"},
         {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString id = insertRow({{"name", "Bella"}, {"sex", c.sex}, {"grouped", c.grouped}, {"cycle", c.cycle}});
        const AnimalForm form = animalRecord::loadAnimalForm(db.connection(), settings, id).form;
        EXPECT_EQ(form.sex, c.shownSex);
        EXPECT_EQ(form.groups, c.groups);
        EXPECT_EQ(animalRecord::groupRows(form.groups), c.rows);
        EXPECT_EQ(form.cycle, c.stages);
    }
}

TEST_F(AnimalLoadTest, SaleAndPurchaseRecords)
{
    struct Case {
        const char* what;
        QVariant soldDate;  // no sale record when invalid
        QVariant boughtDate;  // no purchase record when invalid
        bool sold;
        QString dateSold, soldPrice;
        bool purchased;
        QString dateBought, purchasePrice;
        bool owner, forSale;
    };
    // A missing date has a different effect in the two tables. A sale record with an empty date
    // does not count as a sale: its price stays hidden and both ticks remain. A purchase record
    // with an empty date still counts, with its price of 99.50 shown beside an empty date.
    const std::vector<Case> cases{
        {"neither", {}, {}, false, "", "", false, "", "", true, true},
        {"sold and bought", QString("2024-03-15"), QString("2023-01-02"), true, "15/03/2024", "150.00", true,
         "02/01/2023", "99.50", false, false},
        {"a sale record without a date", QString(""), {}, false, "", "", false, "", "", true, true},
        {"a purchase record without a date", {}, QString(""), false, "", "", true, "", "99.50", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored as owned and for sale: a sale unticks both, as the window's Sold box does.
        const QString id = insertRow({{"name", "Bella"}, {"owner", "True"}, {"forSale", "True"}});
        // An empty string is still a valid QVariant, so it inserts a record without a date, while
        // {} inserts no record at all.
        if (c.soldDate.isValid())
            db.exec(QStringLiteral("INSERT INTO soldstock (nameId, DateSold, Price) VALUES (?, ?, '150.00')"),
                    {id, c.soldDate});
        if (c.boughtDate.isValid())
            db.exec(QStringLiteral("INSERT INTO purchases (nameId, DatePurchased, Price) VALUES (?, ?, '99.50')"),
                    {id, c.boughtDate});
        const AnimalForm f = animalRecord::loadAnimalForm(db.connection(), settings, id).form;
        EXPECT_EQ(f.sold, c.sold);
        EXPECT_EQ(f.dateSold, c.dateSold);
        EXPECT_EQ(f.soldPrice, c.soldPrice);
        EXPECT_EQ(f.purchased, c.purchased);
        EXPECT_EQ(f.dateBought, c.dateBought);
        EXPECT_EQ(f.purchasePrice, c.purchasePrice);
        EXPECT_EQ(f.owner, c.owner);
        EXPECT_EQ(f.forSale, c.forSale);
    }
}

TEST_F(AnimalLoadTest, AnIdWithoutARowGivesAnEmptyAnimal)
{
    // With another animal in the table, a lookup that fell back to any row would show up as a name
    // that is not empty.
    insertRow({{"name", "Bella"}});
    for (const QString& id : {QStringLiteral("999"), QString()}) {
        const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(db.connection(), settings, id);
        EXPECT_TRUE(loaded.id.isEmpty());
        EXPECT_TRUE(loaded.form.name.isEmpty());
        EXPECT_TRUE(loaded.titleName.isEmpty());
    }
    // An id without a row is an ordinary result here, so the user must not be shown a message.
    EXPECT_TRUE(msgs.shown().empty());
}

} // namespace

namespace {

// Whether a row's note is long is told from the row alone; such a row read
// on a worker's own connection beside the file comes back as read here, its
// note whole and exact (escaped letters and letters of several bytes too).
TEST_F(AnimalLoadTest, ALongNoteIsToldWithoutReadingItAndReadsWholeBeside)
{
    // Three bytes a letter and a letter of four, and an escaped "&".
    const QString longNote = QStringLiteral("\u2603 -chr38- \U0001F415 ").repeated(animalRecord::longNoteBytes / 14);
    // One repeat of the long note takes 17 bytes in UTF-8 but only 13 UTF-16 units. Repeated a
    // fourteenth of the limit times, it is over the limit in bytes yet under it in units, so a
    // check that counted QString's length would call it short.
    struct Case {
        const char* what;
        QString stored;
        bool isLong;
    };
    // The limit itself is not long: a note of exactly longNoteBytes bytes gives false, and only
    // more than that gives true.
    const Case cases[] = {
        {"a note of more than a megabyte", longNote, true},
        {"a note of just a megabyte", QString(animalRecord::longNoteBytes, QLatin1Char('x')), false},
        {"a short note", QStringLiteral("Best -chr38- bravest"), false},
        {"no note", QString(), false},
    };
    // Opened before the rows below are inserted, so each pass also needs this connection to see a
    // row written after it was opened.
    db::Connection beside;
    ASSERT_TRUE(beside.openReadOnlyBeside(db.connection()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null text leaves the notes column out of the insert, so the row has no note, which
        // differs from storing an empty one.
        const QString id = c.stored.isNull() ? insertRow({{"name", "O`Hara"}})
                                             : insertRow({{"name", "O`Hara"}, {"CustomField15", "last"}, {"notes", c.stored}});
        EXPECT_EQ(animalRecord::holdsLongNote(db.connection(), id), c.isLong);
        const animalRecord::LoadedAnimal here = animalRecord::loadAnimalForm(db.connection(), settings, id);
        const animalRecord::LoadedAnimal aside = animalRecord::loadAnimalForm(beside, settings, id);
        // The replacement works on a copy because it changes the string in place and the case is
        // const.
        EXPECT_EQ(here.form.notes, QString(c.stored).replace(QStringLiteral("-chr38-"), QStringLiteral("&")));
        EXPECT_TRUE(aside.form == here.form);
        // The title lies outside the form, so comparing the forms does not cover it.
        EXPECT_EQ(aside.titleName, here.titleName);
    }
    // An id without a row has no long note, so the answer is false.
    EXPECT_FALSE(animalRecord::holdsLongNote(db.connection(), QStringLiteral("999999")));
}

} // namespace
