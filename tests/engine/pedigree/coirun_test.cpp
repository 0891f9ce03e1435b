#include "engine/pedigree/inbreedingengine.h"
#include "data/lineage/herdcaches.h"

#include "engine/pedigree/coifamilies.h"
#include "engine/pedigree/herdkinship.h"
#include "support/basevarguard.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "support/testdatabase.h"
#include "support/scriptedmessages.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CoiRun, WritesTheExactCoefficientOfEveryRecord)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    pedigree.add({{"Lone", "S", "", "2018-01-01"}, {"Daughter", "S", "Pup", "2018-02-01"},
                  {"Inbred", "S", "Daughter", "2019-01-01"}, {"Extra", "", "", "2010-01-01"}});
    pedigree.database.exec("UPDATE tree SET coi = 'old'");
    inbreedingold engine;
    QSignalSpy started(&engine, &inbreedingold::runStarted);
    QSignalSpy ended(&engine, &inbreedingold::runEnded);
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);

    EXPECT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(result.total, 9);
    EXPECT_EQ(result.computed, 9);
    // Pup 0.25; Daughter (S x Pup): S is Pup's sire, 0.375; Inbred (S x Daughter) 0.4375.
    const std::vector<std::pair<const char*, const char*>> stored{
        {"A", "0"}, {"B", "0"}, {"S", "0"}, {"D", "0"}, {"Pup", "0.25"}, {"Lone", "0"}, {"Daughter", "0.375"},
        {"Inbred", "0.4375"}, {"Extra", "0"}};
    for (const auto& [name, text] : stored) EXPECT_EQ(pedigree.storedCoi(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(result.found, 3);
    EXPECT_DOUBLE_EQ(result.sum, 0.25 + 0.375 + 0.4375);
    // 1.0625 over nine records.
    EXPECT_EQ(result.description, QStringLiteral("Found inbreeding in 3 records\n"
                                                 "Average inbreeding coefficient: 11.806%\n"
                                                 "Select a row to view individual calculation"));
    ASSERT_EQ(result.results.ids.size(), 9);
    EXPECT_EQ(result.results.ids.mid(0, 3),
              (QStringList{pedigree.id("Inbred"), pedigree.id("Daughter"), pedigree.id("Pup")}));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
}

TEST(CoiRun, ARunAfterASireChangeStoresTheNewValue)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    pedigree.add({{"Other", "", "", "2014-01-01"}});
    inbreedingold engine;
    engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0.25"));
    pedigree.setParent("Pup", "fatherId", "Other");
    engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0"));
    pedigree.setParent("Pup", "fatherId", "A");  // her grandsire
    engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0.25"));
}

// The run computes from the pedigree of the herd it writes to, whatever file
// the program has open besides.
TEST(CoiRun, ARunOnAHandedHerdComputesFromThatHerdsPedigree)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    // The program's own file from here on: the same ids, no parents recorded.
    TestDatabase programs;
    for (const char* name : {"A", "B", "S", "D", "Pup"})
        programs.exec("INSERT INTO tree (id, name) VALUES (?, ?)", {pedigree.id(name).toInt(), name});
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.connection(), false);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0.25"));
    EXPECT_EQ(result.found, 1);
    auto rs = dataConnect::GetRecordset(programs.connection(), "SELECT count(*) AS n FROM tree WHERE coi IS NOT NULL");
    ASSERT_TRUE(rs);
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), "0");
}

TEST(CoiRun, UpdateNewSkipsStoredValuesAndAveragesOverAllRecords)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    pedigree.add({{"Twin", "S", "D", "2017-01-01"}});
    // A kept value (even one the pedigree would not give) and a stored 0.
    pedigree.database.exec("UPDATE tree SET coi = '0.5' WHERE id = ?", {pedigree.id("A")});
    pedigree.database.exec("UPDATE tree SET coi = '0' WHERE id = ?", {pedigree.id("Pup")});
    pedigree.database.exec("UPDATE tree SET coi = '0.25' WHERE id = ?", {pedigree.id("Twin")});
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), true);
    EXPECT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(result.total, 6);
    EXPECT_EQ(result.computed, 4);
    EXPECT_EQ(pedigree.storedCoi("A"), QStringLiteral("0.5"));
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0.25"));
    EXPECT_EQ(pedigree.storedCoi("B"), QStringLiteral("0"));
    // (0.5 + 0.25 + 0.25) over six records.
    EXPECT_EQ(result.found, 3);
    EXPECT_EQ(result.description, QStringLiteral("Found inbreeding in 3 records\n"
                                                 "Average inbreeding coefficient: 16.667%\n"
                                                 "Select a row to view individual calculation"));
}

