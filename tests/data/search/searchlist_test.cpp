#include "data/search/searchlist.h"

#include "base/languagedictionary.h"
#include "data/db/dataconnect.h"
#include "data/herd/herd.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QAbstractItemModelTester>
#include <QDate>

#include <gtest/gtest.h>

namespace {

QString yearsAgo(int years) { return QDate::currentDate().addYears(-years).toString(QStringLiteral("yyyy-MM-dd")); }
QString monthsAgo(int months) { return QDate::currentDate().addMonths(-months).toString(QStringLiteral("yyyy-MM-dd")); }

// A small herd covering every status: the ids are the animals' tree ids.
class SearchList : public ::testing::Test {
protected:
    void SetUp() override
    {
        user_->animalType = QStringLiteral("Cavies");
        user_->male = QStringLiteral("Boar");
        user_->female = QStringLiteral("Sow");
        user_->lifeYears = 10;
        baseVar().dictLanguage.reset();

        addAnimal(1, "Ash", {{"prefix", "Oak"}, {"suffix", "Jr"}, {"sex", "male"}, {"breed", "Rex"},
                             {"colour", "Black_Tan"}, {"retired", "True"}, {"fatherId", "5"}, {"motherId", "6"},
                             {"DateAdded", "2021-05-01"}});
        addAnimal(2, "Bree", {{"sex", "female"}, {"breed", "Rex"}, {"colour", "Black"}, {"dob", monthsAgo(2)},
                              {"leased", "True"}, {"DateAdded", "2021-01-01"}});
        addAnimal(3, "Cole", {{"prefix", "Elm"}, {"sex", "male"}, {"breed", "Satin"}, {"colour", "BlackxTan"},
                              {"dob", yearsAgo(5)}, {"owner", "False"}, {"fatherId", ""}, {"motherId", ""},
                              {"DateAdded", "2022-01-01"}});
        addAnimal(4, "Dove", {{"sex", "female"}, {"breed", "Satin"}, {"colour", "Cream"}, {"dob", yearsAgo(4)},
                              {"deceased", "True"}, {"fatherId", ""}, {"motherId", ""}, {"DateAdded", "2020-06-01"}});
        addAnimal(5, "Emmy", {{"sex", "female"}, {"breed", "Rex"}, {"colour", "Red-chr37-Spot"}, {"dob", yearsAgo(1)},
                              {"sold", "True"}, {"fatherId", ""}, {"motherId", QVariant()},
                              {"DateAdded", "2019-01-01"}});
        addAnimal(6, "Finn", {{"sex", "male"}, {"breed", "Rex"}, {"dob", yearsAgo(20)}, {"DateAdded", "2023-01-01"}});
        addAnimal(7, "Gale", {{"sex", "undefined"}, {"breed", QVariant()}, {"dob", ""}, {"deceased", "True"}});
        addAnimal(8, "Hope", {{"dob", QVariant()}, {"deceased", "True"}});
        addAnimal(9, "Ivy", {{"breed", "O`Neil"}, {"dob", yearsAgo(10)}});
        addAnimal(10, "Jade", {{"dob", yearsAgo(10)}, {"deceased", "True"}, {"notes", "Selected for show"}});
        addAnimal(11, "\u00c9lodie", {{"breed", "Rex"}, {"colour", "\u00c9CRU"}, {"dob", yearsAgo(2)}});

        db_.exec("INSERT INTO soldStock (id, nameId, SoldTo) VALUES (1, '5', 'Kim'), (2, '2', ''), (3, '99', ''), "
                 "(4, '', 'Lee')");
        db_.exec("INSERT INTO purchases (id, nameId) VALUES (1, '3'), (2, '1')");
        db_.exec("INSERT INTO pictures (nameId, pic0) VALUES ('2', ?), ('4', NULL), ('6', ?)",
                 {QByteArray("jpeg"), QByteArray("jpeg")});
    }

    void addAnimal(int id, const QString& name, const QVariantMap& columns)
    {
        QVariantMap row{{"id", id},          {"name", name},        {"prefix", ""},     {"suffix", ""},
                        {"sex", ""},         {"breed", ""},         {"colour", ""},     {"dob", yearsAgo(3)},
                        {"deceased", "False"}, {"sold", "False"},   {"owner", "True"},  {"leased", "False"},
                        {"retired", "False"}, {"fatherId", "1"},    {"motherId", "2"},  {"notes", ""},
                        {"DateAdded", "2024-01-01"}};
        for (auto it = columns.begin(); it != columns.end(); ++it) row[it.key()] = it.value();
        QStringList placeholders(row.size(), QStringLiteral("?"));
        db_.exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                     .arg(row.keys().join(", "), placeholders.join(", ")),
                 row.values());
    }

