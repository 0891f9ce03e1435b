#include "widgets/choiceboxes.h"

#include "base/languagedictionary.h"
#include "data/choicelistsfixture.h"
#include "data/customfieldsfixture.h"
#include "data/searchfieldsfixture.h"
#include "data/searchlist.h"
#include "data/statuschoicesfixture.h"
#include "data/user.h"

#include "support/testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

QStringList rowsOf(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
    return rows;
}

QStringList tagsOf(const QComboBox& box)
{
    QStringList tags;
    for (int i = 0; i < box.count(); ++i) tags << box.itemData(i).toString();
    return tags;
}

class ChoiceBoxesTest : public ChoiceListsFixture {
protected:
    ChoiceBoxesTest() { box.setEditable(true); }
    QComboBox box;
};

TEST_F(ChoiceBoxesTest, GetListOffersTheDistinctStoredValues)
{
    for (const char* colour : {"Black", "black", "", " ", "Unknown", "UNKNOWN", "Black", "Fawn`s -chr47- Red"})
        add({.name = QStringLiteral("x"), .colour = QString::fromUtf8(colour)});
    db.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('null colour')"));
    box.setEditText(QStringLiteral("typed"));

    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box);

    // Sorted with letter case ignored; values that differ only in case keep the database's order.
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Black"), QStringLiteral("black"), QStringLiteral("Fawn's / Red")}));
    EXPECT_EQ(tagsOf(box), rowsOf(box));
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));  // the user's text survives the refill
}

TEST_F(ChoiceBoxesTest, GetListForContactColumnsShowsContactNames)
{
    const QString ann = addContact(QStringLiteral("Ann"));
    const QString zoe = addContact(QStringLiteral("Zoe"));
    const QString ann2 = addContact(QStringLiteral("Ann"));
    for (const QString& id : {zoe, ann, ann2, QStringLiteral("77"), ann})
        add({.name = QStringLiteral("x"), .breederId = id});

    lists::GetList(QStringLiteral("tree"), QStringLiteral("BREEDERID"), &box);

    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ann"), QStringLiteral("Zoe")}));
    EXPECT_EQ(tagsOf(box), (QStringList{ann, ann2, zoe}));  // sorted by name, each with its own id
    EXPECT_EQ(lists::getContactName(zoe), QStringLiteral("Zoe"));
    EXPECT_EQ(lists::getContactName(QStringLiteral("77")), QString());
    EXPECT_EQ(lists::getContactName(QString()), QString());
}

TEST_F(ChoiceBoxesTest, GetListWithMyStockAndExtraCondition)
{
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine"), .cage = QStringLiteral("A")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine in B"), .cage = QStringLiteral("B")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Dead"), .deceased = QStringLiteral("True")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Sold"), .sold = QStringLiteral("True")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Not owned"), .owner = QStringLiteral("False")});

    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box, true);
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Mine"), QStringLiteral("Mine in B")}));

    // The extra condition is bracketed: its OR cannot reach past my stock.
    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box, true,
                   {QStringLiteral("cage = ? OR 1 = 1"), {QStringLiteral("B")}});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Mine"), QStringLiteral("Mine in B")}));

    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box, true,
                   {QStringLiteral("cage = ?"), {QStringLiteral("B")}});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Mine in B")}));

    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box, false,
                   {QStringLiteral("cage = ?"), {QStringLiteral("A")}});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Mine")}));
}