TEST(CoiRun, ReportsProgressEveryFifthRecord)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    inbreedingold engine;
    QSignalSpy progress(&engine, &inbreedingold::progress);
    engine.CalculateAllCOI(pedigree.database.connection(), false);
    ASSERT_EQ(progress.count(), 2);
    EXPECT_EQ(progress[0][0].toString(),
              QStringLiteral("Calculated COI for 5 of 12 records.\n1 inbreeding percentages found"));
    EXPECT_EQ(progress[0][1].toLongLong(), 12);
    EXPECT_EQ(progress[0][2].toLongLong(), 5);
    EXPECT_EQ(progress[1][0].toString(),
              QStringLiteral("Calculated COI for 10 of 12 records.\n6 inbreeding percentages found"));

    // With "Update New" a fifth record that is skipped gives no report.
    pedigree.database.exec("UPDATE tree SET coi = '0' WHERE id <> ?", {pedigree.id("Pup")});
    progress.clear();
    engine.CalculateAllCOI(pedigree.database.connection(), true);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress[0][2].toLongLong(), 10);
}

TEST(CoiRun, StopEndsTheRunAfterTheRecordBeingWritten)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    inbreedingold engine;
    QObject::connect(&engine, &inbreedingold::progress, &engine, &inbreedingold::requestStop);
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
    EXPECT_EQ(result.description,
              QStringLiteral("Stopped: the coefficients of 5 of 12 animals were stored; run Update All again to finish."));
    EXPECT_TRUE(result.results.ids.isEmpty());
    EXPECT_EQ(result.computed, 5);
    EXPECT_EQ(pedigree.storedCoi("Pup"), QStringLiteral("0.25"));  // the fifth, written before the end
    EXPECT_EQ(pedigree.storedCoi("P1"), QString());
}

// Founders with dates of birth, in one transaction; with `everyThirdHolds`
// every third already holds the run's value for a founder ("0").
void addFounders(TestDatabase& database, int animals, bool everyThirdHolds)
{
    db::Transaction transaction(database.connection());
    for (int id = 1; id <= animals; ++id) {
        const QString dob = QStringLiteral("2001-01-%1").arg(1 + id % 28, 2, 10, QLatin1Char('0'));
        if (everyThirdHolds && id % 3 == 0)
            database.exec("INSERT INTO tree (id, name, dob, coi) VALUES (?, ?, ?, '0')",
                          {id, QStringLiteral("Founder %1").arg(id), dob});
        else
            database.exec("INSERT INTO tree (id, name, dob) VALUES (?, ?, ?)", {id, QStringLiteral("Founder %1").arg(id), dob});
    }
    ASSERT_TRUE(transaction.commit());
}

// A Stop raised at any moment of Update All ends it as stopped, saying how
// many coefficients were stored; the values stored before stay, and none is
// passed off as the run's: before the first record (before the pedigree is
// computed, or while the records are read) nothing was stored, at a later
// record those visited before it were.
TEST(CoiRun, AStopAtEveryMomentOfTheRunIsToldAsAStopWithWhatWasStored)
{
    enum class Moment { BeforeTheRun, RecordsRead, FifthRecord, LastRecord };
    struct Case {
        const char* what;
        Moment moment;
        qint64 stored;
    };
    const std::vector<Case> cases{
        {"before the pedigree is computed", Moment::BeforeTheRun, 0},
        {"while the records are read", Moment::RecordsRead, 0},
        {"at the fifth record", Moment::FifthRecord, 5},
        {"at the last record", Moment::LastRecord, 10},
    };
    constexpr int animals = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseVarGuard guard;
        TestDatabase database;
        addFounders(database, animals, false);
        if (HasFatalFailure()) return;
        database.exec("UPDATE tree SET coi = '0.5'");
        inbreedingold engine;
        if (c.moment == Moment::RecordsRead)
            QObject::connect(&engine, &inbreedingold::runStarted, &engine, &inbreedingold::requestStop);
        QObject::connect(&engine, &inbreedingold::progress, &engine, [&](const QString&, qint64, qint64 value) {
            if ((c.moment == Moment::FifthRecord && value == 5) || (c.moment == Moment::LastRecord && value == animals))
                engine.requestStop();
        });
        db::Connection& herd = database.connection();
        ASSERT_TRUE(engine.beginRun(herd));
        if (c.moment == Moment::BeforeTheRun) engine.requestStop();
        const CoiRunResult result = engine.writeRun(herd, false);
        engine.endRun(herd, result);

        EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
        EXPECT_EQ(result.computed, c.stored);
        EXPECT_EQ(result.description, QStringLiteral("Stopped: the coefficients of %1 of %2 animals were stored; "
                                                     "run Update All again to finish.")
                                          .arg(c.stored)
                                          .arg(animals));
        EXPECT_TRUE(result.results.ids.isEmpty()) << "no list is given as the run's";
        // The oldest are visited first: ids 1 to `stored`.
        auto rs = dataConnect::GetRecordset(
            herd, "SELECT count(*) AS n, coalesce(max(id), 0) AS last FROM tree WHERE coi = '0'");
        ASSERT_TRUE(rs);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), QString::number(c.stored));
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "last"), QString::number(c.stored));
    }
}

