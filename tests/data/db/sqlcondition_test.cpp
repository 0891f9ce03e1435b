#include "data/db/sqlcondition.h"

#include "data/db/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using sql::Column;
using sql::Condition;
using sql::Nulls;

static_assert(sql::detail::isColumnName("DOB") && sql::detail::isColumnName("t.DOB")
              && sql::detail::isColumnName("_x1"));
static_assert(!sql::detail::isColumnName("") && !sql::detail::isColumnName("1x") && !sql::detail::isColumnName("a b")
              && !sql::detail::isColumnName("a.b.c") && !sql::detail::isColumnName("a.")
              && !sql::detail::isColumnName("x; DROP TABLE tree") && !sql::detail::isColumnName("\"x\""));
static_assert(sql::detail::placeholderCount("SELECT id FROM t WHERE a = ? AND b = '?' AND \"?\" = ?") == 2);
static_assert(sql::detail::placeholderCount("SELECT id FROM t WHERE a = ?1") == -1);
static_assert(sql::detail::placeholderCount("SELECT id FROM t WHERE a = :name") == -1);

// A table of animals in a fresh database file, run through the program's own
// connection (whose lower() folds every alphabet).
class SqlConditionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(connection_.open(dir_.filePath("conditions.qbx"), "condition-key", true))
            << connection_.lastError().toStdString();
        exec("CREATE TABLE animals (id INTEGER PRIMARY KEY, name TEXT, sex TEXT, litter TEXT)");
        exec("CREATE TABLE litters (litter TEXT, mother INTEGER)");
        const QVariant null;
        const std::vector<QVariantList> animals{
            {1, "Rex", "male", "L1"},      {2, "ÉLODIE", "female", "L1"}, {3, "100% Rex", "male", "L2"},
            {4, "a_b", null, "L2"},        {5, "back\\slash", "female", null}, {6, "Rexa", "female", "L3"},
            {7, null, null, null},
        };
        for (const QVariantList& animal : animals) exec("INSERT INTO animals VALUES (?, ?, ?, ?)", animal);
        exec("INSERT INTO litters VALUES ('L1', 2), ('L2', 6)");
    }

    void exec(const QString& sql, const QVariantList& values = {})
    {
        ASSERT_TRUE(connection_.exec(sql, values)) << sql.toStdString() << ": " << connection_.lastError().toStdString();
    }

    // The ids the condition selects, in order; {-1} when the statement fails.
    std::vector<int> ids(const Condition& condition)
    {
        db::Statement statement =
            connection_.prepare(QStringLiteral("SELECT id FROM animals") + condition.where() + " ORDER BY id");
        if (!statement.isValid() || !condition.bindTo(statement)) return {-1};
        std::vector<int> found;
        while (statement.step() == db::Statement::Step::Row) found.push_back(statement.text(0).toInt());
        return found;
    }

    QTemporaryDir dir_;
    db::Connection connection_;
};

struct SelectCase {
    const char* name;
    std::function<Condition()> condition;
    std::vector<int> ids;
};