TEST_F(ChoiceBoxesTest, GetListTakesOnlyRealColumnsAndTables)
{
    add({.name = QStringLiteral("Bess"), .colour = QStringLiteral("Black")});
    // The user's language file shows "colour" as "Farbe" and maps "Name" to a
    // text that is no column.
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("colour"), QStringLiteral("Farbe"));
    dictionary->insert(QStringLiteral("name FROM tree; DROP TABLE tree; --"), QStringLiteral("Name"));
    publicVar.dictLanguage = dictionary;

    struct Case {
        QString table;
        QString column;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("tree"), QStringLiteral("Farbe"), {QStringLiteral("Black")}},  // the substitute's column
        {QStringLiteral("TREE"), QStringLiteral("COLOUR"), {QStringLiteral("Black")}},
        {QStringLiteral("tree"), QStringLiteral("Name"), {QStringLiteral("Bess")}},  // not a column: taken as given
        {QStringLiteral("tree"), QString(), {}},
        {QStringLiteral("tree"), QStringLiteral("nosuchcolumn"), {}},
        {QStringLiteral("tree"), QStringLiteral("colour FROM tree --"), {}},
        {QStringLiteral("nosuchtable"), QStringLiteral("colour"), {}},
        {QStringLiteral("tree\" --"), QStringLiteral("colour"), {}},
        {QString(), QStringLiteral("colour"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " / " + c.column.toStdString());
        box.clear();
        box.addItem(QStringLiteral("old row"));
        box.setEditText(QStringLiteral("kept"));
        lists::GetList(c.table, c.column, &box);
        EXPECT_EQ(rowsOf(box), c.expected);
        EXPECT_EQ(box.currentText(), QStringLiteral("kept"));
    }
    EXPECT_TRUE(db.connection().exec(QStringLiteral("SELECT 1 FROM tree")));
}

TEST_F(ChoiceBoxesTest, GetListWithoutDatabaseEmptiesTheBox)
{
    box.addItem(QStringLiteral("old"));
    box.setEditText(QStringLiteral("kept"));
    publicVar.db.reset();
    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("kept"));
}

TEST_F(ChoiceBoxesTest, SingleChoicePresetsTheTextFromTheFirstRow)
{
    box.addItem(QStringLiteral("row"));
    box.setEditText(QStringLiteral("before"));
    lists::fillSingleChoiceCombo(QStringLiteral("productInfo"), QStringLiteral("productName"), &box);
    EXPECT_EQ(box.currentText(), QString());  // an empty table

    db.exec(QStringLiteral("INSERT INTO productInfo (productName) VALUES (?), (?)"),
            {QStringLiteral("Eggs `n -chr38- more"), QStringLiteral("Wool")});
    lists::fillSingleChoiceCombo(QStringLiteral("productinfo"), QStringLiteral("PRODUCTNAME"), &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("Eggs 'n & more"));
    EXPECT_EQ(rowsOf(box), QStringList{QStringLiteral("row")});  // rows untouched

    box.setEditText(QStringLiteral("unchanged"));
    lists::fillSingleChoiceCombo(QStringLiteral("productInfo"), QStringLiteral("nosuch"), &box);
    lists::fillSingleChoiceCombo(QStringLiteral("nosuch"), QStringLiteral("productName"), &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("unchanged"));
}

class ListFileBoxesTest : public ListFilesFixture {
protected:
    ListFileBoxesTest() { box.setEditable(true); }
    QComboBox box;
};

