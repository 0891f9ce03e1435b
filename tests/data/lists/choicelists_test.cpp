#include "data/lists/choicelists.h"

#include "base/languagedictionary.h"
#include "data/lists/choicelistsfixture.h"
#include "data/db/user.h"

#include "support/statementlog.h"
#include "support/testfiles.h"

#include <QFile>
#include <QStandardItemModel>


#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

QStringList textsOf(const std::vector<lists::Choice>& choices)
{
    QStringList texts;
    for (const lists::Choice& choice : choices) texts << choice.text;
    return texts;
}

QStringList valuesOf(const std::vector<lists::Choice>& choices)
{
    QStringList values;
    for (const lists::Choice& choice : choices) values << choice.value;
    return values;
}

using ChoiceListsTest = ChoiceListsFixture;
using ListFilesTest = ListFilesFixture;

TEST_F(ChoiceListsTest, ListChoicesAreTheDistinctStoredValues)
{
    for (const char* colour : {"Black", "black", "", " ", "Unknown", "UNKNOWN", "Black", "Fawn`s -chr47- Red"})
        add({.name = QStringLiteral("x"), .colour = QString::fromUtf8(colour)});
    db.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('null colour')"));

    const auto choices = lists::listChoices(db.connection(), QStringLiteral("tree"), QStringLiteral("colour"));

    // Sorted with letter case ignored; values that differ only in case keep the database's order.
    EXPECT_EQ(textsOf(choices), (QStringList{QStringLiteral("Black"), QStringLiteral("black"), QStringLiteral("Fawn's / Red")}));
    EXPECT_EQ(valuesOf(choices), textsOf(choices));
}

// A value list of a large herd: the breeds and colours, indexed, are found
// one seek each, a few steps for a whole herd; any other column, or the own
// stock's values, by a pass over the animals. Either way the values are
// those of one pass over the table, whatever they hold (letter case, blanks,
// NULL, a blob, bytes that are no UTF-8).
TEST_F(ChoiceListsTest, ValueListsOfIndexedColumnsSeekEachValueAndOfferWhatAPassOffers)
{
    {
        db::Transaction together(db.connection());
        const QVariant stored[] = {"Rex", "rex", "Abyssinian", "", " ", "unknown", QVariant(), "Zo\u00eb",
                                   QByteArray("\x01raw", 4), "Fawn`s -chr47- Red"};
        for (int animal = 0; animal < 2000; ++animal) {
            const QVariant& value = stored[animal % std::size(stored)];
            db.exec(QStringLiteral("INSERT INTO tree (name, breed, colour, cage, owner) VALUES (?, ?, ?, ?, ?)"),
                    {QStringLiteral("Cavy %1").arg(animal), value, value, value, animal % 3 ? "True" : "False"});
        }
        db.exec(QStringLiteral("INSERT INTO tree (name, breed, colour, cage) VALUES ('odd', CAST(? AS TEXT), "
                               "CAST(? AS TEXT), CAST(? AS TEXT))"),
                {QByteArray("Te\xff"), QByteArray("Te\xff"), QByteArray("Te\xff")});
        ASSERT_TRUE(together.commit());
    }
    const struct {
        const char* column;
        bool myStockOnly;
        bool seeks;
    } cases[] = {
        {"breed", false, true},  {"colour", false, true}, {"Breed", false, true},
        {"cage", false, false},  {"breed", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.myStockOnly ? " of my stock" : ""));
        const QString column = QString::fromLatin1(c.column);
        std::vector<lists::Choice> choices;
        int steps = 0;
        {
            const StatementLog log(db.connection());
            choices = lists::listChoices(db.connection(), QStringLiteral("tree"), column, c.myStockOnly);
            steps = log.steps;
        }
        if (c.seeks)
            EXPECT_LT(steps, 400) << "a few steps per value, not a pass over 2,001 animals";
        else
            EXPECT_GT(steps, 2000);

        // What one pass over the table offers, without the indexes.
        db.exec(QStringLiteral("DROP INDEX IF EXISTS tree_breed"));
        db.exec(QStringLiteral("DROP INDEX IF EXISTS tree_colour"));
        const std::vector<lists::Choice> passed =
            lists::listChoices(db.connection(), QStringLiteral("tree"), column, c.myStockOnly);
        QString error;
        ASSERT_TRUE(dataConnect::makeFields(db.connection(), &error)) << error.toStdString();
        EXPECT_EQ(textsOf(choices), textsOf(passed));
        EXPECT_EQ(valuesOf(choices), valuesOf(passed));
        EXPECT_TRUE(textsOf(choices).contains(QStringLiteral("Zo\u00eb")));
        // The own stock lacks the odd one out.
        EXPECT_EQ(textsOf(choices).contains(QStringLiteral("Te\ufffd")), !c.myStockOnly);
    }
}

