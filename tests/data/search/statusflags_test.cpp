// The status flags as every reader of the data layer compares them: a flag
// without a value (NULL, as imports stored it) and an empty one read as not
// set, the same as the record window's "False"; only "True" sets it.

#include "data/lists/choicelists.h"
#include "data/lineage/lineagefacts.h"
#include "data/lists/animallooks.h"
#include "data/lists/cages.h"
#include "data/lists/coicandidates.h"
#include "data/lists/finance.h"
#include "data/lists/storedcoefficients.h"
#include "data/animals/lookups.h"
#include "data/search/pickerquery.h"
#include "base/basevar.h"
#include "data/search/searchlist.h"
#include "data/animals/settingslookups.h"
#include "data/search/simplesearch.h"
#include "data/db/sqlcondition.h"
#include "data/animals/stockindex.h"
#include "data/herd/herd.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Columns = std::vector<std::pair<QString, QVariant>>;

// The lambdas of the reader table call the helpers: they are public.
class StatusFlags : public ::testing::Test {
public:
    void SetUp() override
    {
        user_->animalType = QStringLiteral("Cavies");
        user_->lifeYears = 10;
    }

    // The one animal of the herd: owned, alive, unsold, every other flag
    // "False", then `changed`.
    QString addSubject(const Columns& changed)
    {
        Columns columns{{"name", "Subject"},    {"sex", "female"},    {"breed", "Satin"},   {"cage", "C9"},
                        {"coi", "0.125"},       {"owner", "True"},    {"deceased", "False"}, {"sold", "False"},
                        {"forSale", "False"},   {"leased", "False"},  {"retired", "False"}, {"neutered", "False"},
                        {"dob", QDate::currentDate().addYears(-2).toString(QStringLiteral("yyyy-MM-dd"))}};
        for (const auto& [column, value] : changed) {
            const auto same = std::find_if(columns.begin(), columns.end(), [&](const auto& kept) {
                return kept.first.compare(column, Qt::CaseInsensitive) == 0;
            });
            if (same != columns.end()) same->second = value;
            else columns.emplace_back(column, value);
        }
        QStringList names;
        QVariantList values;
        for (const auto& [column, value] : columns) {
            names << column;
            values << value;
        }
        database_.exec(QStringLiteral("DELETE FROM tree"));
        database_.exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                           .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       values);
        return QString::number(database_.connection().lastInsertId());
    }

    // The first column of every row of a statement, as text.
    QStringList firstColumn(const QString& sql, const QVariantList& values)
    {
        QStringList found;
        db::Statement statement = database_.connection().prepare(sql);
        EXPECT_TRUE(statement.isValid()) << sql.toStdString();
        EXPECT_TRUE(statement.bindAll(values));
        while (statement.step() == db::Statement::Step::Row) found << statement.text(0);
        return found;
    }

    bool statusListHolds(const QString& title, bool myStockOnly, const QString& id)
    {
        lists::SearchListModel list;
        lists::SearchPane pane;
        lists::FillCavySearchNames(Herd(database_.shared(), user_, HerdFolders{}), list, {"Status", title, false, "", "", myStockOnly, 0, false}, pane);
        return list.ids().contains(id);
    }

    BaseVarGuard guard_;
    TestDatabase database_;
    std::shared_ptr<User> user_ = std::make_shared<User>();
};

template <typename Values, typename Id>
bool holds(const Values& values, const Id& id)
{
    return std::find(values.begin(), values.end(), id) != values.end();
}

struct Reader {
    const char* name;
    const char* flag;      // the column the case stores its value in
    bool includedWhenSet;  // a "set" test (only "True" includes) or a "not set" test
    std::function<bool(StatusFlags&, const QString&)> includes;
    Columns base = {};     // further columns of the animal for this reader
};