TEST_F(ListFileBoxesTest, FillFromFileSortsEveryLine)
{
    testfiles::writeFile(dataFile(QStringLiteral("Dog-Breeds.txt")), "Rex\r\n\nAmber\n");
    box.addItem(QStringLiteral("old"));
    EXPECT_TRUE(lists::fillFromFile(&box, lists::breedListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(rowsOf(box), (QStringList{QString(), QStringLiteral("Amber"), QStringLiteral("Rex")}));

    testfiles::writeFile(dataFile(QStringLiteral("Dog-Colors.txt")), "");
    EXPECT_FALSE(lists::fillFromFile(&box, lists::colourListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(box.count(), 0);  // an empty file empties the box
}

TEST_F(ListFileBoxesTest, FillFromFileRefusesMissingFilesAndPathsLeavingTheFolder)
{
    // A file beside the data folder and a link inside it pointing out.
    testfiles::writeFile(dir.filePath(QStringLiteral("x-Breeds.txt")), "Outside\n");
    testfiles::writeFile(dir.filePath(QStringLiteral("secret.txt")), "Secret\n");
    ASSERT_TRUE(QDir().mkpath(publicVar.VelmoranFolder));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("secret.txt")), dataFile(QStringLiteral("link.txt"))));

    const QStringList refused{
        QStringLiteral("missing.txt"),
        QStringLiteral("../x-Breeds.txt"),
        dir.filePath(QStringLiteral("x-Breeds.txt")),  // an absolute path
        QStringLiteral("link.txt"),
        QStringLiteral(".."),
        QString(),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        box.clear();
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_FALSE(lists::fillFromFile(&box, name));
        EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
    // The species word "../x" names a file inside the folder, not the one beside it.
    EXPECT_FALSE(lists::fillFromFile(&box, lists::breedListFileName(QStringLiteral("../x"))));
}

TEST_F(ListFileBoxesTest, FillFromFileCreatesAMissingDataFolder)
{
    ASSERT_FALSE(QDir(publicVar.VelmoranFolder).exists());
    EXPECT_FALSE(lists::fillFromFile(&box, QStringLiteral("Cat-Breeds.txt")));
    EXPECT_TRUE(QDir(publicVar.VelmoranFolder).exists());
}

TEST(FixedListBoxes, CountriesSpeciesAndDelimiters)
{
    PublicVarGuard guard;
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Dog"), QStringLiteral("Hund"));
    dictionary->insert(QStringLiteral("Ireland"), QStringLiteral("Irland"));
    publicVar.dictLanguage = dictionary;
    QComboBox box;
    box.addItem(QStringLiteral("old"));

    lists::fillCountries(&box);
    const QStringList countries = rowsOf(box);
    EXPECT_EQ(countries.size(), 35);
    EXPECT_EQ(countries.first(), QStringLiteral("Australia"));
    EXPECT_EQ(countries.indexOf(QStringLiteral("Finland")), countries.indexOf(QStringLiteral("Ireland")) + 1);
    EXPECT_EQ(countries.last(), QStringLiteral("Zimbabwe"));

    lists::fillAnimals(&box);
    const QStringList species = rowsOf(box);
    EXPECT_EQ(species.size(), 22);
    EXPECT_EQ(species.at(6), QStringLiteral("Hund"));  // translated
    EXPECT_EQ(species.at(11), QStringLiteral("Guinea Pig"));
    EXPECT_EQ(species.last(), QStringLiteral("Other (enter it here)"));

    box.clear();
    box.setEditable(true);
    lists::fillDelimiterList(&box);
    lists::fillDelimiterList(&box);
    const QStringList once{QStringLiteral("Comma"), QStringLiteral("Colon"), QStringLiteral("Equals Sign"),
                           QStringLiteral("SemiColon"), QStringLiteral("Space"), QStringLiteral("Tab"),
                           QStringLiteral("Ahnentafel file")};
    EXPECT_EQ(rowsOf(box), once + once);
    EXPECT_EQ(box.currentText(), QStringLiteral("Comma"));
}

TEST_F(ChoiceBoxesTest, AnimalListOfTheTreatmentWindows)
{
    auto user = std::make_shared<User>();
    user->animalType = QStringLiteral("Goats");
    publicVar.U = user;
    const QString bess = add({.name = QStringLiteral("Bess"), .prefix = QStringLiteral("Oak"), .cage = QStringLiteral("A")});
    const QString amy = add({.name = QStringLiteral("Amy`s"), .cage = QStringLiteral("B")});
    const QString cid = add({.name = QStringLiteral("Cid"), .sold = QStringLiteral("True"), .cage = QStringLiteral("A")});

    QStandardItemModel list;
    list.appendRow({new QStandardItem(QStringLiteral("old")), new QStandardItem(QStringLiteral("row"))});
    QLabel caption;
    const auto rowsOfList = [&list] {
        QStringList rows;
        for (int r = 0; r < list.rowCount(); ++r) {
            rows << list.item(r, 0)->text() + QLatin1Char('|') + list.item(r, 1)->text();
            EXPECT_EQ(list.item(r, 0)->data(Qt::UserRole).toString(), list.item(r, 0)->text());
        }
        return rows;
    };

    lists::fillFrmVacDietSearchlist(&list, false, &caption);
    EXPECT_EQ(rowsOfList(), (QStringList{amy + QStringLiteral("|Amy's"), bess + QStringLiteral("|Bess (Oak)"),
                                         cid + QStringLiteral("|Cid")}));
    EXPECT_EQ(caption.text(), QStringLiteral("All Records"));

    lists::fillFrmVacDietSearchlist(&list, true, &caption);
    EXPECT_EQ(rowsOfList(), (QStringList{amy + QStringLiteral("|Amy's"), bess + QStringLiteral("|Bess (Oak)")}));
    EXPECT_EQ(caption.text(), QStringLiteral("My Goats"));

    lists::fillFrmVacDietSearchlist(&list, true, &caption, {QStringLiteral("cage = ?"), {QStringLiteral("A")}});
    EXPECT_EQ(rowsOfList(), QStringList{bess + QStringLiteral("|Bess (Oak)")});

    lists::fillFrmVacDietSearchlist(&list, false, &caption, {QStringLiteral("cage = ?"), {QStringLiteral("A")}});
    EXPECT_EQ(rowsOfList(), (QStringList{bess + QStringLiteral("|Bess (Oak)"), cid + QStringLiteral("|Cid")}));
}

TEST_F(ChoiceBoxesTest, AppendListAddsTheMissingDefaults)
{
    box.addItems({QStringLiteral("Vet"), QStringLiteral("breeder")});
    box.setEditText(QStringLiteral("typed"));
    lists::appendList(&box, {QStringLiteral("Breeder"), QStringLiteral("Seller")});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Vet"), QStringLiteral("breeder"), QStringLiteral("Seller")}));
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));
}

