#include "data/search/simplesearch.h"

#include "base/validate.h"
#include "data/lists/choicelists.h"
#include "data/db/dataconnect.h"
#include "data/search/searchlist.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

// Names that trip up a search done outside the database: letter case,
// accents (which LIKE does not fold), apostrophes (stored as backticks),
// the LIKE wildcards "%" and "_", names that are equal, NULL names found by
// their call name or tag, and enough plain animals to fill several pages.
class SimpleSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct Animal {
            QVariant name, callname, tag, prefix, grouped;
            const char* sex;
            bool mine;
        };
        const std::vector<Animal> tricky{
            {"Dawn", "", "", "Oak", "(Show team)", "female", true},
            {"dawn", QVariant(), QVariant(), "", "", "male", false},
            {"DAWN", "", "D-1", QVariant(), "(Show team 2)", "Female", true},
            {"Dawn", "Dee", "", "Elm", "", "undefined", true},  // equal to the first
            {"Zo\u00eb", "", "", "", "", "female", true},
            {"ZO\u00cb", "", "", "Oak", "", "male", true},
            {"\u00c9lan", "\u00e9lan", "", "", "", "male", false},
            {"O`Hara", "", "", "O`Neil", "", "male", true},
            {"100% Gold", "", "", "", "", "female", true},
            {"100 Gold", "", "", "", "", "female", true},
            {"Snow_White", "", "", "", "", "female", true},
            {"Snow White", "", "", "", "", "female", true},
            {"SnowXWhite", "", "", "", "", "female", true},
            {QVariant(), "Dawnie", "", "", "", "male", true},
            {QVariant(), QVariant(), "DAW-9", "", "", "male", true},
            {QVariant(), QVariant(), QVariant(), "Oak", "", "male", true},
            {"Rock -chr38- Roll", "", "", "", "", "male", true},
            {"", "", "", "", "", "", true},
        };
        for (const Animal& a : tricky) add(a.name, a.callname, a.tag, a.prefix, a.grouped, a.sex, a.mine);
        for (int i = 0; i < 300; ++i) {
            add(QStringLiteral("Herd %1").arg(i % 37), i % 5 == 0 ? QVariant("Daw") : QVariant(""),
                QStringLiteral("T%1").arg(i), i % 3 ? QVariant("Vale") : QVariant(), "", i % 2 ? "male" : "female",
                i % 4 != 0);
        }
    }

    void add(const QVariant& name, const QVariant& callname, const QVariant& tag, const QVariant& prefix,
             const QVariant& grouped, const char* sex, bool mine)
    {
        db_.exec(QStringLiteral("INSERT INTO tree (name, callname, tag, prefix, suffix, grouped, sex, deceased, sold, "
                                "owner) VALUES (?, ?, ?, ?, '', ?, ?, 'False', 'False', ?)"),
                 {name, callname, tag, prefix, grouped, QString::fromLatin1(sex),
                  mine ? QStringLiteral("True") : QStringLiteral("False")});
    }

    // The animals the query of a request selects, read from the table
    // itself (no index) and sorted by the database: what the list must show.
    QStringList plainQuery(const lists::SimpleSearchRequest& request)
    {
        // The search box's hint is no text.
        QString text = validate::rma(request.typed);
        if (text.compare(QStringLiteral("Enter Search Text"), Qt::CaseInsensitive) == 0) text.clear();
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        const auto like = [&](const QString& column) {
            return ascii ? column + QStringLiteral(" LIKE ? ESCAPE '\\'")
                         : QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(column);
        };
        QStringList where;
        QVariantList values;
        if (request.titles) {
            if (!text.isEmpty()) {
                where << like(QStringLiteral("trim(ifnull(prefix, '') || ' ' || ifnull(name, '') || ' ' || "
                                             "ifnull(suffix, ''))"));
                values << lists::containsPattern(text);
            }
        } else if (text.isEmpty()) {
            where << QStringLiteral("(name IS NOT NULL OR callname IS NOT NULL OR tag IS NOT NULL)");
        } else {
            where << QStringLiteral("(%1 OR %2 OR %3)").arg(like("name"), like("callname"), like("tag"));
            values << lists::containsPattern(text) << lists::containsPattern(text) << lists::containsPattern(text);
        }
        if (request.myStockOnly) where << QLatin1String(lists::myStockCondition);
        if (!request.group.isEmpty()) {
            where << like(QStringLiteral("grouped"));
            values << lists::containsPattern(validate::rma(request.group));
        }
        QString sql = QStringLiteral("SELECT id FROM tree NOT INDEXED");
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += request.titles ? QStringLiteral(" ORDER BY prefix, name, id") : QStringLiteral(" ORDER BY name, id");
        QStringList ids;
        for (auto rs = dataConnect::GetRecordset(db_.connection(), sql, values); rs && !rs->eof(); rs->moveNext())
            ids << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        return ids;
    }

    static QStringList texts(const std::vector<qint64>& ids)
    {
        QStringList texts;
        for (const qint64 id : ids) texts << QString::number(id);
        return texts;
    }

    // Each typing is a fresh search typed letter by letter: every list
    // equals the plain query's, and the last one was narrowed in memory.
    // So does each list a second search writes into the ids the list held
    // before, as the main window's list is refilled.
    void expectTypingsListAsThePlainQuery(const std::vector<std::vector<const char*>>& typings)
    {
        for (const auto& typing : typings) {
            lists::SimpleSearch search;
            lists::SimpleSearch inPlace;
            std::vector<qint64> written{-1, 4294967296LL, 3};
            for (const char* typed : typing) {
                const lists::SimpleSearchRequest request{QString::fromLatin1(typed), false, false, {}};
                SCOPED_TRACE(request.typed.toStdString());
                const QStringList expected = plainQuery(request);
                EXPECT_EQ(texts(search.run(db_.connection(), request)), expected);
                EXPECT_TRUE(inPlace.run(db_.connection(), request, written));
                EXPECT_EQ(texts(written), expected);
            }
            EXPECT_TRUE(search.narrowed());
        }
    }

    BaseVarGuard guard_;
    TestDatabase db_;
};

} // namespace