    // Fills the list and gives the ids it shows, in order.
    QStringList fill(const lists::SearchRequest& request, bool showPrefix = false)
    {
        lists::SearchPane pane;
        pane.showPrefix = showPrefix;
        pane.searchSQLWhere = &stored_;
        pane.showResultsCount = [this] { ++resultLines_; };
        lists::FillCavySearchNames(Herd(db_.shared(), user_, HerdFolders{}), list_, request, pane);
        return list_.ids();
    }
    QStringList fillStatus(const QString& title, bool myStockOnly = false)
    {
        return fill({"Status", title, false, "", "", myStockOnly, 0, false});
    }

    // The animals that the web site builder selects with the stored condition.
    QStringList storedSelection()
    {
        QStringList ids;
        auto rs = dataConnect::GetRecordset(db_.connection(), "Select id,name FROM tree " + stored_.text + " ORDER by name",
                                            stored_.values);
        for (; rs && !rs->eof(); rs->moveNext()) ids << dataConnect::GetFieldString(rs.get(), "id");
        return ids;
    }

    BaseVarGuard guard_;
    TestDatabase db_;
    std::shared_ptr<User> user_ = std::make_shared<User>();
    lists::SearchListModel list_;
    dataConnect::Condition stored_{"untouched", {}};
    int resultLines_ = 0;
};

using Ids = QStringList;

TEST_F(SearchList, EveryStatusFilter)
{
    struct Case {
        QString title;
        bool myStockOnly;
        Ids ids;
    };
    const Case cases[] = {
        {"My Cavies", false, {"1", "2", "6", "9", "11"}},
        {"My Cavies", true, {"1", "2", "6", "9", "11"}},
        {"All Records", false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"All Records", true, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"Age < 12 Months", false, {"2"}},
        {"Age < 12 Months", true, {"2"}},
        {"Age > 12 Months", false, {"1", "3", "4", "6", "9", "10", "11"}},  // not without a birth date
        {"Age > 12 Months", true, {"1", "6", "9", "11"}},
        {"Leased", false, {"2"}},
        {"Retired", false, {"1"}},
        {"For Sale", false, {"2"}},  // 99 has no animal
        {"For Sale", true, {"2"}},
        {"Sold Stock", false, {"2", "5"}},
        {"Not My Stock", false, {"3"}},
        {"Not My Stock", true, {}},
        {"Deceased Stock", false, {"4", "6", "7", "8", "10"}},  // marked deceased, with or without a birth date
        {"Deceased Stock", true, {"6"}},
        {"Purchased Stock", false, {"1", "3"}},
        {"Has a photo (stored)", false, {"2", "6"}},
        {"Has a photo (stored)", true, {"2", "6"}},
        {"Orphan Record", false, {"3", "4", "5"}},  // a NULL mother is none
        {"Orphan Record", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.title + (c.myStockOnly ? " (my stock)" : "")).toStdString());
        EXPECT_EQ(fillStatus(c.title, c.myStockOnly), c.ids);
        EXPECT_EQ(fillStatus(c.title.toLower(), c.myStockOnly), c.ids);
    }
}

// An animal without parents is one whose parent ids are empty or NULL,
// either way round; one parent recorded is a parent.
TEST_F(SearchList, AnOrphanHasNoParentIdEmptyOrNull)
{
    const struct {
        int id;
        QVariant father;
        QVariant mother;
    } animals[] = {
        {12, QVariant(), QVariant()}, {13, QVariant(), ""}, {14, "", QVariant()},
        {15, "1", QVariant()},        {16, QVariant(), "2"}, {17, "1", "2"},
    };
    for (const auto& a : animals)
        addAnimal(a.id, QStringLiteral("Zed %1").arg(a.id), {{"fatherId", a.father}, {"motherId", a.mother}});
    EXPECT_EQ(fillStatus(QStringLiteral("Orphan Record")), (Ids{"3", "4", "5", "12", "13", "14"}));
}