// ---------------------------------------------------------- status titles

using StatusBoxes = StatusChoicesFixture;

TEST_F(StatusBoxes, TitlesAreAppendedInTheirOrder)
{
    QComboBox box;
    box.addItem(QStringLiteral("kept"));
    lists::FillSearchTitles(&box);
    EXPECT_EQ(rowsOf(box), QStringList{"kept"} + cavyTitles);

    box.clear();
    lists::FillSearchTitles(&box);
    lists::FillSearchTitles(&box);
    EXPECT_EQ(rowsOf(box), cavyTitles + cavyTitles);
}

TEST_F(StatusBoxes, TitlesAreTranslatedButNotTheSpeciesWord)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("My"), QStringLiteral("Mes"));
    dictionary->insert(QStringLiteral("All Records"), QStringLiteral("Tous"));
    dictionary->insert(QStringLiteral("Cavies"), QStringLiteral("Cobayes"));
    publicVar.dictLanguage = dictionary;

    QComboBox box;
    lists::FillSearchTitles(&box);
    ASSERT_EQ(box.count(), 13);
    EXPECT_EQ(box.itemText(0), "Mes Cavies");
    EXPECT_EQ(box.itemText(1), "Tous");
    EXPECT_EQ(box.itemText(12), "Orphan Record");
}

TEST_F(StatusBoxes, WithoutSettingsNoTitleIsAdded)
{
    publicVar.U.reset();
    QComboBox box;
    lists::FillSearchTitles(&box);
    EXPECT_EQ(box.count(), 0);
}

TEST_F(StatusBoxes, TitleChoicesEmptyTheSearchList)
{
    lists::SearchListModel list;
    list.setRows({{"1", "Ash", "", ""}, {"2", "Bree", "", ""}});
    QComboBox box;
    box.addItem(QStringLiteral("Rex"));

    lists::FillCavyTitleChoices(list, &box);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(rowsOf(box), QStringList{"Rex"});

    lists::FillCavyTitleChoices(list, &box, {"Ch", "GrCh"});
    EXPECT_EQ(rowsOf(box), (QStringList{"Rex", "Ch", "GrCh"}));
}