TEST_F(StatusFlags, NullAndEmptyFlagsReadAsNotSetByEveryReader)
{
    db::Connection& connection = database_.connection();
    const auto stockUnordered = [&connection](StatusFlags& test, const QString& id) {
        const std::optional<stockIndex::Query> query = stockIndex::unordered(connection, QStringLiteral("id"));
        return query && test.firstColumn(query->sql, query->values).contains(id);
    };
    const auto stockByName = [&connection](StatusFlags& test, const QString& id) {
        const std::optional<stockIndex::Query> query = stockIndex::byName(connection, QStringLiteral("id, name"));
        return query && test.firstColumn(query->sql, query->values).contains(id);
    };
    const auto vacDietIds = [&connection](StatusFlags&, const QString& id) {
        return holds(lists::vacDietIds(connection, true), id.toLongLong());
    };
    const auto vacDietInCage = [&connection](StatusFlags&, const QString& id) {
        return holds(lists::vacDietIds(connection, true, sql::Condition::equals("cage", QStringLiteral("C9"))), id.toLongLong());
    };
    const auto vacDietRows = [&connection](StatusFlags&, const QString& id) {
        const std::vector<QStringList> rows = lists::vacDietRows(connection, true);
        return std::any_of(rows.begin(), rows.end(), [&id](const QStringList& row) { return row.value(0) == id; });
    };
    const auto choices = [&connection](StatusFlags&, const QString&) {
        const std::vector<lists::Choice> found = lists::listChoices(connection, QStringLiteral("tree"), QStringLiteral("breed"), true);
        return found.size() == 1;
    };
    const auto looks = [&connection](StatusFlags&, const QString& id) {
        const std::vector<lists::AnimalLook> found = lists::animalLooks(connection, {id});
        return found.size() == 1 && found.front().myStock;
    };
    const auto coiCandidates = [&connection](StatusFlags&, const QString& id) {
        return lists::coiCandidates(connection, {.myStockOnly = true, .sexDiffersFrom = {}, .group = {}}).contains(id);
    };
    const auto storedCoefficients = [&connection](StatusFlags&, const QString& id) {
        namespace sc = lists::storedCoefficients;
        const sc::Listing stock = sc::read(connection, true, sc::Order::Name);
        const sc::Listing all = sc::read(connection, false, sc::Order::Name);
        const bool listed = std::any_of(stock.records.begin(), stock.records.end(),
                                        [&id](const sc::Record& r) { return r.id == id; });
        // The heart of the whole list says the same.
        EXPECT_EQ(all.records.size(), 1u);
        EXPECT_EQ(!all.records.empty() && all.records.front().myStock, listed);
        return listed;
    };
    const auto simpleSearch = [&connection](StatusFlags&, const QString& id) {
        lists::SimpleSearch search;
        return holds(search.run(connection, {.typed = QStringLiteral("Subj"), .titles = false, .myStockOnly = true, .group = {}}), id.toLongLong());
    };
    const auto picker = [](StatusFlags& test, const QString& id) {
        const pickerQuery::Statement statement = pickerQuery::selectIds(pickerQuery::search({.myStock = true}));
        return test.firstColumn(statement.sql, statement.values).contains(id);
    };
    const auto cages = [&connection](StatusFlags&, const QString& id) {
        const lists::cages::View found = lists::cages::animals(connection, {.order = lists::cages::Order::Cage, .groupText = {}, .myStockOnly = true});
        for (size_t row = 0; row < found.size(); ++row)
            if (found.id(row) == id) return true;
        return false;
    };
    const auto heart = [&connection](StatusFlags&, const QString& id) {
        return lineage::readFacts(connection, {id}).value(id).myStock;
    };
    const auto markedForSale = [&connection](StatusFlags&, const QString& id) {
        const auto found = lists::finance::forSale(connection, lists::finance::ForSaleFilter::MarkedForSale, QDate());
        return std::any_of(found.begin(), found.end(), [&id](const lists::finance::ForSale& s) { return s.animalId == id; });
    };
    const auto status = [](const char* title, bool myStockOnly = false) {
        return [=](StatusFlags& test, const QString& id) {
            return test.statusListHolds(QString::fromLatin1(title), myStockOnly, id);
        };
    };

    std::vector<Reader> readers;
    for (const char* flag : {"deceased", "sold"}) {
        const std::vector<Reader> notSet = {
            {"the living-and-unsold look-up", flag, false,
             [&connection](StatusFlags&, const QString& id) { return dataConnect::GetStatusAliveNotSold(connection, id); }},
            {"the my-stock look-up", flag, false,
             [&connection](StatusFlags&, const QString& id) { return dataConnect::GetStatusMyStock(connection, id); }},
            {"the search list's My status", flag, false, status("My Cavies")},
            {"the search list's ages, my stock only", flag, false, status("Age > 12 Months", true)},
            {"the simple search, my stock only", flag, false, simpleSearch},
            {"the stock from its index, by name", flag, false, stockByName},
            {"the stock from its index, any order", flag, false, stockUnordered},
            {"the treatment window's stock", flag, false, vacDietIds},
            {"the treatment window's stock in a cage", flag, false, vacDietInCage},
            {"the treatment window's stock with names", flag, false, vacDietRows},
            {"a choice list of the stock's values", flag, false, choices},
            {"the name colours", flag, false, looks},
            {"the calculator's stock", flag, false, coiCandidates},
            {"the stored coefficients of the stock", flag, false, storedCoefficients},
            {"the picker's My Stock", flag, false, picker},
            {"the cage list's stock", flag, false, cages},
            {"the descendants' heart", flag, false, heart},
        };
        readers.insert(readers.end(), notSet.begin(), notSet.end());
    }
    const std::vector<Reader> more = {
        {"the For Sale list's unsold", "sold", false, markedForSale, {{"forSale", "True"}}},
        {"the For Sale list", "forSale", true, markedForSale},
        {"the search list's Not My Stock", "owner", false, status("Not My Stock")},
        {"the search list's Leased", "leased", true, status("Leased")},
        {"the search list's Retired", "retired", true, status("Retired")},
        {"the search list's Deceased Stock", "deceased", true, status("Deceased Stock")},
        {"the sold look-up", "sold", true,
         [](StatusFlags& test, const QString& id) { return dataConnect::getSoldStatus(test.database_.connection(), id); }},
        {"the deceased look-up", "deceased", true,
         [](StatusFlags& test, const QString& id) { return dataConnect::getDeceasedStatus(test.database_.connection(), id); }},
    };
    readers.insert(readers.end(), more.begin(), more.end());

    const std::vector<std::pair<const char*, QVariant>> values = {
        {"NULL", QVariant()}, {"empty", QString("")}, {"False", QString("False")}, {"True", QString("True")}};
    for (const Reader& reader : readers) {
        for (const auto& [shown, value] : values) {
            SCOPED_TRACE(std::string(reader.name) + ", " + reader.flag + " " + shown);
            Columns columns = reader.base;
            columns.emplace_back(QString::fromLatin1(reader.flag), value);
            const QString id = addSubject(columns);
            const bool set = value.toString() == QLatin1String("True");
            EXPECT_EQ(reader.includes(*this, id), set == reader.includedWhenSet);
        }
    }
}

} // namespace