TEST_F(SearchList, SecondCondition)
{
    struct Case {
        QString first;  // the first value, under "Status"
        QString field2;
        QString value2;
        int matchMode;
        Ids ids;
    };
    const Case cases[] = {
        {"All Records", "Breed", "Rex", 0, {"1", "2", "5", "6", "11"}},
        {"All Records", "Colour", "Black", 0, {"2"}},
        {"All Records", "Colour", "black", 0, {}},  // "is" keeps letter case
        {"All Records", "Breed", "O'Neil", 0, {"9"}},
        {"All Records", "Colour", "black", 1, {"1", "2", "3"}},
        {"All Records", "Colour", "k_T", 1, {"1"}},  // "_" is no wildcard
        {"All Records", "Colour", "%", 1, {"5"}},    // nor "%"
        {"All Records", "Colour", "\u00e9cru", 1, {"11"}},
        {"All Records", "Notes / Awards", "select", 1, {"10"}},
        {"All Records", "Breed", "Rex", 2, {"3", "4", "7", "8", "9", "10"}},  // a NULL breed passes
        {"All Records", "Sex", "sow", 0, {"2", "4", "5"}},
        {"All Records", "Breed", "Rex", 3, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"Leased", "Breed", "Satin", 0, {}},
        {"Deceased Stock", "Breed", "Satin", 0, {"4"}},
        {"Age > 12 Months", "Breed", "Rex", 0, {"1", "6", "11"}},
        {"Age > 12 Months", "Breed", "Rex", 2, {"3", "4", "9", "10"}},  // with "<>": the NULL breed fails
        {"Age > 12 Months", "Colour", "black", 1, {"1", "3"}},
        {"For Sale", "Breed", "Rex", 0, {"2"}},
        {"Purchased Stock", "Breed", "Satin", 0, {"3"}},
        {"Sold Stock", "Colour", "b", 1, {"2"}},
        {"", "Breed", "Satin", 0, {"3", "4"}},
        {"All Records", "No such field", "x", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.first + " / " + c.field2 + " / " + c.value2 + " / " + QString::number(c.matchMode))
                         .toStdString());
        EXPECT_EQ(fill({"Status", c.first, false, c.field2, c.value2, false, c.matchMode, false}), c.ids);
    }
}

TEST_F(SearchList, ValuesOfTheFirstField)
{
    struct Case {
        QString field;
        QString value;
        bool myStockOnly;
        Ids ids;
    };
    const Case cases[] = {
        {"Breed", "Satin", false, {"3", "4"}},
        {"Breed", "Satin", true, {}},
        {"Sex", "Boar", false, {"1", "3", "6"}},  // the settings' sex word finds the stored sex
        {"Breed", "O'Neil", false, {"9"}},
        {"Colour", "Red%Spot", false, {"5"}},
        {"Notes / Awards", "x'); DROP TABLE tree; --", false, {}},
        {"Breed", "", false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"Breed", "", true, {"1", "2", "6", "9", "11"}},
        {"Status", "Unknown title", false, {}},  // "Status" is no column
        {"Nonsense", "x", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field + " / " + c.value).toStdString());
        EXPECT_EQ(fill({c.field, c.value, false, "", "", c.myStockOnly, 0, false}), c.ids);
    }
    EXPECT_EQ(fillStatus("All Records"), fillStatus("All Records"));  // the table survived
}

