// The boxes filled from the choice lists: what a refill does to the rows, the
// stored values and the text typed in the box. Which values a list holds is
// checked with the lists themselves (tests/data).

#include "widgets/choiceboxes.h"

#include "data/lists/choicelists.h"
#include "data/lists/choicelistsfixture.h"
#include "data/settings/customfields.h"
#include "data/animals/groups.h"
#include "data/search/searchfields.h"
#include "data/search/searchfieldsfixture.h"
#include "data/search/searchlist.h"
#include "data/search/statuschoices.h"
#include "data/search/statuschoicesfixture.h"
#include "data/settings/customfieldsfixture.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "support/testfiles.h"

#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Reads the rows in order, without the text typed in an editable box.
QStringList rowsOf(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
    return rows;
}

// A row without data gives an empty string, so tags and rows keep the same indexes and can be
// compared side by side.
QStringList tagsOf(const QComboBox& box)
{
    QStringList tags;
    for (int i = 0; i < box.count(); ++i) tags << box.itemData(i).toString();
    return tags;
}

class ChoiceBoxesTest : public ChoiceListsFixture {
protected:
    // setEditText does nothing on a box that is not editable, so the tests of typed text depend on
    // this.
    ChoiceBoxesTest() { box.setEditable(true); }
    // Must stay declared before herd_, whose initialiser uses it; members are initialised in order
    // of declaration. A test can still change the settings through this pointer after the herd is
    // built.
    std::shared_ptr<User> user_ = std::make_shared<User>();
    // The herd the boxes are handed: this file, with these settings.
    Herd herd_{db.shared(), user_, HerdFolders{}};
    QComboBox box;
};

TEST_F(ChoiceBoxesTest, GetListShowsTheChoicesAndKeepsTheTypedText)
{
    // Five stored values give three rows: the empty one and "Unknown" are dropped, "Black" and
    // "black" stay apart, and the last is decoded, with the backtick becoming an apostrophe and
    // -chr47- a slash.
    for (const char* colour : {"Black", "black", "", "Unknown", "Fawn`s -chr47- Red"})
        add({.name = QStringLiteral("x"), .colour = QString::fromUtf8(colour)});
    // Adding the first row to an empty box makes it current and puts its text in the edit field,
    // so the typed text has to be set afterwards.
    box.addItem(QStringLiteral("old row"));
    box.setEditText(QStringLiteral("typed"));

    lists::GetList(&herd_, QStringLiteral("tree"), QStringLiteral("colour"), &box);

    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Black"), QStringLiteral("black"), QStringLiteral("Fawn's / Red")}));
    // For a plain column the tag is the decoded text shown, not the stored spelling.
    EXPECT_EQ(tagsOf(box), rowsOf(box));
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));  // the user's text survives the refill
}

TEST_F(ChoiceBoxesTest, GetListTagsContactNamesWithTheirIds)
{
    const QString ann = addContact(QStringLiteral("Ann"));
    const QString zoe = addContact(QStringLiteral("Zoe"));
    // Zoe's animal goes in first, so the expected order Ann, Zoe is not simply the order of the
    // animals.
    for (const QString& id : {zoe, ann}) add({.name = QStringLiteral("x"), .breederId = id});

    lists::GetList(&herd_, QStringLiteral("tree"), QStringLiteral("breederId"), &box);

    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Ann"), QStringLiteral("Zoe")}));
    EXPECT_EQ(tagsOf(box), (QStringList{ann, zoe}));
}

TEST_F(ChoiceBoxesTest, GetListPassesMyStockAndTheConditionOn)
{
    // Only this animal passes both filters: the second is in cage B but sold, the third is unsold
    // but in cage A.
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine in B"), .cage = QStringLiteral("B")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Sold in B"), .sold = QStringLiteral("True"),
         .cage = QStringLiteral("B")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine in A"), .cage = QStringLiteral("A")});
    lists::GetList(&herd_, QStringLiteral("tree"), QStringLiteral("colour"), &box, true,
                   sql::Condition::equals("cage", QStringLiteral("B")));
    EXPECT_EQ(rowsOf(box), QStringList{QStringLiteral("Mine in B")});
}

TEST_F(ChoiceBoxesTest, GetListEmptiesTheBoxWithoutChoicesButKeepsTheTypedText)
{
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Black")});
    // Two ways to have no choices: a column that does not exist, and no herd at all. Both must end
    // in the same state.
    for (const bool withDatabase : {true, false}) {
        SCOPED_TRACE(withDatabase);
        const Herd* herd = withDatabase ? &herd_ : nullptr;
        // The previous pass emptied the box, so it gets a row again to show that this call removes
        // it.
        box.addItem(QStringLiteral("old"));
        box.setEditText(QStringLiteral("kept"));
        lists::GetList(herd, QStringLiteral("tree"), withDatabase ? QStringLiteral("nosuchcolumn") : QStringLiteral("colour"),
                       &box);
        EXPECT_EQ(box.count(), 0);
        EXPECT_EQ(box.currentText(), QStringLiteral("kept"));
    }
}

