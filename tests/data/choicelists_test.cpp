#include "widgets/choiceboxes.h"
#include "data/choicelists.h"

#include "data/publicvar.h"
#include "base/languagedictionary.h"
#include "data/user.h"

#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

class ChoiceListsTest : public ::testing::Test {
protected:
    ChoiceListsTest() { box.setEditable(true); }

    struct Row {
        QString name{};
        QString colour{};
        QString breederId{};
        QString prefix{};
        QString deceased = QStringLiteral("False");
        QString sold = QStringLiteral("False");
        QString owner = QStringLiteral("True");
        QString cage{};
    };

    QString add(const Row& a)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, colour, breederId, prefix, deceased, sold, owner, cage) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {a.name, a.colour, a.breederId, a.prefix, a.deceased, a.sold, a.owner, a.cage});
        return QString::number(db.connection().lastInsertId());
    }

    QString addContact(const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {name});
        return QString::number(db.connection().lastInsertId());
    }

    PublicVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
    QComboBox box;
};

TEST_F(ChoiceListsTest, GetListOffersTheDistinctStoredValues)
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

TEST_F(ChoiceListsTest, GetListForContactColumnsShowsContactNames)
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

TEST_F(ChoiceListsTest, GetListWithMyStockAndExtraCondition)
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

TEST_F(ChoiceListsTest, GetListTakesOnlyRealColumnsAndTables)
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

TEST_F(ChoiceListsTest, GetListWithoutDatabaseEmptiesTheBox)
{
    box.addItem(QStringLiteral("old"));
    box.setEditText(QStringLiteral("kept"));
    publicVar.db.reset();
    lists::GetList(QStringLiteral("tree"), QStringLiteral("colour"), &box);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("kept"));
}

TEST_F(ChoiceListsTest, SingleChoicePresetsTheTextFromTheFirstRow)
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

class ListFilesTest : public ::testing::Test {
protected:
    ListFilesTest()
    {
        publicVar.VelmoranFolder = dir.filePath(QStringLiteral("data"));
        box.setEditable(true);
    }
    QString dataFile(const QString& name) const { return QDir(publicVar.VelmoranFolder).filePath(name); }

    PublicVarGuard guard;
    QTemporaryDir dir;
    QComboBox box;
};

TEST_F(ListFilesTest, SpeciesFileNamesStayInsideTheDataFolder)
{
    struct Case {
        QString species;
        QString breeds;
        QString colours;
    };
    const std::vector<Case> cases{
        {QStringLiteral("Dog"), QStringLiteral("Dog-Breeds.txt"), QStringLiteral("Dog-Colors.txt")},
        {QStringLiteral(" Guinea Pig "), QStringLiteral("Guinea Pig-Breeds.txt"),
         QStringLiteral("Guinea Pig-Colors.txt")},
        {QStringLiteral("../x"), QStringLiteral("..-chr47-x-Breeds.txt"), QStringLiteral("..-chr47-x-Colors.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species.toStdString());
        EXPECT_EQ(lists::breedListFileName(c.species), c.breeds);
        EXPECT_EQ(lists::colourListFileName(c.species), c.colours);
        EXPECT_FALSE(lists::breedListFileName(c.species).contains(QLatin1Char('/')));
    }
}

TEST_F(ListFilesTest, FillFromFileSortsEveryLine)
{
    testfiles::writeFile(dataFile(QStringLiteral("Dog-Breeds.txt")), "Rex\r\n\nAmber\n");
    box.addItem(QStringLiteral("old"));
    EXPECT_TRUE(lists::fillFromFile(&box, lists::breedListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(rowsOf(box), (QStringList{QString(), QStringLiteral("Amber"), QStringLiteral("Rex")}));

    testfiles::writeFile(dataFile(QStringLiteral("Dog-Colors.txt")), "");
    EXPECT_FALSE(lists::fillFromFile(&box, lists::colourListFileName(QStringLiteral("Dog"))));
    EXPECT_EQ(box.count(), 0);  // an empty file empties the box
}

TEST_F(ListFilesTest, FillFromFileRefusesMissingFilesAndPathsLeavingTheFolder)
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

TEST_F(ListFilesTest, FillFromFileCreatesAMissingDataFolder)
{
    ASSERT_FALSE(QDir(publicVar.VelmoranFolder).exists());
    EXPECT_FALSE(lists::fillFromFile(&box, QStringLiteral("Cat-Breeds.txt")));
    EXPECT_TRUE(QDir(publicVar.VelmoranFolder).exists());
}

TEST(FixedLists, CountriesSpeciesAndDelimiters)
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

TEST_F(ChoiceListsTest, AnimalListOfTheTreatmentWindows)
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

TEST_F(ChoiceListsTest, AppendListAddsTheMissingDefaults)
{
    box.addItems({QStringLiteral("Vet"), QStringLiteral("breeder")});
    box.setEditText(QStringLiteral("typed"));
    lists::appendList(&box, {QStringLiteral("Breeder"), QStringLiteral("Seller")});
    EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("Vet"), QStringLiteral("breeder"), QStringLiteral("Seller")}));
    EXPECT_EQ(box.currentText(), QStringLiteral("typed"));
}

} // namespace
