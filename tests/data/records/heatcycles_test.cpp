// Heat cycles stored as one action each: the row as shown, and a failure or a
// missing row leaving the table as it was.
#include "data/records/heatcycles.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class HeatCycles : public ::testing::Test {
protected:
    QString rows() const
    {
        db::Statement all = database.shared()->prepare(QStringLiteral(
            "SELECT id, nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate FROM heat ORDER BY id"));
        QStringList texts;
        while (all.step() == db::Statement::Step::Row) {
            QStringList row;
            for (int column = 0; column < 6; ++column) row << all.text(column);
            texts << row.join(QLatin1Char(' '));
        }
        return texts.join(QLatin1String("; "));
    }

    BaseVarGuard guard;
    TestDatabase database;
};

const heatCycles::Cycle march{QStringLiteral("4"), {"2024-03-01", "2024-03-04", "2024-03-13", "2024-05-22"}};
const heatCycles::Cycle january{QStringLiteral("5"), {"2024-01-01", "2024-01-05", "2024-01-20", "2024-03-01"}};

TEST_F(HeatCycles, ACycleIsInsertedRewrittenAndDeletedAsOneRow)
{
    db::Connection& connection = database.connection();
    const heatCycles::Outcome inserted = heatCycles::insertCycle(connection, User(), march);
    ASSERT_TRUE(inserted.written()) << inserted.error.toStdString();
    const QString id = QString::number(inserted.id);
    struct Step {
        const char* what;
        std::function<heatCycles::Outcome()> action;
        heatCycles::Result result;
        QString rows;
    };
    const std::vector<Step> steps = {
        {"rewritten", [&] { return heatCycles::updateCycle(connection, User(), id, january); }, heatCycles::Result::Written,
         id + " 5 2024-01-01 2024-01-05 2024-01-20 2024-03-01"},
        {"no such row to rewrite", [&] { return heatCycles::updateCycle(connection, User(), QStringLiteral("99"), march); },
         heatCycles::Result::NoSuchRow, id + " 5 2024-01-01 2024-01-05 2024-01-20 2024-03-01"},
        {"deleted", [&] { return heatCycles::deleteCycle(connection, User(), id); }, heatCycles::Result::Written, ""},
        {"no such row to delete", [&] { return heatCycles::deleteCycle(connection, User(), id); },
         heatCycles::Result::NoSuchRow, ""},
    };
    EXPECT_EQ(rows(), id + " 4 2024-03-01 2024-03-04 2024-03-13 2024-05-22");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.action().result, step.result);
        EXPECT_EQ(rows(), step.rows);
        EXPECT_FALSE(connection.inTransaction());
    }
}

TEST_F(HeatCycles, ARefusedWriteSaysWhyAndChangesNothing)
{
    db::Connection& connection = database.connection();
    const heatCycles::Outcome inserted = heatCycles::insertCycle(connection, User(), march);
    ASSERT_TRUE(inserted.written());
    const QString before = rows();
    database.exec(QStringLiteral("CREATE TRIGGER noinsert BEFORE INSERT ON heat BEGIN SELECT RAISE(ABORT, 'full'); END"));
    database.exec(QStringLiteral("CREATE TRIGGER noupdate BEFORE UPDATE ON heat BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    database.exec(QStringLiteral("CREATE TRIGGER nodelete BEFORE DELETE ON heat BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const QString id = QString::number(inserted.id);
    for (const heatCycles::Outcome& outcome :
         {heatCycles::insertCycle(connection, User(), january), heatCycles::updateCycle(connection, User(), id, january),
          heatCycles::deleteCycle(connection, User(), id)}) {
        EXPECT_EQ(outcome.result, heatCycles::Result::Failed);
        EXPECT_FALSE(outcome.error.isEmpty());
        EXPECT_EQ(rows(), before);
    }
}

} // namespace

namespace {

// What keeps a cycle from being stored: a line for each fault, in the order
// the window shows them.
struct ProblemCase {
    const char* what;
    heatCycles::Cycle cycle;
    QStringList expected;
};

const QString noFemale = QStringLiteral("Please select a name to add this heat cycle to");
const QString noEstrus = QStringLiteral("Please enter a valid date for the start of the Estrus stage");
const QString noAnestrus = QStringLiteral("Please enter a valid date for the start of the Anestrus stage");

TEST(HeatCycleProblems, EachFaultIsOneLineInStageOrder)
{
    const ProblemCase cases[] = {
        {"a whole cycle", march, {}},
        {"no female", {QString(), march.startDates}, {noFemale}},
        {"an empty estrus", {QStringLiteral("4"), {"2024-03-01", "", "2024-03-13", "2024-05-22"}}, {noEstrus}},
        {"no date as anestrus", {QStringLiteral("4"), {"2024-03-01", "2024-03-04", "2024-03-13", "22/05/2024"}},
         {noAnestrus}},
        {"nothing at all", {QString(), {"", "2024-03-04", "2024-03-13", ""}},
         {noFemale, QStringLiteral("Please enter a valid date for the start of the Proestrus stage"), noAnestrus}},
    };
    for (const ProblemCase& example : cases)
        EXPECT_EQ(heatCycles::problems(example.cycle), example.expected) << example.what;
}

} // namespace

namespace {

TEST_F(HeatCycles, AStoredCycleIsReadWithItsDatesAsStored)
{
    struct Case {
        const char* what;
        QVariantList stored; // nameId and the four dates
        heatCycles::Cycle expected;
    };
    const Case cases[] = {
        {"a whole cycle", {"4", "2024-03-01", "2024-03-04", "2024-03-13", "2024-05-22"}, march},
        {"dates not in the SQL form, one missing",
         {"5", "2024-3-1", QVariant(), "", "someday"},
         {QStringLiteral("5"), {"2024-3-1", "", "", "someday"}}},
        {"no female", {QVariant(), "2024-03-01", "2024-03-04", "2024-03-13", "2024-05-22"},
         {QString(), march.startDates}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database.exec(QStringLiteral("INSERT INTO heat (nameId, proestrusDate, estrusDate, diestrusDate, anestrusDate) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      c.stored);
        const std::optional<heatCycles::Cycle> read =
            heatCycles::read(database.connection(), QString::number(database.connection().lastInsertId()));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->femaleId, c.expected.femaleId);
        for (int stage = 0; stage < heatCycles::stageCount; ++stage)
            EXPECT_EQ(read->startDates[static_cast<size_t>(stage)], c.expected.startDates[static_cast<size_t>(stage)])
                << stage;
    }
    EXPECT_FALSE(heatCycles::read(database.connection(), QStringLiteral("999")).has_value()) << "no such row";
}

} // namespace