TEST_F(SqlConditionTest, ConditionsSelectTheRowsTheyDescribe)
{
    const std::vector<SelectCase> cases{
        {"equals", [] { return Condition::equals("name", "Rex"); }, {1}},
        {"equals a number", [] { return Condition::equals("id", 3); }, {3}},
        {"equals null is null", [] { return Condition::equals("sex", QVariant()); }, {4, 7}},
        {"not equals, nulls included", [] { return Condition::notEquals("sex", "female", Nulls::Included); },
         {1, 3, 4, 7}},
        {"not equals, nulls excluded", [] { return Condition::notEquals("sex", "female", Nulls::Excluded); },
         {1, 3}},
        {"not equals null", [] { return Condition::notEquals("sex", QVariant(), Nulls::Included); }, {1, 2, 3, 5, 6}},
        {"contains", [] { return Condition::contains("name", "rex"); }, {1, 3, 6}},
        {"contains in any alphabet", [] { return Condition::contains("name", "élo"); }, {2}},
        {"contains a percent sign", [] { return Condition::contains("name", "%"); }, {3}},
        {"contains an underscore", [] { return Condition::contains("name", "_"); }, {4}},
        {"contains a backslash", [] { return Condition::contains("name", "\\"); }, {5}},
        {"contains nothing", [] { return Condition::contains("name", ""); }, {1, 2, 3, 4, 5, 6}},
        {"holds an item", [] { return Condition::holdsItem("name", "rex"); }, {1}},
        {"holds an item in any alphabet", [] { return Condition::holdsItem("name", "élodie"); }, {2}},
        {"holds an item with a percent sign", [] { return Condition::holdsItem("name", "100% rex"); }, {3}},
        {"holds no wildcard item", [] { return Condition::holdsItem("name", "100_Rex"); }, {}},
        {"holds an item with an underscore", [] { return Condition::holdsItem("name", "a_b"); }, {4}},
        {"holds an item with a backslash", [] { return Condition::holdsItem("name", "back\\slash"); }, {5}},
        {"holds no empty item", [] { return Condition::holdsItem("name", ""); }, {}},
        {"holds no item with a comma", [] { return Condition::holdsItem("name", "Rex,Rexa"); }, {}},
        {"is null", [] { return Condition::isNull("litter"); }, {5, 7}},
        {"is not null", [] { return Condition::isNotNull("name"); }, {1, 2, 3, 4, 5, 6}},
        {"in", [] { return Condition::in("id", {6, 1, 3}); }, {1, 3, 6}},
        {"in texts", [] { return Condition::in("litter", {"L2", "L9"}); }, {3, 4}},
        {"in with a null", [] { return Condition::in("sex", {"male", QVariant()}); }, {1, 3, 4, 7}},
        {"in only a null", [] { return Condition::in("sex", {QVariant()}); }, {4, 7}},
        {"in nothing", [] { return Condition::in("id", {}); }, {}},
        {"in a subquery", [] { return Condition::inSubquery("id", "SELECT mother FROM litters"); }, {2, 6}},
        {"in a subquery with a value",
         [] { return Condition::inSubquery("id", "SELECT mother FROM litters WHERE litter = ?", {"L2"}); }, {6}},
        {"an expression", [] { return Condition::expression("length(name) = ?", {3}); }, {1, 4}},
        {"an expression without values", [] { return Condition::expression("substr(name, 1, 1) = 'R'"); }, {1, 6}},
        {"not: unknown rows pass neither way", [] { return Condition::equals("sex", "male").not_(); }, {2, 5, 6}},
        {"not of an or",
         [] { return Condition::equals("id", 1).or_(Condition::expression("id > ?", {5})).not_(); }, {2, 3, 4, 5}},
        {"with a table name", [] { return Condition::equals("animals.id", 2); }, {2}},
        {"and", [] { return Condition::equals("sex", "male").and_(Condition::equals("litter", "L2")); }, {3}},
        {"or", [] { return Condition::equals("id", 1).or_(Condition::equals("id", 2)); }, {1, 2}},
        {"(a or b) and c",
         [] {
             return Condition::equals("litter", "L1")
                 .or_(Condition::equals("litter", "L3"))
                 .and_(Condition::equals("sex", "female"));
         },
         {2, 6}},
        {"a or (b and c)",
         [] {
             return Condition::equals("litter", "L1").or_(
                 Condition::equals("litter", "L3").and_(Condition::equals("sex", "female")));
         },
         {1, 2, 6}},
        {"values in the order of their places",
         [] {
             return Condition::inSubquery("id", "SELECT mother FROM litters WHERE litter = ?", {"L1"})
                 .and_(Condition::contains("name", "élo"))
                 .or_(Condition::in("id", {4, 5}).and_(Condition::notEquals("id", 4, Nulls::Excluded)));
         },
         {2, 5}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Condition condition = c.condition();
        EXPECT_EQ(condition.values().size(), condition.sqlText().count(QLatin1Char('?')));
        EXPECT_EQ(ids(condition), c.ids);
    }
}

TEST_F(SqlConditionTest, AnItemIsFoundWhereverItStandsInAListButNoPartOfOne)
{
    exec("UPDATE animals SET litter = ? WHERE id = 1", {"(Show),(Sale),"});
    exec("UPDATE animals SET litter = ? WHERE id = 2", {"(Sale),(Show Team)"});
    exec("UPDATE animals SET litter = ? WHERE id = 3", {"(Show)"});
    exec("UPDATE animals SET litter = ? WHERE id = 4", {"(Big Show),"});
    const std::vector<SelectCase> cases{
        {"first, last and alone", [] { return Condition::holdsItem("litter", "(show)"); }, {1, 3}},
        {"in the middle or at the end", [] { return Condition::holdsItem("litter", "(Sale)"); }, {1, 2}},
        {"a longer item", [] { return Condition::holdsItem("litter", "(Show Team)"); }, {2}},
        {"part of an item", [] { return Condition::holdsItem("litter", "Show"); }, {}},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(c.condition()), c.ids);
    }
}