TEST_F(ChoiceListsTest, ListChoicesOfContactColumnsAreContactNamesWithTheirIds)
{
    const QString ann = addContact(QStringLiteral("Ann"));
    const QString zoe = addContact(QStringLiteral("Zoe"));
    const QString ann2 = addContact(QStringLiteral("Ann"));
    for (const QString& id : {zoe, ann, ann2, QStringLiteral("77"), ann})
        add({.name = QStringLiteral("x"), .breederId = id});

    const auto choices = lists::listChoices(db.connection(), QStringLiteral("tree"), QStringLiteral("BREEDERID"));

    EXPECT_EQ(textsOf(choices), (QStringList{QStringLiteral("Ann"), QStringLiteral("Ann"), QStringLiteral("Zoe")}));
    EXPECT_EQ(valuesOf(choices), (QStringList{ann, ann2, zoe}));  // sorted by name, each with its own id
    EXPECT_EQ(lists::getContactName(db.connection(), zoe), QStringLiteral("Zoe"));
    EXPECT_EQ(lists::getContactName(db.connection(), QStringLiteral("77")), QString());
    EXPECT_EQ(lists::getContactName(db.connection(), QString()), QString());
}

TEST_F(ChoiceListsTest, ListChoicesOfMyStockAndAnExtraCondition)
{
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine"), .cage = QStringLiteral("A")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Mine in B"), .cage = QStringLiteral("B")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Dead"), .deceased = QStringLiteral("True")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Sold"), .sold = QStringLiteral("True")});
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Not owned"), .owner = QStringLiteral("False")});

    struct Case {
        const char* what;
        bool myStockOnly;
        std::optional<lists::Condition> condition;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"my stock", true, std::nullopt, {QStringLiteral("Mine"), QStringLiteral("Mine in B")}},
        // The extra condition is bracketed: its OR cannot reach past my stock.
        {"an OR in the condition", true, sql::Condition::equals("cage", QStringLiteral("B")).or_(sql::Condition::isNotNull("id")),
         {QStringLiteral("Mine"), QStringLiteral("Mine in B")}},
        {"my stock in one cage", true, sql::Condition::equals("cage", QStringLiteral("B")), {QStringLiteral("Mine in B")}},
        {"every animal in one cage", false, sql::Condition::equals("cage", QStringLiteral("A")), {QStringLiteral("Mine")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textsOf(lists::listChoices(db.connection(), QStringLiteral("tree"), QStringLiteral("colour"), c.myStockOnly, c.condition)),
                  c.expected);
    }
}

TEST_F(ChoiceListsTest, ListChoicesTakeOnlyRealColumnsAndTables)
{
    add({.name = QStringLiteral("Bess"), .colour = QStringLiteral("Black")});
    // The user's language file shows "colour" as "Farbe" and maps "Name" to a
    // text that is no column.
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("colour"), QStringLiteral("Farbe"));
    dictionary->insert(QStringLiteral("name FROM tree; DROP TABLE tree; --"), QStringLiteral("Name"));
    baseVar().dictLanguage = dictionary;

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
        EXPECT_EQ(textsOf(lists::listChoices(db.connection(), c.table, c.column)), c.expected);
    }
    EXPECT_TRUE(db.connection().exec(QStringLiteral("SELECT 1 FROM tree")));
}

TEST_F(ChoiceListsTest, NoChoicesWithoutDatabase)
{
    add({.name = QStringLiteral("x"), .colour = QStringLiteral("Black")});
    db::Connection closed;
    EXPECT_TRUE(lists::listChoices(closed, QStringLiteral("tree"), QStringLiteral("colour")).empty());
    EXPECT_EQ(lists::singleChoiceText(closed, QStringLiteral("tree"), QStringLiteral("colour")), std::nullopt);
}

TEST_F(ChoiceListsTest, SingleChoiceTextIsTheColumnOfTheFirstRow)
{
    EXPECT_EQ(lists::singleChoiceText(db.connection(), QStringLiteral("productInfo"), QStringLiteral("productName")), QString());

    db.exec(QStringLiteral("INSERT INTO productInfo (productName) VALUES (?), (?)"),
            {QStringLiteral("Eggs `n -chr38- more"), QStringLiteral("Wool")});
    EXPECT_EQ(lists::singleChoiceText(db.connection(), QStringLiteral("productinfo"), QStringLiteral("PRODUCTNAME")),
              QStringLiteral("Eggs 'n & more"));
    EXPECT_EQ(lists::singleChoiceText(db.connection(), QStringLiteral("productInfo"), QStringLiteral("nosuch")), std::nullopt);
    EXPECT_EQ(lists::singleChoiceText(db.connection(), QStringLiteral("nosuch"), QStringLiteral("productName")), std::nullopt);
}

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