// A run asked to stop once every record has been visited (as the writes
// report): it stops between stretches of writes.
CoiRunResult runStoppedOnceAllAreVisited(TestDatabase& database)
{
    inbreedingold engine;
    QObject::connect(&engine, &inbreedingold::progress, &engine,
                     [&engine](const QString&, qint64 maximum, qint64 value) {
                         if (value == maximum) engine.requestStop();
                     });
    return engine.CalculateAllCOI(database.connection(), false);
}

// Writing a large herd reports now and then; a Stop there ends the writes
// and keeps those made (in the order of the ids), and only those count.
TEST(CoiRun, StopWhileWritingKeepsTheWritesMade)
{
    BaseVarGuard guard;
    TestDatabase database;
    constexpr int animals = 4501;  // the last visit's report comes at 4500
    addFounders(database, animals, false);
    if (HasFatalFailure()) return;
    const CoiRunResult result = runStoppedOnceAllAreVisited(database);
    EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
    EXPECT_EQ(result.visited, animals);
    EXPECT_EQ(result.computed, 2000);
    EXPECT_EQ(result.description, QStringLiteral("Stopped: the coefficients of 2000 of 4501 animals were stored; "
                                                 "run Update All again to finish."));
    auto rs = dataConnect::GetRecordset(database.connection(),
                                        "SELECT count(*) AS n, max(id) AS last FROM tree WHERE coi = '0'");
    ASSERT_TRUE(rs);
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), "2000");
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "last"), "2000");
}

// A Stop between stretches of writes: the records whose stored text already
// was the run's own count as the run's, written or not, beside those written.
TEST(CoiRun, StopWhileWritingCountsTheValuesAlreadyStoredWithThoseWritten)
{
    BaseVarGuard guard;
    TestDatabase database;
    constexpr int animals = 4501;  // the last visit's report comes at 4500
    addFounders(database, animals, true);  // every third already holds its value
    if (HasFatalFailure()) return;
    const CoiRunResult result = runStoppedOnceAllAreVisited(database);
    EXPECT_EQ(result.end, CoiRunResult::End::Interrupted);
    EXPECT_EQ(result.visited, animals);
    // 1500 held already, and the first stretch of 2000 of the others (ids 1 to 2999).
    EXPECT_EQ(result.computed, 3500);
    EXPECT_EQ(result.found, 0);
    EXPECT_EQ(result.description, QStringLiteral("Stopped: the coefficients of 3500 of 4501 animals were stored; "
                                                 "run Update All again to finish."));
    auto rs = dataConnect::GetRecordset(
        database.connection(),
        "SELECT count(*) AS n, max(CASE WHEN id % 3 <> 0 THEN id END) AS last FROM tree WHERE coi = '0'");
    ASSERT_TRUE(rs);
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), "3500");
    EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "last"), "2999");
}

TEST(CoiRun, AStopLeftFromAnEarlierRunDoesNotEndTheNext)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    inbreedingold engine;
    engine.requestStop();
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(result.computed, 12);
}