TEST_F(SearchList, OrderHeadingAndShownNames)
{
    const Ids byName = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    EXPECT_EQ(fill({"Status", "All Records", false, "", "", false, 0, false}), byName);
    EXPECT_EQ(list_.heading(), "Right-click for options");
    EXPECT_EQ(list_.data(list_.index(0, 0)).toString(), "Ash");
    EXPECT_EQ(list_.data(list_.index(0, 0), lists::SearchListModel::IdRole).toString(), "1");
    EXPECT_EQ(list_.data(list_.index(10, 0)).toString(), "\u00c9lodie");

    EXPECT_EQ(fill({"Status", "All Records", false, "", "", false, 0, true}),
              (Ids{"5", "4", "2", "1", "3", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(list_.heading(), "Sort by date added");

    // Ordered by prefix, then name; shown with prefix and suffix.
    EXPECT_EQ(fill({"Status", "All Records", false, "", "", false, 0, false}, true),
              (Ids{"2", "4", "5", "6", "7", "8", "9", "10", "11", "3", "1"}));
    list_.setShowPrefix(true);
    EXPECT_EQ(list_.data(list_.index(10, 0)).toString(), "Oak Ash Jr");
    EXPECT_EQ(list_.data(list_.index(9, 0)).toString(), "Elm Cole");
}

TEST_F(SearchList, ShownNamesAreInDisplayForm)
{
    db_.exec("UPDATE tree SET name = 'Bree`s -chr47- Best' WHERE id = 2");
    fill({"Breed", "Rex", false, "", "", false, 0, false});
    EXPECT_EQ(list_.data(list_.index(1, 0)).toString(), "Bree's / Best");
}

TEST_F(SearchList, TranslatedTitlesAndFields)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("All Records"), QStringLiteral("Tous"));
    dictionary->insert(QStringLiteral("My"), QStringLiteral("Mes"));
    dictionary->insert(QStringLiteral("Breed"), QStringLiteral("Race"));
    dictionary->insert(QStringLiteral("Right-click for options"), QStringLiteral("Clic droit"));
    baseVar().dictLanguage = dictionary;

    EXPECT_EQ(fillStatus("Tous").size(), 11);
    EXPECT_EQ(list_.heading(), "Clic droit");
    EXPECT_EQ(fillStatus("Mes Cavies"), (Ids{"1", "2", "6", "9", "11"}));
    EXPECT_EQ(fill({"Race", "Satin", false, "", "", false, 0, false}), (Ids{"3", "4"}));
}

TEST_F(SearchList, StoredConditionSelectsTheSameAnimals)
{
    struct Case {
        lists::SearchRequest request;
        Ids animals;  // the animals of `tree` that the stored condition selects, by name
    };
    const Case cases[] = {
        {{"Status", "My Cavies", false, "", "", false, 0, false}, {"1", "2", "6", "9", "11"}},
        {{"Status", "Deceased Stock", false, "", "", true, 0, false}, {"6"}},
        {{"Status", "Age > 12 Months", false, "Breed", "Rex", true, 0, false}, {"1", "6", "11"}},
        {{"Status", "Leased", false, "Colour", "bl", false, 1, false}, {"2"}},
        {{"Breed", "Satin", false, "", "", false, 0, false}, {"3", "4"}},
        {{"Status", "For Sale", false, "", "", false, 0, false}, {"2"}},  // 99 has no record
        {{"Status", "Purchased Stock", false, "", "", true, 0, false}, {"1", "3"}},  // never my stock only
        {{"Status", "Sold Stock", false, "Breed", "Rex", false, 0, false}, {"2", "5"}},
        {{"Nonsense", "x", false, "", "", false, 0, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.request.searchField + " / " + c.request.searchValue).toStdString());
        stored_ = {"untouched", {}};
        fill(c.request);
        EXPECT_NE(stored_.text, "untouched");
        EXPECT_EQ(storedSelection(), c.animals);
    }

    // The photo filter keeps the condition of the fill before.
    fillStatus("Leased");
    const dataConnect::Condition before = stored_;
    fillStatus("Has a photo (stored)");
    EXPECT_EQ(stored_.text, before.text);
}

TEST_F(SearchList, EveryFillWritesTheResultLineOnce)
{
    const QString titles[] = {"My Cavies", "Age < 12 Months", "Has a photo (stored)", "For Sale", "Orphan Record"};
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        resultLines_ = 0;
        fillStatus(title);
        EXPECT_EQ(resultLines_, 1);
    }
    resultLines_ = 0;
    fill({"Nonsense", "x", false, "", "", false, 0, false});
    EXPECT_EQ(resultLines_, 1);
}

TEST_F(SearchList, WithoutDatabaseTheListStaysEmpty)
{
    const Herd closed(std::make_shared<db::Connection>(), user_, HerdFolders{});
    for (const char* title : {"All Records", "Age < 12 Months", "Has a photo (stored)"}) {
        SCOPED_TRACE(title);
        list_.setRows({{"1", "Ash", "", ""}});
        lists::FillCavySearchNames(closed, list_, {"Status", title, false, "", "", false, 0, false});
        EXPECT_EQ(list_.ids(), Ids{});
    }
}

TEST_F(SearchList, RowsFromARecordSet)
{
    list_.setColumns(3);
    auto rs = dataConnect::GetRecordset(db_.connection(), "SELECT id, name FROM tree WHERE id < 3 ORDER BY id");
    lists::loadSearchColumns(rs.get(), list_);
    EXPECT_EQ(list_.ids(), (Ids{"1", "2"}));
    EXPECT_EQ(list_.columnCount(), 3);
    EXPECT_EQ(list_.data(list_.index(1, 2)).toString(), "");
    EXPECT_EQ(list_.data(list_.index(1, 0)).toString(), "Bree");

    // nameId before id, unless it is empty.
    rs = dataConnect::GetRecordset(db_.connection(), "SELECT * FROM soldStock ORDER BY id");
    lists::loadSearchColumns(rs.get(), list_);
    EXPECT_EQ(list_.ids(), (Ids{"5", "2", "99", "4"}));

    lists::loadSearchColumns(nullptr, list_);
    EXPECT_EQ(list_.rowCount(), 0);
}