TEST_F(ListFilesTest, FileLinesAreSortedEveryLineIncluded)
{
    testfiles::writeFile(dataFile(QStringLiteral("Dog-Breeds.txt")), "Rex\r\n\nAmber\n");
    EXPECT_EQ(lists::fileLines(dataFolder, lists::breedListFileName(QStringLiteral("Dog"))),
              (QStringList{QString(), QStringLiteral("Amber"), QStringLiteral("Rex")}));

    testfiles::writeFile(dataFile(QStringLiteral("Dog-Colors.txt")), "");
    EXPECT_EQ(lists::fileLines(dataFolder, lists::colourListFileName(QStringLiteral("Dog"))), QStringList());
}

TEST_F(ListFilesTest, FileLinesRefuseMissingFilesAndPathsLeavingTheFolder)
{
    // A file beside the data folder and a link inside it pointing out.
    testfiles::writeFile(dir.filePath(QStringLiteral("x-Breeds.txt")), "Outside\n");
    testfiles::writeFile(dir.filePath(QStringLiteral("secret.txt")), "Secret\n");
    ASSERT_TRUE(QDir().mkpath(dataFolder));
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
        EXPECT_EQ(lists::fileLines(dataFolder, name), std::nullopt);
    }
    // The species word "../x" names a file inside the folder, not the one beside it.
    EXPECT_EQ(lists::fileLines(dataFolder, lists::breedListFileName(QStringLiteral("../x"))), std::nullopt);
}

TEST_F(ListFilesTest, FileLinesCreateAMissingDataFolder)
{
    ASSERT_FALSE(QDir(dataFolder).exists());
    EXPECT_EQ(lists::fileLines(dataFolder, QStringLiteral("Cat-Breeds.txt")), std::nullopt);
    EXPECT_TRUE(QDir(dataFolder).exists());
}

TEST(FixedLists, CountriesSpeciesAndDelimiters)
{
    BaseVarGuard guard;
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Dog"), QStringLiteral("Hund"));
    dictionary->insert(QStringLiteral("Ireland"), QStringLiteral("Irland"));
    baseVar().dictLanguage = dictionary;

    const QStringList countries = lists::countries();
    EXPECT_EQ(countries.size(), 35);
    EXPECT_EQ(countries.first(), QStringLiteral("Australia"));
    EXPECT_EQ(countries.indexOf(QStringLiteral("Finland")), countries.indexOf(QStringLiteral("Ireland")) + 1);
    EXPECT_EQ(countries.last(), QStringLiteral("Zimbabwe"));

    const QStringList species = lists::animalWords();
    EXPECT_EQ(species.size(), 22);
    EXPECT_EQ(species.at(6), QStringLiteral("Hund"));  // translated
    EXPECT_EQ(species.at(11), QStringLiteral("Guinea Pig"));
    EXPECT_EQ(species.last(), QStringLiteral("Other (enter it here)"));

    EXPECT_EQ(lists::delimiterWords(),
              (QStringList{QStringLiteral("Comma"), QStringLiteral("Colon"), QStringLiteral("Equals Sign"),
                           QStringLiteral("SemiColon"), QStringLiteral("Space"), QStringLiteral("Tab"),
                           QStringLiteral("Ahnentafel file")}));
}