TEST(CoiRun, AFailedWriteOrCommitKeepsNothingOfTheRunAndIsReported)
{
    struct Case {
        const char* what;
        QStringList setup;
        const char* error;
    };
    const std::vector<Case> cases{
        {"a refused update",
         {"CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.name = 'Pup' "
          "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END"},
         "refused by trigger"},
        {"a refused commit",
         {"PRAGMA foreign_keys = ON", "CREATE TABLE checked (name text PRIMARY KEY)",
          "CREATE TABLE audit (name text REFERENCES checked (name) DEFERRABLE INITIALLY DEFERRED)",
          "CREATE TRIGGER note AFTER UPDATE OF coi ON tree WHEN NEW.name = 'Pup' "
          "BEGIN INSERT INTO audit VALUES (NEW.name); END"},
         "FOREIGN KEY constraint failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseVarGuard guard;
        PedigreeFixture pedigree = fullSiblingFamily();
        pedigree.database.exec("UPDATE tree SET coi = 'old'");
        for (const QString& sql : c.setup) pedigree.database.exec(sql);
        ScriptedMessages shown;
        inbreedingold engine;
        const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);

        EXPECT_EQ(result.end, CoiRunResult::End::Failed);
        EXPECT_EQ(result.computed, 0);
        EXPECT_EQ(result.found, 0);
        EXPECT_FALSE(pedigree.database.connection().inTransaction());
        for (const char* name : {"A", "S", "Pup"}) EXPECT_EQ(pedigree.storedCoi(name), QStringLiteral("old")) << name;
        ASSERT_EQ(shown.texts().size(), 1);
        EXPECT_EQ(shown.texts().first(), result.description);
        EXPECT_TRUE(result.description.startsWith(QLatin1String("The inbreeding coefficients could not be saved.\n")));
        EXPECT_TRUE(result.description.contains(QLatin1String(c.error))) << result.description.toStdString();
    }
}

TEST(CoiRun, NothingHappensWithoutRecords)
{
    TestDatabase database;
    inbreedingold engine;
    QSignalSpy started(&engine, &inbreedingold::runStarted);
    QSignalSpy ended(&engine, &inbreedingold::runEnded);
    const CoiRunResult result = engine.CalculateAllCOI(database.connection(), false);
    EXPECT_EQ(result.end, CoiRunResult::End::NotStarted);
    EXPECT_TRUE(result.description.isEmpty());
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(ended.count(), 0);
}

TEST(CoiRun, AnAnimalEnteredAsItsOwnSireIsNoObstacle)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    pedigree.setParent("S", "fatherId", "S");
    pedigree.setParent("A", "motherId", "Pup");
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    EXPECT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(result.computed, 5);
}

TEST(CoiRun, ResultsText)
{
    PedigreeFixture pedigree{{"Zed"}, {"Abe"}, {"Mid"}, {"None"}};
    pedigree.database.exec("UPDATE tree SET coi = '0.125' WHERE name IN ('Zed', 'Abe')");
    pedigree.database.exec("UPDATE tree SET coi = '0.25' WHERE name = 'Mid'");
    struct Case {
        qint64 found;
        double sum;
        qint64 total;
        const char* average;
    };
    const std::vector<Case> cases{{3, 0.5, 10, "05.000%"}, {0, 0.0, 10, ""}, {2, 0.5, 0, ""}};
    for (const Case& c : cases) {
        const CoiResults results =
            inbreedingold::DisplayCOIResults(pedigree.database.connection(), c.found, c.sum, c.total);
        EXPECT_EQ(results.description, QStringLiteral("Found inbreeding in %1 records\nAverage inbreeding coefficient: "
                                                      "%2\nSelect a row to view individual calculation")
                                           .arg(c.found)
                                           .arg(QString::fromUtf8(c.average)));
        EXPECT_EQ(results.ids, (QStringList{pedigree.id("Mid"), pedigree.id("Abe"), pedigree.id("Zed"),
                                            pedigree.id("None")}));
    }
}