TEST_F(ChoiceBoxesTest, SingleChoicePresetsTheTextFromTheFirstRow)
{
    box.addItem(QStringLiteral("row"));
    box.setEditText(QStringLiteral("before"));
    // Finding the table but no row in it clears the text, unlike the unknown names at the end of
    // the test, which leave it alone.
    lists::fillSingleChoiceCombo(&herd_, QStringLiteral("productInfo"), QStringLiteral("productName"), &box);
    EXPECT_EQ(box.currentText(), QString());  // an empty table

    // The first row is taken and decoded, with the backtick turned into an apostrophe and -chr38-
    // into an ampersand. The second row must not show up anywhere.
    db.exec(QStringLiteral("INSERT INTO productInfo (productName) VALUES (?), (?)"),
            {QStringLiteral("Eggs `n -chr38- more"), QStringLiteral("Wool")});
    // The table and column are spelled in another case than above, and still have to be found.
    lists::fillSingleChoiceCombo(&herd_, QStringLiteral("productinfo"), QStringLiteral("PRODUCTNAME"), &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("Eggs 'n & more"));
    EXPECT_EQ(rowsOf(box), QStringList{QStringLiteral("row")});  // rows untouched

    box.setEditText(QStringLiteral("unchanged"));
    // An unknown column and an unknown table are tried in turn; neither may touch the text.
    lists::fillSingleChoiceCombo(&herd_, QStringLiteral("productInfo"), QStringLiteral("nosuch"), &box);
    lists::fillSingleChoiceCombo(&herd_, QStringLiteral("nosuch"), QStringLiteral("productName"), &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("unchanged"));
}

TEST_F(ChoiceBoxesTest, AnimalListAndItsCaptionOfTheTreatmentWindows)
{
    user_->animalType = QStringLiteral("Goats");
    const QString bess = add({.name = QStringLiteral("Bess"), .cage = QStringLiteral("A")});
    // Cid shares Bess's cage, so in the second call only being sold can keep him out, not the
    // condition.
    add({.name = QStringLiteral("Cid"), .sold = QStringLiteral("True"), .cage = QStringLiteral("A")});
    QStandardItemModel list;
    QLabel caption;

    // Without the stock filter the sold animal is listed too, and the caption does not use the
    // animal type.
    lists::fillFrmVacDietSearchlist(&herd_, &list, false, &caption);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(caption.text(), QStringLiteral("All Records"));

    lists::fillFrmVacDietSearchlist(&herd_, &list, true, &caption, sql::Condition::equals("cage", QStringLiteral("A")));
    // One row after the two above shows that the model is refilled and not added to.
    ASSERT_EQ(list.rowCount(), 1);
    // The first column holds the animal's id, not its name.
    EXPECT_EQ(list.item(0, 0)->text(), bess);
    // The caption is built from the user's animalType, set to Goats above.
    EXPECT_EQ(caption.text(), QStringLiteral("My Goats"));
}

TEST_F(ChoiceBoxesTest, AppendListAddsTheMissingDefaults)
{
    box.addItems({QStringLiteral("Vet"), QStringLiteral("breeder")});
    box.setEditText(QStringLiteral("typed"));
    // "Breeder" counts as present because of the row "breeder": the comparison ignores case and
    // the existing spelling stays. Only "Seller" is added, at the end.
    lists::appendList(&box, {QStringLiteral("Breeder"), QStringLiteral("Seller")});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Vet"), QStringLiteral("breeder"), QStringLiteral("Seller")}));
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));
}

class ListFileBoxesTest : public ListFilesFixture {
protected:
    ListFileBoxesTest() { box.setEditable(true); }
    QComboBox box;
};