// ---------------------------------------------------------- search fields and their values

using SearchFieldBoxes = SearchFieldsFixture;
using SearchFieldValueBoxes = SearchFieldValuesFixture;

TEST_F(SearchFieldBoxes, FieldListsOfTheTwoFilters)
{
    const QStringList middle = {"Cage",    "Call Name", "Date of birth", "Deceased",
                                "For Sale", "Group",    "Leased",        "Notes / Awards",
                                "Neutered"};
    const QStringList tail = {"Microchip", "Prefix", "Record Number", "Registration", "Retired",
                              "Sex",       "Sold",   "Suffix",        searchFieldSeparator,
                              "Weight",    "Y",      "ab:c",          "Registration"};

    QComboBox first;
    first.setObjectName(QStringLiteral("cboSearch"));
    first.addItem(QStringLiteral("old row"));
    lists::FillMainSearch(&first);
    EXPECT_EQ(rowsOf(first), (QStringList{"Status", "Breed", "Colour"} + middle + tail));
    lists::FillMainSearch(&first);  // emptied first: the same rows once
    EXPECT_EQ(rowsOf(first), (QStringList{"Status", "Breed", "Colour"} + middle + tail));

    QComboBox second;
    second.setObjectName(QStringLiteral("cboSearch2"));
    lists::FillMainSearch(&second);
    EXPECT_EQ(rowsOf(second),
              (QStringList{"Breed", "Breeder Name", "Colour"} + middle + QStringList{"Owner Name"} + tail));
}

TEST_F(SearchFieldBoxes, FieldListUsesTheRegionalColourAndTranslations)
{
    publicVar.U->country = QStringLiteral("Canada");
    QComboBox box;
    lists::FillMainSearch(&box);
    EXPECT_EQ(box.itemText(2), "Color");

    publicVar.U->country = QStringLiteral("United Kingdom");
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Colour"), QStringLiteral("Farbe"));
    dictionary->insert(QStringLiteral("Breed"), QStringLiteral("Rasse"));
    dictionary->insert(QStringLiteral("Weight"), QStringLiteral("Gewicht"));  // custom names are not translated
    publicVar.dictLanguage = dictionary;
    lists::FillMainSearch(&box);
    EXPECT_EQ(box.itemText(1), "Rasse");
    EXPECT_EQ(box.itemText(2), "Farbe");
    EXPECT_TRUE(rowsOf(box).contains("Weight"));
}

TEST_F(SearchFieldBoxes, FieldListWithoutSettingsEndsWithTheSeparator)
{
    publicVar.U.reset();
    QComboBox box;
    lists::FillMainSearch(&box);
    ASSERT_GT(box.count(), 0);
    EXPECT_EQ(box.itemText(box.count() - 1), searchFieldSeparator);
}