TEST(CoiRun, StoredTextHasFixedDecimals)
{
    const std::vector<std::pair<double, const char*>> cases{
        {0.25, "0.25"},      {0.0, "0"}, {-1e-18, "0"}, {1e-9, "0.000000001"}, {0.0009765625, "0.0009765625"},
        {1.0 / 3.0, "0.333333333333333"}, {std::ldexp(1.0, -20), "0.000000953674316"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(inbreedingold::coiText(value), QString::fromUtf8(text));

    PedigreeFixture pedigree{{"A"}};
    inbreedingold::UpdateRecord(pedigree.database.connection(), pedigree.id("A"), 0.0);
    EXPECT_EQ(pedigree.storedCoi("A"), QStringLiteral("0"));
    inbreedingold::UpdateRecord(pedigree.database.connection(), pedigree.id("A"), 0.125);
    EXPECT_EQ(pedigree.storedCoi("A"), QStringLiteral("0.125"));
    inbreedingold::UpdateRecord(pedigree.database.connection(), "4242", 0.125);
    EXPECT_EQ(pedigree.storedCoi("4242"), QStringLiteral("<no row>"));
}

} // namespace

// The writes go a stretch of ids at a time. A Stop between stretches keeps
// the stretches written; a refusal in a later stretch keeps nothing. Either
// way the records the run left count with their stored values.
TEST(CoiRun, TheRecordsARunLeavesCountWithTheirStoredValues)
{
    struct Case {
        const char* what;
        const char* trigger;  // empty for none
        bool stopAtFirstWriteReport;
        CoiRunResult::End end;
        qint64 computed;
        qint64 zeros;  // records stored as "0" after the run
    };
    const std::vector<Case> cases{
        {"a Stop after the first stretch", "", true, CoiRunResult::End::Interrupted, 2000, 2000},
        {"a refusal in the third stretch",
         "CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.id = 4200 "
         "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END",
         false, CoiRunResult::End::Failed, 0, 0},
    };
    constexpr int animals = 4501;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseVarGuard guard;
        TestDatabase database;
        {
            db::Transaction transaction(database.connection());
            for (int id = 1; id <= animals; ++id)
                database.exec("INSERT INTO tree (id, name, dob, coi) VALUES (?, ?, '2001-01-01', '0.5')",
                              {id, QStringLiteral("Founder %1").arg(id)});
            ASSERT_TRUE(transaction.commit());
        }
        if (*c.trigger) database.exec(QString::fromLatin1(c.trigger));
        ScriptedMessages shown;
        inbreedingold engine;
        QObject::connect(&engine, &inbreedingold::progress, &engine,
                         [&engine, &c](const QString&, qint64 maximum, qint64 value) {
                             if (c.stopAtFirstWriteReport && value == maximum) engine.requestStop();
                         });
        const CoiRunResult result = engine.CalculateAllCOI(database.connection(), false);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.computed, c.computed);
        EXPECT_EQ(result.found, animals - c.zeros);
        EXPECT_DOUBLE_EQ(result.sum, 0.5 * double(animals - c.zeros));
        auto rs = dataConnect::GetRecordset(database.connection(), "SELECT count(*) AS n FROM tree WHERE coi = '0'");
        ASSERT_TRUE(rs);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), QString::number(c.zeros));
        EXPECT_EQ(shown.texts().size(), c.end == CoiRunResult::End::Failed ? 1 : 0);
    }
}

// After "Update All" the order of the results comes from the run's own
// values; it is the order the stored values give.
TEST(CoiRun, TheRunsOrderIsTheOrderOfTheStoredValues)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    pedigree.add(
        {{"pup", "S", "D", "2019-01-01"}, {"Pup", "", "", "2019-02-01"}, {"Daughter", "S", "Pup", "2019-03-01"}});
    pedigree.database.exec("UPDATE tree SET coi = 'old'");
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    const CoiResults stored =
        inbreedingold::DisplayCOIResults(pedigree.database.connection(), result.found, result.sum, result.total);
    EXPECT_EQ(result.results.ids, stored.ids);
    EXPECT_EQ(result.results.description, stored.description);
}

// The listed cells of a run's records in its order, read after its writes,
// so the window shows them without reading the list again.
TEST(CoiRun, TheListedRowsOfARunAreItsRecordsCellsInItsOrder)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    db::Connection& connection = pedigree.database.connection();
    ASSERT_TRUE(connection.exec(QStringLiteral("UPDATE tree SET breed = 'Rex' WHERE name = 'P3'")));
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(connection, false);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    namespace stored = lists::storedCoefficients;
    const stored::Listing listing = stored::read(connection, false, stored::Order::CoiHighest);
    QHash<QString, const stored::Record*> byId;
    for (const stored::Record& record : listing.records) byId.insert(record.id, &record);
    const std::vector<stored::Record> rows = inbreedingold::listedRows(connection, result.results.ids);
    ASSERT_EQ(rows.size(), std::size_t(result.results.ids.size()));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const stored::Record& row = rows[at];
        ASSERT_EQ(row.id, result.results.ids.at(qsizetype(at)));
        const stored::Record* read = byId.value(row.id);
        ASSERT_NE(read, nullptr) << row.id.toStdString();
        EXPECT_EQ(row.titleName, read->titleName);
        EXPECT_EQ(row.breed, read->breed);
        EXPECT_EQ(row.sex, read->sex);
        EXPECT_EQ(row.dob, read->dob);
        EXPECT_EQ(row.coi, read->coi) << "the value written by the run";
    }
    EXPECT_EQ(rows.front().coi, QStringLiteral("0.25"));
}