TEST_F(ListFileBoxesTest, FillFromFileShowsTheSortedLines)
{
    // Holds the lines "Rex", an empty one and "Amber". The carriage return is stripped, the blank
    // line stays as a row and sorts first, and the final newline adds no further row.
    testfiles::writeFile(dataFile(QStringLiteral("Dog-Breeds.txt")), "Rex\r\n\nAmber\n");
    box.addItem(QStringLiteral("old"));
    EXPECT_TRUE(lists::fillFromFile(&box, lists::breedListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(rowsOf(box), (QStringList{QString(), QStringLiteral("Amber"), QStringLiteral("Rex")}));

    testfiles::writeFile(dataFile(QStringLiteral("Dog-Colors.txt")), "");
    // False here as well, but unlike a file that cannot be read, an empty one still clears the
    // rows.
    EXPECT_FALSE(lists::fillFromFile(&box, lists::colourListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(box.count(), 0);  // an empty file empties the box
}

TEST_F(ListFileBoxesTest, AFileThatCannotBeReadLeavesTheBoxAsItWas)
{
    // Written outside the data folder, under the name the second case reaches with "../", so that
    // case does not fail merely for want of a file.
    testfiles::writeFile(dir.filePath(QStringLiteral("x-Breeds.txt")), "Outside\n");
    for (const QString& name : {QStringLiteral("missing.txt"), QStringLiteral("../x-Breeds.txt")}) {
        SCOPED_TRACE(name.toStdString());
        box.clear();
        // Filled anew for each name, so a box changed by the first case cannot affect the second.
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_FALSE(lists::fillFromFile(&box, name));
        EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
}

TEST(FixedListBoxes, CountriesSpeciesAndDelimiters)
{
    QComboBox box;
    box.addItem(QStringLiteral("old"));
    // This call and fillAnimals below replace the rows: neither "old" nor the countries may remain
    // after them.
    lists::fillCountries(&box);
    EXPECT_EQ(rowsOf(box), lists::countries());
    lists::fillAnimals(&box);
    EXPECT_EQ(rowsOf(box), lists::animalWords());

    // The delimiters are appended, and the first one is chosen.
    box.clear();
    box.setEditable(true);
    lists::fillDelimiterList(&box);
    // Called twice to show that the rows are appended, so they appear doubled, while the chosen
    // text is still the first delimiter.
    lists::fillDelimiterList(&box);
    EXPECT_EQ(rowsOf(box), lists::delimiterWords() + lists::delimiterWords());
    EXPECT_EQ(box.currentText(), QStringLiteral("Comma"));
}

// ---------------------------------------------------------- status titles

// The boxes show the settings record they are handed.
class StatusBoxes : public StatusChoicesFixture {};

TEST_F(StatusBoxes, TitlesAreAppendedInTheirOrder)
{
    QComboBox box;
    box.addItem(QStringLiteral("kept"));
    // Existing rows stay in front of the titles; a caller that wants only the titles has to clear
    // the box first, as the second half does.
    lists::FillSearchTitles(user_.get(), &box);
    EXPECT_EQ(rowsOf(box), QStringList{"kept"} + cavyTitles);

    box.clear();
    lists::FillSearchTitles(user_.get(), &box);
    lists::FillSearchTitles(user_.get(), &box);
    EXPECT_EQ(rowsOf(box), cavyTitles + cavyTitles);
}

TEST_F(StatusBoxes, WithoutSettingsNoTitleIsAdded)
{
    QComboBox box;
    lists::FillSearchTitles(nullptr, &box);
    EXPECT_EQ(box.count(), 0);
}

TEST_F(StatusBoxes, TitleChoicesEmptyTheSearchList)
{
    lists::SearchListModel list;
    list.setRows({{"1", "Ash", "", ""}, {"2", "Bree", "", ""}});
    QComboBox box;
    box.addItem(QStringLiteral("Rex"));

    // Without titles the call still empties the search list but leaves the box alone. With titles,
    // as below, they are added after the existing rows.
    lists::FillCavyTitleChoices(list, &box);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(rowsOf(box), QStringList{"Rex"});

    lists::FillCavyTitleChoices(list, &box, {"Ch", "GrCh"});
    EXPECT_EQ(rowsOf(box), (QStringList{"Rex", "Ch", "GrCh"}));
}

// ---------------------------------------------------------- search fields and their values

class SearchFieldBoxes : public SearchFieldsFixture {};
// The base class is complete before herd_ is initialised, so its db_ and user can be used there.
class SearchFieldValueBoxes : public SearchFieldValuesFixture {
protected:
    // The herd the boxes are handed: this file, with these settings.
    Herd herd_{db_.shared(), user, HerdFolders{}};
};

TEST_F(SearchFieldBoxes, TheBoxNamesWhichFilterItServes)
{
    QComboBox first;
    // The object name decides which field list is loaded: "cboSearch" gets the first filter's
    // fields and "cboSearch2" the second's. Renaming a box therefore changes its contents.
    first.setObjectName(QStringLiteral("cboSearch"));
    first.addItem(QStringLiteral("old row"));
    lists::FillMainSearch(user.get(), &first);
    EXPECT_EQ(rowsOf(first), lists::mainSearchFields(*user, false));
    lists::FillMainSearch(user.get(), &first);  // emptied first: the same rows once
    EXPECT_EQ(rowsOf(first), lists::mainSearchFields(*user, false));

    QComboBox second;
    second.setObjectName(QStringLiteral("cboSearch2"));
    lists::FillMainSearch(user.get(), &second);
    EXPECT_EQ(rowsOf(second), lists::mainSearchFields(*user, true));
}

TEST_F(SearchFieldValueBoxes, ValuesOfTheColumnBehindAFieldReplaceTheRows)
{
    QComboBox box;
    box.addItem(QStringLiteral("stale"));
    // With the flag set, "Satin" is missing, though the same column lists it when the flag is
    // false, as the test without settings shows. The field name is matched in any case.
    lists::fillComboBreedList(&herd_, &box, QStringLiteral("breed"), true, nullptr);
    EXPECT_EQ(rowsOf(box), (QStringList{"O'Neil", "Rex"}));
    // A name that is no search field also empties the box, rather than leaving the values of the
    // previous field.
    lists::fillComboBreedList(&herd_, &box, QStringLiteral("Nonsense"), false, nullptr);
    EXPECT_EQ(box.count(), 0);
}

TEST_F(SearchFieldValueBoxes, StatusFillsTheFirstValueBoxWithTitles)
{
    QComboBox cboBreed;
    cboBreed.addItem(QStringLiteral("Rex"));
    // The box to fill and the first value box are the same here. "Rex" is removed before the
    // titles come in, so the count is exactly 13 and the first row is a title.
    lists::fillComboBreedList(&herd_, &cboBreed, QStringLiteral("Status"), false, &cboBreed);
    ASSERT_EQ(cboBreed.count(), 13);
    EXPECT_EQ(cboBreed.itemText(0), "My Cavies");

    // Asked for the second value box, the titles go to the first one again.
    QComboBox cboBreed2;
    cboBreed2.addItem(QStringLiteral("Rex"));
    // The box asked for is emptied but gets nothing; the titles are appended to cboBreed without
    // clearing it, so its 13 rows become 13 + 13 = 26.
    lists::fillComboBreedList(&herd_, &cboBreed2, QStringLiteral("status"), false, &cboBreed);
    EXPECT_EQ(cboBreed2.count(), 0);
    EXPECT_EQ(cboBreed.count(), 26);
}

TEST_F(SearchFieldValueBoxes, WithoutSettingsOnlyTheFixedFieldsList)
{
    QComboBox box;
    // This overload takes the connection and the settings separately, which allows null settings.
    // Breed still lists its values, while Microchip yields none and clears the rows left by Breed.
    lists::fillComboBreedList(&db_.connection(), nullptr, &box, QStringLiteral("Breed"), false, nullptr);
    EXPECT_EQ(rowsOf(box), (QStringList{"O'Neil", "Rex", "Satin"}));
    lists::fillComboBreedList(&db_.connection(), nullptr, &box, QStringLiteral("Microchip"), false, nullptr);
    EXPECT_EQ(box.count(), 0);
}

// ---------------------------------------------------------- groups

TEST(GroupBoxes, TheGroupChoicesReplaceTheRowsAndTheText)
{
    struct Case {
        const char* what;
        // No value differs from an empty list: both remove the old rows, but only a list, even an
        // empty one, clears the typed text.
        std::optional<QStringList> groups;
    };
    const std::vector<Case> cases{
        {"a list", QStringList{QStringLiteral("(B)"), QStringLiteral("(a)"), QStringLiteral("(A)")}},
        {"an empty list", QStringList{}},
        {"no list", std::nullopt},
    };
    // Copied, because fillGroupsCombo sorts the list it is given and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox box;
        box.setEditable(true);
        box.addItem(QStringLiteral("old"));
        box.setEditText(QStringLiteral("typed"));
        lists::fillGroupsCombo(c.groups, &box);
        // Worked out after the call, so from the sorted list. Sorting goes by character code, with
        // capitals before small letters: (B), (a), (A) becomes (A), (B), (a).
        EXPECT_EQ(rowsOf(box), c.groups ? lists::groupChoices(*c.groups) : QStringList());
        EXPECT_EQ(box.currentText(), c.groups ? QString() : QStringLiteral("typed"));
        if (c.groups) {
            EXPECT_TRUE(std::is_sorted(c.groups->cbegin(), c.groups->cend()));  // sorted in place
        }
    }
}

// ---------------------------------------------------------- custom fields

class FlaggedListBoxes : public CustomFieldsFixture {};

TEST_F(FlaggedListBoxes, FlaggedListHasARowPerField)
{
    QComboBox box;
    box.addItem(QStringLiteral("old"));
    lists::FillFlaggedList(user.get(), &box);
    EXPECT_EQ(rowsOf(box), lists::flaggedListRows(*user));
    ASSERT_EQ(box.count(), 16);

    // Without settings the 16 rows shrink to one, which also shows that a refill replaces the
    // rows.
    lists::FillFlaggedList(nullptr, &box);
    EXPECT_EQ(box.count(), 1);
}

} // namespace