// Typing letter by letter, taking letters back and changing the other
// controls: every list is exactly the plain query's, in its order, whether
// the search narrowed what it held, took back a kept result or asked the
// database.
TEST_F(SimpleSearchTest, EveryKeystrokeGivesThePlainQuerysRows)
{
    struct Step {
        const char* typed;
        bool titles = false;
        bool mine = false;
        const char* group = "";
    };
    struct Case {
        const char* title;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"letters added and taken back",
         {{""}, {"d"}, {"da"}, {"daw"}, {"dawn"}, {"daw"}, {"da"}, {"d"}, {""}, {"D"}, {"DAW"}, {"dAwN"}}},
        {"accents, from plain letters to folded ones", {{"z"}, {"zo"}, {"zo\u00eb"}, {"ZO\u00cb"}, {"zo"}, {"\u00e9"}, {"\u00c9l"}}},
        {"apostrophes as stored", {{"o"}, {"o'"}, {"o'h"}, {"O'HARA"}, {"'"}}},
        {"wildcards match only themselves", {{"%"}, {"100%"}, {"100"}, {"_"}, {"snow_"}, {"snow_w"}, {"snow"}}},
        {"escaped characters", {{"&"}, {"rock &"}, {"-chr"}}},
        {"titles", {{"", true}, {"oak", true}, {"oak d", true}, {"oak", true}, {"vale h", true}}},
        {"own stock and groups",
         {{"d", false, true}, {"da", false, true}, {"d"}, {"da", false, false, "(Show team)"},
          {"dawn", false, false, "(Show team)"}, {"da", false, true, "(Show team 2)"}}},
        {"the search box's hint", {{"Enter Search Text"}, {"d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        lists::SimpleSearch search;
        for (const Step& step : c.steps) {
            const lists::SimpleSearchRequest request{QString::fromUtf8(step.typed), step.titles, step.mine,
                                                     QString::fromUtf8(step.group)};
            SCOPED_TRACE(request.typed.toStdString());
            const QStringList got = texts(search.run(db_.connection(), request));
            EXPECT_EQ(got, plainQuery(request));
        }
    }
}

// Names, call names and tags of every length a row's texts are kept with,
// beside empty and NULL ones: narrowing finds the same rows as the query,
// whichever text of a row holds the letters typed and however long the
// texts before it are.
TEST_F(SimpleSearchTest, LongTextsNarrowAsTheQueryFinds)
{
    const auto text = [](int length, const char* end) {
        const QString tail = QString::fromLatin1(end);
        return QString(length - int(tail.size()), QLatin1Char('l')) + tail;
    };
    struct Animal {
        QVariant name, callname, tag;
    };
    const std::vector<Animal> animals{
        {text(253, "qa"), "", ""},
        {text(254, "qb"), QVariant(), "qz"},
        {text(255, "qc"), text(300, "qd"), QVariant()},
        {QVariant(), text(254, "qe"), text(70000, "qf")},
        {text(1000, "qg"), text(253, "x"), text(254, "qh")},
        {"", text(255, "qi"), ""},
        {"q", "", text(260, "x")},
        {text(256, "ab"), "", ""},
        {text(300, "xy"), "", ""},
    };
    for (const Animal& a : animals) add(a.name, a.callname, a.tag, "", "", "male", true);
    const std::vector<std::vector<const char*>> typings{
        {"", "l", "ll", "lq", "lqa"},
        {"q", "qb", "q", "qd", "q", "qf", "q", "qh", "q", "qi", "q", "qz"},
        {"lll", "lllq", "lllqe", "lllq", "lllqg"},
        {"", "l", "lx"},
        {"", "x"},
        // A result taken back leaves its room to the next narrowing, which
        // keeps none of its long lengths.
        {"", "a", "", "x", "xy"},
    };
    expectTypingsListAsThePlainQuery(typings);
}

// Ids that do not fit in four bytes, met first or after many that do:
// every list holds them as the table does, narrowed or queried.
TEST_F(SimpleSearchTest, IdsOfEveryWidthAreListedAsStored)
{
    for (const qint64 id : {qint64(4294967295LL), qint64(4294967296LL), qint64(-7), qint64(9000000000000000000LL)}) {
        const bool ok = db_.connection().exec(
            QStringLiteral("INSERT INTO tree (id, name, callname, sex, deceased, sold, owner) "
                           "VALUES (?, ?, ?, 'male', 'False', 'False', 'True')"),
            {id, QStringLiteral("Wide %1").arg(id), id < 0 ? QVariant("Dawnwide") : QVariant()});
        ASSERT_TRUE(ok) << db_.connection().lastError().toStdString();
    }
    expectTypingsListAsThePlainQuery({{"", "w", "wi", "wide 4", "wide 42"},
                                      {"d", "da", "dawnw"},
                                      {"wide -", "wide -7"},
                                      {"w", "wide 4", "w", "wide -", "w", "wide 9", "wi"}});
}

// A kept result serves only the file as it was: a write in between makes
// the next keystroke ask the database again.
TEST_F(SimpleSearchTest, AWriteBetweenKeystrokesIsSeen)
{
    lists::SimpleSearch search;
    const lists::SimpleSearchRequest daw{QStringLiteral("daw"), false, false, {}};
    const lists::SimpleSearchRequest dawn{QStringLiteral("dawn"), false, false, {}};
    search.run(db_.connection(), daw);
    add("Dawnlight", "", "", "", "", "male", true);
    EXPECT_EQ(texts(search.run(db_.connection(), dawn)), plainQuery(dawn));
    EXPECT_FALSE(search.narrowed());
    EXPECT_EQ(texts(search.run(db_.connection(), daw)), plainQuery(daw));
    EXPECT_FALSE(search.narrowed());
    // Without a write the text taken back is answered from memory.
    EXPECT_EQ(texts(search.run(db_.connection(), dawn)), plainQuery(dawn));
    EXPECT_TRUE(search.narrowed());
    EXPECT_EQ(texts(search.run(db_.connection(), daw)), plainQuery(daw));
    EXPECT_TRUE(search.narrowed());
}

// Which writes between two keystrokes the kept results outlive: only those
// of the animals' table make the search read again (readsAgain tells so
// before the keystroke runs).
struct WriteBetween {
    const char* name;
    const char* sql;
    bool readsAgain;
};

void PrintTo(const WriteBetween& write, std::ostream* out) { *out << write.name; }

class SimpleSearchWriteTest : public SimpleSearchTest, public ::testing::WithParamInterface<WriteBetween> {};

TEST_P(SimpleSearchWriteTest, OnlyAWriteOfTheAnimalsMakesTheNextKeystrokeReadAgain)
{
    lists::SimpleSearch search;
    const lists::SimpleSearchRequest daw{QStringLiteral("daw"), false, false, {}};
    const lists::SimpleSearchRequest dawn{QStringLiteral("dawn"), false, false, {}};
    search.run(db_.connection(), daw);
    EXPECT_FALSE(search.readsAgain(db_.connection(), dawn));
    ASSERT_TRUE(db_.connection().exec(QString::fromLatin1(GetParam().sql)));

    EXPECT_EQ(search.readsAgain(db_.connection(), dawn), GetParam().readsAgain);
    EXPECT_EQ(texts(search.run(db_.connection(), dawn)), plainQuery(dawn));
    EXPECT_EQ(search.narrowed(), !GetParam().readsAgain);
    // Taken back, the shorter text is answered from memory unless the
    // longer one was read again.
    EXPECT_EQ(search.readsAgain(db_.connection(), daw), GetParam().readsAgain);
}

INSTANTIATE_TEST_SUITE_P(
    , SimpleSearchWriteTest,
    ::testing::Values(
        WriteBetween{"AViewRecorded", "INSERT INTO recent (nameId, dateAdded) VALUES ('1', '2026-01-01')", false},
        WriteBetween{"TheSettingsSaved", "UPDATE settings SET CustomName7 = 'Colour'", false},
        WriteBetween{"AnAnimalRenamed", "UPDATE tree SET name = 'Dawnlight' WHERE name = 'Herd 3'", true},
        WriteBetween{"AnAnimalsNotesSaved", "UPDATE tree SET notes = 'seen' WHERE name = 'Herd 3'", true}),
    [](const ::testing::TestParamInfo<WriteBetween>& info) { return std::string(info.param.name); });

// The list holds the ids of a fill and reads names and looks a page at a
// time: every row shows what its record holds, whatever page it is on.
TEST_F(SimpleSearchTest, TheListShowsEachRowAsItsRecordHoldsIt)
{
    lists::SimpleSearch search;
    const std::vector<qint64> ids = search.run(db_.connection(), {QString(), false, false, {}});
    ASSERT_GT(ids.size(), std::size_t(2 * lists::SearchListModel::pageRows));
    std::vector<qint64> shown = ids;
    shown.push_back(ids.front());  // an animal may stand twice in a list

    lists::SearchListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setIds(db_.shared(), shown);
    ASSERT_EQ(list.rowCount(), int(shown.size()));
    // Looking at the first rows reads their page alone.
    list.data(list.index(3, 0));
    EXPECT_EQ(list.pagesRead(), 1);

    for (const bool showPrefix : {false, true}) {
        list.setShowPrefix(showPrefix);
        for (int row = 0; row < list.rowCount(); ++row) {
            SCOPED_TRACE(row);
            const qint64 id = shown[std::size_t(row)];
            auto rs = dataConnect::GetRecordset(db_.connection(),
                QStringLiteral("SELECT name, prefix, suffix, sex, (%1) AS mine FROM tree WHERE id = ?")
                    .arg(QLatin1String(lists::myStockCondition)),
                {id});
            ASSERT_TRUE(rs);
            const auto field = [&rs](const char* column) {
                return validate::rpa(dataConnect::GetFieldString(rs.get(), QString::fromLatin1(column), true));
            };
            const QString name = field("name");
            const QString expected =
                showPrefix ? (field("prefix") + ' ' + name + ' ' + field("suffix")).trimmed() : name;
            EXPECT_EQ(list.data(list.index(row, 0)).toString(), expected);
            EXPECT_EQ(list.data(list.index(row, 0), lists::SearchListModel::IdRole).toString(), QString::number(id));
            const QString sex = field("sex").toLower();
            int look = sex == "male" ? lists::SearchListModel::SexMale
                                     : (sex == "female" ? lists::SearchListModel::SexFemale : 0);
            if (field("mine") == "1") look |= lists::SearchListModel::MyStock;
            EXPECT_EQ(list.data(list.index(row, 0), lists::SearchListModel::LookRole).toInt(), look);
        }
    }
    // Every row of the list, not only those read, for export and bulk actions.
    EXPECT_EQ(list.ids().size(), int(shown.size()));
}

// A list keeps the herd it was filled from: once that connection has gone,
// the pages not read yet stay empty instead of reading whatever is open now.
TEST_F(SimpleSearchTest, TheListReadsNothingOnceItsHerdHasClosed)
{
    lists::SimpleSearch search;
    const std::vector<qint64> ids = search.run(db_.connection(), {QString(), false, false, {}});
    const int later = lists::SearchListModel::pageRows;  // the first row of the second page
    ASSERT_GT(ids.size(), std::size_t(later));
    lists::SearchListModel live;
    live.setIds(db_.shared(), ids);
    const QString laterName = live.data(live.index(later, 0)).toString();
    ASSERT_FALSE(laterName.isEmpty());

    auto herd = std::make_shared<db::Connection>();
    ASSERT_TRUE(herd->open(db_.path(), TestDatabase::key));
    lists::SearchListModel list;
    list.setIds(herd, ids);
    EXPECT_EQ(list.data(list.index(0, 0)).toString(), live.data(live.index(0, 0)).toString());
    herd.reset();
    EXPECT_EQ(list.data(list.index(later, 0)).toString(), QString());
    EXPECT_EQ(list.idAt(later), QString::number(ids[std::size_t(later)]));
}

// A filter fill with no condition lists the whole herd. While the simple
// search keeps the herd for the empty text, the fill takes it from there;
// every list is exactly the plain query's, whether it came from memory or
// from the database.
TEST_F(SimpleSearchTest, AFillOfTheWholeHerdListsThePlainQuerysRows)
{
    enum class Write { None, Own, Other };
    enum class Order { ByName, ByPrefix, ByDateAdded };
    struct Case {
        const char* title;
        std::vector<lists::SimpleSearchRequest> before;  // the simple searches run first
        Write write = Write::None;
        bool searchAgain = false;  // the empty text searched again after the write
        Order order = Order::ByName;
        bool namedDawn = false;    // a second condition: the name is "Dawn"
        bool herdKept = false;     // the simple search holds the whole herd in the fill's order
    };
    const lists::SimpleSearchRequest empty{};
    const lists::SimpleSearchRequest emptyTitles{QString(), true, false, {}};
    const auto typed = [](const char* text) { return lists::SimpleSearchRequest{QString::fromLatin1(text), false, false, {}}; };
    const std::vector<Case> cases{
        {"the empty text kept", {empty}, Write::None, false, Order::ByName, false, true},
        {"letters typed after it", {empty, typed("d"), typed("da")}, Write::None, false, Order::ByName, false, true},
        {"titles for a fill by prefix", {emptyTitles}, Write::None, false, Order::ByPrefix, false, true},
        {"names for a fill by prefix", {empty}, Write::None, false, Order::ByPrefix, false, false},
        {"titles for a fill by name", {emptyTitles}, Write::None, false, Order::ByName, false, false},
        {"own stock only", {{QString(), false, true, {}}}, Write::None, false, Order::ByName, false, false},
        {"one group", {{QString(), false, false, "(Show team)"}}, Write::None, false, Order::ByName, false, false},
        {"a text searched first", {typed("d")}, Write::None, false, Order::ByName, false, false},
        {"no simple search", {}, Write::None, false, Order::ByName, false, false},
        {"a write of the herd's own", {empty}, Write::Own, false, Order::ByName, false, false},
        {"a write of another connection", {empty}, Write::Other, false, Order::ByName, false, false},
        {"searched again after the write", {empty}, Write::Own, true, Order::ByName, false, true},
        {"by date added", {empty}, Write::None, false, Order::ByDateAdded, false, true},
        {"a second condition", {empty}, Write::None, false, Order::ByName, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestDatabase db;
        int added = 0;
        // Added later, listed earlier by date added.
        const auto put = [&added](db::Connection& connection, const QVariant& name, const QVariant& callname,
                                  const QVariant& tag, const QVariant& prefix) {
            ++added;
            EXPECT_TRUE(connection.exec(
                QStringLiteral("INSERT INTO tree (name, callname, tag, prefix, dateAdded) VALUES (?, ?, ?, ?, ?)"),
                {name, callname, tag, prefix, QStringLiteral("2024-01-%1").arg(30 - added)}));
        };
        // Unnamed animals between named ones, with and without a call name
        // or tag; names equal but for their case, a number, empty and NULL
        // prefixes.
        const QVariant none;
        put(db.connection(), "Dawn", "", "", "Oak");
        put(db.connection(), none, none, none, "Oak");
        put(db.connection(), "dawn", none, none, none);
        put(db.connection(), none, "Dee", none, "");
        put(db.connection(), 42, none, "T1", "Elm");
        put(db.connection(), "Dawn", "", "", none);
        put(db.connection(), none, none, "T2", none);
        put(db.connection(), "", none, none, "Oak");
        put(db.connection(), none, none, none, none);
        lists::SimpleSearch search;
        for (const lists::SimpleSearchRequest& request : c.before) search.run(db.connection(), request);
        if (c.write == Write::Own) put(db.connection(), "Dawn", none, none, "Ash");
        if (c.write == Write::Other) {
            db::Connection other;
            ASSERT_TRUE(other.open(db.path(), TestDatabase::key));
            put(other, "Aaron", none, none, none);
        }
        if (c.searchAgain) search.run(db.connection(), empty);

        lists::SearchRequest fill;
        fill.searchField = QStringLiteral("Status");
        fill.searchValue = QStringLiteral("All Records");
        fill.byDateAdded = c.order == Order::ByDateAdded;
        if (c.namedDawn) {
            fill.searchField2 = QStringLiteral("Name");
            fill.searchValue2 = QStringLiteral("Dawn");
        }
        lists::SearchListModel list;
        lists::SearchPane pane;
        pane.showPrefix = c.order == Order::ByPrefix;
        pane.simpleSearch = &search;
        lists::FillCavySearchNames(db.herd(), list, fill, pane);

        const char* order = c.order == Order::ByDateAdded ? "dateAdded"
                            : c.order == Order::ByPrefix  ? "prefix, name, id"
                                                          : "name, id";
        const QString sql = QStringLiteral("SELECT id FROM tree NOT INDEXED%1 ORDER BY %2")
                                .arg(c.namedDawn ? QStringLiteral(" WHERE name = 'Dawn'") : QString(),
                                     QLatin1String(order));
        QStringList expected;
        for (auto rs = dataConnect::GetRecordset(db.connection(), sql); rs && !rs->eof(); rs->moveNext())
            expected << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        EXPECT_EQ(list.ids(), expected);
        EXPECT_EQ(search.wholeHerd(db.connection(), pane.showPrefix).has_value(), c.herdKept);
    }
}