// A name changed while the run goes (its progress lets events in) shows in
// the order of its results.
TEST(CoiRun, ANameChangedDuringTheRunShowsInTheOrder)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    inbreedingold engine;
    QObject::connect(&engine, &inbreedingold::progress, &engine, [&pedigree] {
        pedigree.database.exec("UPDATE tree SET name = 'AAA' WHERE id = ?", {pedigree.id("P7")});
    });
    const CoiRunResult result = engine.CalculateAllCOI(pedigree.database.connection(), false);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    ASSERT_FALSE(result.results.ids.isEmpty());
    EXPECT_EQ(result.results.ids.first(), pedigree.id("P7"));
    EXPECT_EQ(result.results.ids,
              inbreedingold::DisplayCOIResults(pedigree.database.connection(), result.found, result.sum, result.total)
                  .ids);
}

// A studbook's order by name is read beside the run only where another
// connection sees what the run's connection sees: a name changed in the
// caller's open transaction shows in the order too.
TEST(CoiRun, ANameChangedInTheCallersTransactionShowsInTheOrder)
{
    BaseVarGuard guard;
    PedigreeFixture pedigree = fullSiblingFamily();
    addSevenFullSiblings(pedigree);
    db::Connection& connection = pedigree.database.connection();
    // Ids over a studbook's span.
    pedigree.database.exec("INSERT INTO tree (id, name) VALUES (200000, 'Far')");
    ASSERT_TRUE(connection.begin());
    pedigree.database.exec("UPDATE tree SET name = 'AAA' WHERE id = ?", {pedigree.id("P7")});
    inbreedingold engine;
    const CoiRunResult result = engine.CalculateAllCOI(connection, false);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    ASSERT_FALSE(result.results.ids.isEmpty());
    EXPECT_EQ(result.results.ids.first(), pedigree.id("P7"));
    EXPECT_EQ(result.results.ids,
              inbreedingold::DisplayCOIResults(connection, result.found, result.sum, result.total).ids);
    ASSERT_TRUE(connection.commit());
}

// A second run finds every value stored as it would write it and writes no
// row again, whether it compares where it writes ("Update All") or before.
TEST(CoiRun, ASecondRunWritesNoRowAgain)
{
    for (const bool onlyNew : {false, true}) {
        SCOPED_TRACE(onlyNew);
        BaseVarGuard guard;
        PedigreeFixture pedigree = fullSiblingFamily();
        addSevenFullSiblings(pedigree);
        inbreedingold engine;
        ASSERT_EQ(engine.CalculateAllCOI(pedigree.database.connection(), false).end, CoiRunResult::End::Completed);
        pedigree.database.exec("CREATE TABLE audit (id integer)");
        pedigree.database.exec("CREATE TRIGGER note AFTER UPDATE ON tree BEGIN INSERT INTO audit VALUES (NEW.id); END");
        const CoiRunResult again = engine.CalculateAllCOI(pedigree.database.connection(), onlyNew);
        EXPECT_EQ(again.end, CoiRunResult::End::Completed);
        EXPECT_EQ(again.computed, onlyNew ? 4 : 12);  // "Update New" skips the eight above 0
        auto rs = dataConnect::GetRecordset(pedigree.connection(), "SELECT count(*) AS n FROM audit");
        ASSERT_TRUE(rs);
        EXPECT_EQ(dataConnect::GetFieldString(rs.get(), "n"), "0");
        EXPECT_EQ(again.results.ids.mid(0, 1), QStringList{pedigree.id("P1")});  // the first of eight at 0.25 by name
    }
}