TEST_F(SearchList, ModelSignalsOneResetPerFill)
{
    QAbstractItemModelTester tester(&list_, QAbstractItemModelTester::FailureReportingMode::Fatal);
    int resets = 0, headings = 0, changes = 0;
    QObject::connect(&list_, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&list_, &QAbstractItemModel::headerDataChanged, [&] { ++headings; });
    QObject::connect(&list_, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex& last) {
                         ++changes;
                         EXPECT_EQ(first.row(), 0);
                         EXPECT_EQ(last.row(), list_.rowCount() - 1);
                     });
    fillStatus("All Records");
    EXPECT_EQ(resets, 1);  // emptied before and filled after: the first clear had nothing to empty
    EXPECT_EQ(headings, 1);
    resets = 0;
    fillStatus("Leased");
    EXPECT_EQ(resets, 2);  // emptied, then filled in one go
    list_.setShowPrefix(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list_.headerData(0, Qt::Horizontal).toString(), "Right-click for options");
    EXPECT_FALSE(list_.index(0, 0, list_.index(0, 0)).isValid());
    EXPECT_EQ(list_.rowCount(list_.index(0, 0)), 0);
}

// The list sorts names itself; its order must be the database's own.
TEST(SearchListOrder, SameOrderAsTheDatabase)
{
    BaseVarGuard guard;
    TestDatabase db;
    const Herd herd(db.shared(), std::make_shared<User>(), HerdFolders{});
    const QString head24 = QString(24, QLatin1Char('a'));
    const QVariant names[] = {
        QVariant(),                       // NULL before every text
        "",                               // the empty text before every other
        "b", "a", "A", "\u00e4", "Bella", "bella", "Bella",  // a tie keeps the order of the ids
        QString::fromUtf8("\xF0\x9F\x98\x80"),          // U+1F600: two UTF-16 units from U+D800
        "\uFF21",                        // U+FF21 comes before it by code point, after it by UTF-16 unit
        head24, head24 + "Y", head24 + "X", head24 + "XY",
        "O`Neil", "Oak", "a-chr47-b", "a0",  // sorted by their stored form
    };
    const QVariant prefixes[] = {"Oak", QVariant(), "", "Elm", "Oak", "", "Elm"};
    int id = 0;
    for (const QVariant& name : names) {
        const QVariant& prefix = prefixes[id % std::size(prefixes)];
        db.exec("INSERT INTO tree (id, name, prefix) VALUES (?, ?, ?)", {++id, name, prefix});
    }

    for (const bool showPrefix : {false, true}) {
        SCOPED_TRACE(showPrefix ? "by prefix, then name" : "by name");
        const QString order = showPrefix ? "prefix, name, id" : "name, id";
        QStringList expected;
        for (auto rs = dataConnect::GetRecordset(db.connection(), "SELECT id FROM tree ORDER BY " + order); rs && !rs->eof();
             rs->moveNext()) {
            expected << dataConnect::GetFieldString(rs.get(), "id");
        }
        ASSERT_EQ(expected.size(), id);

        lists::SearchListModel list;
        lists::SearchPane pane;
        pane.showPrefix = showPrefix;
        lists::FillCavySearchNames(herd, list, {"Status", "All Records", false, "", "", false, 0, false}, pane);
        EXPECT_EQ(list.ids(), expected);
        lists::fill12MonthSearchList(herd, list, {}, false, pane);  // dob is NULL everywhere: nothing older
        EXPECT_EQ(list.rowCount(), 0);
    }
}

TEST(SearchListPattern, ContainsPatternEscapesWildcards)
{
    EXPECT_EQ(lists::containsPattern("a_b"), "%a\\_b%");
    EXPECT_EQ(lists::containsPattern("5%"), "%5\\%%");
    EXPECT_EQ(lists::containsPattern("a\\b"), "%a\\\\b%");
    EXPECT_EQ(lists::containsPattern(""), "%%");
}

} // namespace