TEST_F(ChoiceListsTest, AnimalListOfTheTreatmentWindows)
{
    User user;
    user.animalType = QStringLiteral("Goats");
    const QString bess = add({.name = QStringLiteral("Bess"), .prefix = QStringLiteral("Oak"), .cage = QStringLiteral("A")});
    const QString amy = add({.name = QStringLiteral("Amy`s"), .cage = QStringLiteral("B")});
    const QString cid = add({.name = QStringLiteral("Cid"), .sold = QStringLiteral("True"), .cage = QStringLiteral("A")});

    QStandardItemModel list;
    list.appendRow({new QStandardItem(QStringLiteral("old")), new QStandardItem(QStringLiteral("row"))});
    const auto rowsOfList = [&list] {
        QStringList rows;
        for (int r = 0; r < list.rowCount(); ++r) {
            rows << list.item(r, 0)->text() + QLatin1Char('|') + list.item(r, 1)->text();
            EXPECT_EQ(list.item(r, 0)->data(Qt::UserRole).toString(), list.item(r, 0)->text());
        }
        return rows;
    };

    lists::fillFrmVacDietSearchlist(db.connection(), &list, false);
    EXPECT_EQ(rowsOfList(), (QStringList{amy + QStringLiteral("|Amy's"), bess + QStringLiteral("|Bess (Oak)"),
                                         cid + QStringLiteral("|Cid")}));
    EXPECT_EQ(lists::vacDietCaption(user, false), QStringLiteral("All Records"));

    lists::fillFrmVacDietSearchlist(db.connection(), &list, true);
    EXPECT_EQ(rowsOfList(), (QStringList{amy + QStringLiteral("|Amy's"), bess + QStringLiteral("|Bess (Oak)")}));
    EXPECT_EQ(lists::vacDietCaption(user, true), QStringLiteral("My Goats"));

    lists::fillFrmVacDietSearchlist(db.connection(), &list, true, sql::Condition::equals("cage", QStringLiteral("A")));
    EXPECT_EQ(rowsOfList(), QStringList{bess + QStringLiteral("|Bess (Oak)")});

    lists::fillFrmVacDietSearchlist(db.connection(), &list, false, sql::Condition::equals("cage", QStringLiteral("A")));
    EXPECT_EQ(rowsOfList(), (QStringList{bess + QStringLiteral("|Bess (Oak)"), cid + QStringLiteral("|Cid")}));
}

// Names that sort and compare awkwardly: letter case, accents, quotes,
// wildcards, a number-like name, no name, and equal names added out of order.
class AnimalListOrder : public ChoiceListsTest {
protected:
    void SetUp() override
    {
        const char* names[] = {"Twin", "bess", "Élodie", "Bess", "O'Neil", "Amy`s", "50%", "a_b",
                               "élodie", "007", "", "Twin", "_x", "%", "Twin", "zed", "Zed"};
        int n = 0;
        for (const char* name : names) {
            const bool mine = n % 3 != 1;
            add({.name = QString::fromUtf8(name), .prefix = n % 4 == 0 ? QStringLiteral("Oak") : QString(),
                 .sold = mine ? QStringLiteral("False") : QStringLiteral("True"),
                 .cage = n % 2 ? QStringLiteral("A") : QStringLiteral("B")});
            ++n;
        }
        db.exec(QStringLiteral("INSERT INTO tree (name, deceased, sold, owner) VALUES (NULL, 'False', 'False', 'True')"));
    }

    QStringList lazyRows(bool myStock, const std::optional<sql::Condition>& extra)
    {
        const std::vector<qint64> ids = lists::vacDietIds(db.connection(), myStock, extra);
        const std::vector<QString> names = lists::vacDietNames(db.connection(), ids);
        QStringList rows;
        for (size_t row = 0; row < ids.size(); ++row) rows << QString::number(ids[row]) + QLatin1Char('|') + names[row];
        return rows;
    }
    QStringList wholeRows(bool myStock, const std::optional<sql::Condition>& extra)
    {
        QStringList rows;
        for (const QStringList& row : lists::vacDietRows(db.connection(), myStock, extra)) rows << row.join(QLatin1Char('|'));
        return rows;
    }
};

TEST_F(AnimalListOrder, IdsAndNamesReadApartGiveTheRowsAndOrderOfTheWholeList)
{
    const struct {
        bool myStock;
        std::optional<sql::Condition> extra;
        int rows;
    } cases[] = {
        {false, std::nullopt, 18},
        {true, std::nullopt, 12},
        {false, sql::Condition::equals("cage", QStringLiteral("A")), 8},
        {true, sql::Condition::equals("cage", QStringLiteral("A")), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "my stock " << c.myStock << ", cage " << c.extra.has_value());
        const QStringList whole = wholeRows(c.myStock, c.extra);
        EXPECT_EQ(whole.size(), c.rows);
        EXPECT_EQ(lazyRows(c.myStock, c.extra), whole);
    }
}

TEST_F(AnimalListOrder, NamesOfFewAndOfManyAnimalsAreTheSame)
{
    const std::vector<qint64> listed = lists::vacDietIds(db.connection(), false);
    std::vector<qint64> many;
    while (many.size() < 5000) {
        many.insert(many.end(), listed.begin(), listed.end());
        many.push_back(999999); // no such animal
    }
    const std::vector<QString> ofMany = lists::vacDietNames(db.connection(), many);
    ASSERT_EQ(ofMany.size(), many.size());
    for (size_t row = 0; row < listed.size() + 1; ++row)
        EXPECT_EQ(ofMany[row], lists::vacDietNames(db.connection(), std::span(many).subspan(row, 1)).front()) << row;
    EXPECT_EQ(ofMany[listed.size()], QString());
}

} // namespace