// The run as the calculator runs it: its writing half on a worker with the
// worker's own connection to the file, begun and ended on the GUI thread. It
// writes what the run on the herd's connection writes; a Stop keeps the
// rows written before it; a refused write keeps nothing, and the failure is
// shown only once the GUI thread ends the run, never from the worker.
TEST(CoiRun, TheWritingHalfOnAWorkerWritesStopsAndFailsAsTheRunOnTheHerd)
{
    struct Case {
        const char* what;
        const char* trigger;  // empty for none
        bool stopAtFirstReport;
        CoiRunResult::End end;
        qint64 computed;
        const char* pup;  // the fifth oldest
        const char* p1;   // the sixth
        int shown;
    };
    const std::vector<Case> cases{
        {"to its end", "", false, CoiRunResult::End::Completed, 12, "0.25", "0.25", 0},
        {"a Stop at the first report", "", true, CoiRunResult::End::Interrupted, 5, "0.25", "old", 0},
        {"a refused write",
         "CREATE TRIGGER refuse BEFORE UPDATE OF coi ON tree WHEN NEW.name = 'P3' "
         "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END",
         false, CoiRunResult::End::Failed, 0, "old", "old", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseVarGuard guard;
        PedigreeFixture pedigree = fullSiblingFamily();
        addSevenFullSiblings(pedigree);
        pedigree.database.exec("UPDATE tree SET coi = 'old'");
        if (*c.trigger) pedigree.database.exec(QString::fromLatin1(c.trigger));
        ScriptedMessages shown;
        inbreedingold engine;
        // Stop as pressed when the first report is made, before the worker goes on.
        if (c.stopAtFirstReport)
            QObject::connect(&engine, &inbreedingold::progress, &engine, &inbreedingold::requestStop,
                             Qt::DirectConnection);
        db::Connection& herd = pedigree.connection();
        const std::shared_ptr<const PedigreeGraph> graph = HerdCaches::of(herd).pedigree().current();
        ASSERT_TRUE(engine.beginRun(herd));
        EXPECT_TRUE(engine.isRunning());
        EXPECT_FALSE(engine.beginRun(herd)) << "one run at a time";

        CoiRunResult result;
        bool opened = false;
        qsizetype shownByWorker = -1;
        std::thread worker([&] {
            db::Connection own;
            opened = own.open(pedigree.database.path(), TestDatabase::key);
            if (opened) result = engine.writeRun(own, false);
            shownByWorker = shown.texts().size();
        });
        worker.join();
        ASSERT_TRUE(opened);
        EXPECT_EQ(shownByWorker, 0);
        engine.endRun(herd, result);
        EXPECT_FALSE(engine.isRunning());

        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.computed, c.computed);
        EXPECT_EQ(pedigree.storedCoi("A"), c.end == CoiRunResult::End::Failed ? QStringLiteral("old") : QStringLiteral("0"));
        EXPECT_EQ(pedigree.storedCoi("Pup"), QLatin1String(c.pup));
        EXPECT_EQ(pedigree.storedCoi("P1"), QLatin1String(c.p1));
        ASSERT_EQ(shown.texts().size(), c.shown);
        if (c.shown > 0) {
            EXPECT_EQ(shown.texts().first(), result.description);
            EXPECT_TRUE(result.description.contains(QLatin1String("refused by trigger")));
        }
        // The herd's connection reads the file as the worker left it, with
        // the pedigree it had read before.
        EXPECT_FALSE(herd.inTransaction());
        EXPECT_EQ(HerdCaches::of(herd).pedigree().current(), graph);
    }
}

// The run's engine is the herd's again after the run, with the values it
// computed; meanwhile a caller on the GUI thread computes on one of its own.
TEST(CoiRun, TheRunsEngineGoesBackToTheHerdWhenItEnds)
{
    PedigreeFixture pedigree = fullSiblingFamily();
    db::Connection& herd = pedigree.connection();
    const std::shared_ptr<pedigree::ExactInbreeding> before = kinship::engine(herd);
    inbreedingold engine;
    ASSERT_TRUE(engine.beginRun(herd));
    EXPECT_NE(kinship::engine(herd), before);
    CoiRunResult result;
    std::thread worker([&] {
        db::Connection own;
        if (own.open(pedigree.database.path(), TestDatabase::key)) result = engine.writeRun(own, false);
    });
    worker.join();
    engine.endRun(herd, result);
    ASSERT_EQ(result.end, CoiRunResult::End::Completed);
    EXPECT_EQ(kinship::engine(herd), before);
    EXPECT_DOUBLE_EQ(kinship::Inbreeding(herd, pedigree.id("Pup")), 0.25);
}