TEST_F(SqlConditionTest, ValuesBindAfterThoseTheStatementTakesFirst)
{
    const Condition condition = Condition::in("litter", {"L1", "L3"});
    db::Statement statement = connection_.prepare(
        QStringLiteral("SELECT id FROM animals WHERE sex = ? AND ") + condition.sqlText() + " ORDER BY id");
    ASSERT_TRUE(statement.isValid()) << connection_.lastError().toStdString();
    ASSERT_TRUE(statement.bind(1, "female"));
    ASSERT_TRUE(condition.bindTo(statement, 2));

    std::vector<int> found;
    while (statement.step() == db::Statement::Step::Row) found.push_back(statement.text(0).toInt());
    EXPECT_EQ(found, std::vector<int>({2, 6}));
}

struct CheckedCase {
    const char* table;
    const char* column;
    bool accepted;
};

TEST_F(SqlConditionTest, ColumnsNamedAtRunTimePassOnlyWhenTheTableHasThem)
{
    const std::vector<CheckedCase> cases{
        {"animals", "name", true},
        {"ANIMALS", "NAME", true},
        {"animals", "colour", false},
        {"kennels", "name", false},
        {"animals", "name; DROP TABLE animals", false},
        {"animals", "name\" = name OR \"1", false},
        {"animals", "", false},
    };
    for (const CheckedCase& c : cases) {
        SCOPED_TRACE(c.column);
        const std::optional<Column> column = Column::checked(connection_, c.table, c.column);
        ASSERT_EQ(column.has_value(), c.accepted);
        if (column) {
            EXPECT_EQ(ids(Condition::equals(*column, "Rex")), std::vector<int>({1}));
        }
    }
}

TEST_F(SqlConditionTest, AMisspeltProgramColumnFailsInsteadOfSelectingNothing)
{
    EXPECT_EQ(ids(Condition::equals("nmae", "Rex")), std::vector<int>({-1}));
}

TEST(SqlConditionShapeTest, ASubqueryMustTakeAsManyValuesAsItHasPlaces)
{
    EXPECT_THROW(Condition::inSubquery("id", "SELECT mother FROM litters WHERE litter = ?"), std::invalid_argument);
    EXPECT_THROW(Condition::inSubquery("id", "SELECT mother FROM litters", {"L1"}), std::invalid_argument);
}

TEST(SqlConditionShapeTest, AnExpressionMustTakeAsManyValuesAsItHasPlaces)
{
    EXPECT_THROW(Condition::expression("id = ?"), std::invalid_argument);
    EXPECT_THROW(Condition::expression("id = 1", {1}), std::invalid_argument);
    EXPECT_NO_THROW(Condition::expression("name = '?' AND id = ?", {1}));
}

} // namespace