TEST_F(SearchFieldValueBoxes, ValuesOfTheColumnBehindAField)
{
    struct Case {
        QString field;
        bool myStockOnly;
        QStringList values;
    };
    const Case cases[] = {
        {"Breed", false, {"O'Neil", "Rex", "Satin"}},
        {"breed", true, {"O'Neil", "Rex"}},
        {"Colour", false, {"Black", "Cream", "Red/White"}},
        {"Color", false, {"Black", "Cream", "Red/White"}},
        {"Registration", false, {"R1", "R2", "R3"}},  // before the custom field of that name
        {"Y", false, {"big", "small"}},
        {"ab:c", false, {"one", "two"}},
        {"Microchip", false, {"M1", "M2", "M3"}},      // no entry of its own: the column itself
        {"Nonsense", false, {}},
        {"breed; DROP TABLE tree", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        QComboBox box;
        box.addItem(QStringLiteral("stale"));
        lists::fillComboBreedList(&box, c.field, c.myStockOnly, nullptr);
        EXPECT_EQ(rowsOf(box), c.values);
    }
}

TEST_F(SearchFieldValueBoxes, StatusFillsTheFirstValueBoxWithTitles)
{
    QComboBox cboBreed;
    cboBreed.addItem(QStringLiteral("Rex"));
    lists::fillComboBreedList(&cboBreed, QStringLiteral("Status"), false, &cboBreed);
    ASSERT_EQ(cboBreed.count(), 13);
    EXPECT_EQ(cboBreed.itemText(0), "My Cavies");

    // Asked for the second value box, the titles go to the first one again.
    QComboBox cboBreed2;
    cboBreed2.addItem(QStringLiteral("Rex"));
    lists::fillComboBreedList(&cboBreed2, QStringLiteral("status"), false, &cboBreed);
    EXPECT_EQ(cboBreed2.count(), 0);
    EXPECT_EQ(cboBreed.count(), 26);
}

TEST_F(SearchFieldValueBoxes, WithoutSettingsOnlyTheFixedFieldsList)
{
    publicVar.U.reset();
    QComboBox box;
    lists::fillComboBreedList(&box, QStringLiteral("Breed"), false, nullptr);
    EXPECT_EQ(rowsOf(box), (QStringList{"O'Neil", "Rex", "Satin"}));
    lists::fillComboBreedList(&box, QStringLiteral("Microchip"), false, nullptr);
    EXPECT_EQ(box.count(), 0);
}

// ---------------------------------------------------------- groups

TEST(GroupBoxes, SortedGroupsAndAnEmptyRow)
{
    struct Case {
        const char* what;
        std::optional<QStringList> groups;
        QStringList expectedRows;
    };
    const std::vector<Case> cases{
        {"from the database's items",
         QStringList{QStringLiteral("(B)"), QStringLiteral("(A)"), QString(), QStringLiteral("(C)")},
         {QStringLiteral("(A)"), QStringLiteral("(B)"), QStringLiteral("(C)"), QString()}},
        {"neighbours differing in case once",
         QStringList{QStringLiteral("(a)"), QStringLiteral("(A)"), QStringLiteral("(b)")},
         {QStringLiteral("(A)"), QStringLiteral("(b)"), QString()}},
        {"codes turned back", QStringList{QStringLiteral("(x -chr47- y)")}, {QStringLiteral("(x / y)"), QString()}},
        {"a leading blank is kept", QStringList{QStringLiteral(" (D)"), QStringLiteral("(A)")},
         {QStringLiteral(" (D)"), QStringLiteral("(A)"), QString()}},
        {"an empty list", QStringList{}, {QString()}},
        {"no list", std::nullopt, {}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox box;
        box.setEditable(true);
        box.addItem(QStringLiteral("old"));
        box.setEditText(QStringLiteral("typed"));
        lists::fillGroupsCombo(c.groups, &box);
        EXPECT_EQ(rowsOf(box), c.expectedRows);
        EXPECT_EQ(box.currentText(), c.groups ? QString() : QStringLiteral("typed"));
        if (c.groups) {
            EXPECT_TRUE(std::is_sorted(c.groups->cbegin(), c.groups->cend()));  // sorted in place
        }
    }
}

// ---------------------------------------------------------- custom fields

using FlaggedListBoxes = CustomFieldsFixture;

TEST_F(FlaggedListBoxes, FlaggedListHasARowPerField)
{
    publicVar.U->customName7.clear();
    publicVar.U->customName15.clear();
    QComboBox box;
    box.addItem(QStringLiteral("old"));
    lists::FillFlaggedList(&box);
    ASSERT_EQ(box.count(), 16);
    for (int row = 0; row < box.count(); ++row) {
        SCOPED_TRACE(row);
        const QString expected = row == 1    ? QStringLiteral("Eye colour")
                                 : row == 10 ? QStringLiteral("Tattoo")
                                             : QString();
        EXPECT_EQ(box.itemText(row), expected);
    }

    publicVar.U.reset();
    lists::FillFlaggedList(&box);
    EXPECT_EQ(box.count(), 1);
}

} // namespace
