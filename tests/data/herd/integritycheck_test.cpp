#include "data/herd/integritycheck.h"

#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using integrity::Findings;
using integrity::ParentWords;
using integrity::TreeIndex;
using integrity::TreeRow;

// A row as the index reads it; the birth date is left for the check to read.
TreeRow treeRow(QString id, QString dob, QString fatherId, QString motherId, QString sex, QString titleName)
{
    TreeRow row;
    row.id = std::move(id);
    row.dob = std::move(dob);
    row.fatherId = std::move(fatherId);
    row.motherId = std::move(motherId);
    row.sex = std::move(sex);
    row.titleName = std::move(titleName);
    return row;
}

const QString hints = QStringLiteral(
    "\n\nHint: Use Search Filters to find the record easily by the record number after #\n"
    "SEARCH > STATUS is All Records AND Record Number CONTAINS [enter record number]");

// ---- one animal, in memory --------------------------------------------------

struct RecordCase {
    const char* title;
    TreeRow animal;
    std::vector<TreeRow> others;
    QString errors;
    QString warnings;
    qint64 count;
    bool settings = true;
};

const QDateTime caseNow(QDate(2024, 6, 15), QTime(12, 0));

// One animal (id 57) for each fault, with the others it names.
std::vector<RecordCase> recordCases()
{
    const TreeRow sire = treeRow("12", "2020-03-01", "", "", "male", "Fox Hill Max");
    const TreeRow dam = treeRow("13", "2020-03-01", "", "", "female", "Lady");
    auto animal = [](QString dob, QString father, QString mother) {
        return treeRow("57", std::move(dob), std::move(father), std::move(mother), "male", "Fox Hill Ben");
    };
    auto withSire = [&](QString dob, QString sex) {
        return treeRow("12", std::move(dob), "", "", std::move(sex), "Fox Hill Max");
    };

    const std::vector<RecordCase> cases = {
        {"clean", animal("2022-01-01", "12", "13"), {sire, dam}, "", "", 0},
        {"born tomorrow", animal("2024-06-16", "", ""), {}, "#57 Fox Hill Ben is born in the future\n", "", 1},
        {"born today", animal("2024-06-15", "", ""), {}, "", "", 0},
        {"no birth date, parents still checked", animal("", "99", ""), {},
         "#57 Fox Hill Ben - Original Sire record no longer exists in the database\n", "", 1},
        {"short dob text", animal("2020-1-5", "", ""), {},
         "#57 Fox Hill Ben DOB format error. Run Database > Repair > Format DOB to fix all.\n", "", 0},
        {"father same day", animal("2022-01-01", "12", ""), {withSire("2022-01-01", "male")},
         "#57 Fox Hill Ben is the same age as the parent Fox Hill Max\n", "", 1},
        {"father a day younger", animal("2022-01-01", "12", ""), {withSire("2022-01-02", "male")},
         "#57 Fox Hill Ben is older than the parent Fox Hill Max\n", "", 1},
        {"father without birth date", animal("2022-01-01", "12", ""), {withSire("", "male")}, "", "", 0},
        {"mother younger", animal("2022-01-01", "", "13"), {treeRow("13", "2023-01-01", "", "", "female", "Lady")},
         "#57 Fox Hill Ben is older than the parent Lady\n", "", 1},
        {"missing mother", animal("2022-01-01", "", "77"), {},
         "#57 Fox Hill Ben - Original Dam record no longer exists in the database\n", "", 1},
        {"female father", animal("2022-01-01", "12", ""), {withSire("2020-01-01", "Female")},
         "#57 Fox Hill Ben has a father Fox Hill Max with sex Female\n", "", 1},
        {"father of undefined sex", animal("2022-01-01", "12", ""), {withSire("2020-01-01", "UNDEFINED")}, "",
         "#57 Fox Hill Ben has a father Fox Hill Max with no defined sex\n", 0},
        {"father of empty sex", animal("2022-01-01", "12", ""), {withSire("2020-01-01", "")}, "",
         "#57 Fox Hill Ben has a father Fox Hill Max with no defined sex\n", 0},
        {"male mother", animal("2022-01-01", "", "13"), {treeRow("13", "", "", "", "male", "Lady")},
         "#57 Fox Hill Ben has a mother Lady with sex male\n", "", 1},
        {"same animal both parents", animal("2022-01-01", "12", "12"), {sire},
         "#57 Fox Hill Ben has a mother Fox Hill Max with sex male\n"
         "#57 Fox Hill Ben has the same animal for both mother and father\n",
         "", 2},
        {"own father", animal("2022-01-01", "57", ""), {},
         "#57 Fox Hill Ben is the same age as the parent Fox Hill Ben\n"
         "#57 Fox Hill Ben has itself as it's parent.\n",
         "", 1},
        {"parent id the database reads as the same number", animal("2022-01-01", "012", ""),
         {withSire("2022-01-01", "male")}, "#57 Fox Hill Ben is the same age as the parent Fox Hill Max\n", "", 1},
        {"no name at all", treeRow("57", "", "99", "", "male", ""), {},
         "#57  - Original Sire record no longer exists in the database\n", "", 1},
        {"no settings record ends the checks", animal("2020-1-5", "99", "12"), {sire},
         "#57 Fox Hill Ben DOB format error. Run Database > Repair > Format DOB to fix all.\n", "", 0, false},
    };
    return cases;
}

TEST(IntegrityRecordTest, EachFaultGivesItsLine)
{
    const QDateTime now = caseNow;
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.title);
        TreeIndex index;
        index.add(c.animal);
        for (const TreeRow& other : c.others) index.add(other);
        const ParentWords words{c.settings, "Sire", "Dam"};
        Findings findings;
        integrity::checkRecord(0, index, words, now, findings);
        EXPECT_EQ(findings.errors.toStdString(), c.errors.toStdString());
        EXPECT_EQ(findings.warnings.toStdString(), c.warnings.toStdString());
        EXPECT_EQ(findings.errorCount, c.count);
    }
}

// The same animals stored in a file and read back: a read herd keeps only
// the titles its findings name, found by a pass over its rows in their own
// order, and must give the same lines.
TEST(IntegrityRecordTest, AHerdReadFromItsFileGivesTheSameLines)
{
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.title);
        TestDatabase database;
        std::vector<TreeRow> rows{c.animal};
        rows.insert(rows.end(), c.others.begin(), c.others.end());
        for (const TreeRow& row : rows) {
            database.exec(QStringLiteral("INSERT INTO tree (id, dob, fatherId, motherId, sex, name) VALUES (?, ?, ?, ?, ?, ?)"),
                          {row.id, row.dob, row.fatherId, row.motherId, row.sex, row.titleName});
        }
        const ParentWords words{c.settings, "Sire", "Dam"};
        TreeIndex index;
        ASSERT_TRUE(index.load(database.connection(), words, caseNow));
        ASSERT_EQ(index.size(), 1 + c.others.size());
        // The others give no finding of their own: the lines are the animal's.
        Findings findings;
        for (std::size_t position = 0; position < index.size(); ++position)
            integrity::checkRecord(position, index, words, caseNow, findings);
        EXPECT_EQ(findings.errors.toStdString(), c.errors.toStdString());
        EXPECT_EQ(findings.warnings.toStdString(), c.warnings.toStdString());
        EXPECT_EQ(findings.errorCount, c.count);
    }
}

// The rows whose name and registration another row has too, as grouping by
// both would find them; read from the file in name order.
TEST(IntegrityLoadTest, RowsSharingNameAndRegistration)
{
    const QVariant null;
    const QVariant blobDup = QByteArray("Dup");
    struct Row {
        int id;
        QVariant name;
        QVariant tag;
    };
    struct Case {
        const char* title;
        std::vector<Row> rows;
        std::vector<qint64> shared;
        bool untyped = false;  // a tree table whose columns take numbers as numbers
    };
    const std::vector<Case> cases = {
        {"same name and registration", {{1, "Dup", "R1"}, {2, "Dup", "R1"}, {3, "Dup", "R2"}}, {1, 2}},
        {"three of one pair, two of another",
         {{4, "Dup", "R1"}, {2, "Dup", "R2"}, {3, "Dup", "R1"}, {1, "Dup", "R2"}, {5, "Dup", "R1"}},
         {1, 2, 3, 4, 5}},
        {"letter case tells them apart", {{1, "Dup", "R1"}, {2, "dup", "R1"}, {3, "Dup", "r1"}}, {}},
        {"no registration never pairs, an empty one does",
         {{1, "Dup", null}, {2, "Dup", null}, {3, "Dup", ""}, {4, "Dup", ""}}, {3, 4}},
        {"no name never pairs", {{1, null, "R"}, {2, null, "R"}}, {}},
        {"a blob is no text of the same bytes",
         {{1, blobDup, "R"}, {2, "Dup", "R"}, {3, blobDup, "R"}, {4, "Dup", blobDup}}, {1, 3}},
        {"other names between them in the table",
         {{1, "Ann", "R"}, {5, "Bea", "R"}, {9, "Ann", "R"}, {3, "Ann", "S"}, {7, "Bea", "S"}}, {1, 9}},
        {"the only pair among many names",
         {{1, "A", "R"}, {2, "B", "R"}, {3, "C", "R"}, {4, "D", "R"}, {5, "C", "R"}, {6, "E", "R"}}, {3, 5}},
        {"a name stored as a number equals its text",
         {{1, 12, "R"}, {2, "12", "R"}, {3, 12, "S"}, {4, "12", "T"}, {5, 1.5, "R"}, {6, "1.5", "R"}, {7, 12.5, "R"}},
         {1, 2, 5, 6},
         true},
        {"a registration stored as a number equals its text", {{1, "Dup", 7}, {2, "Dup", "7"}, {3, "Dup", 8}}, {1, 2},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestDatabase database;
        if (c.untyped) {
            database.exec(QStringLiteral("DROP TABLE tree"));
            database.exec(QStringLiteral("CREATE TABLE tree (id INTEGER PRIMARY KEY, name, tag, dob, fatherId, "
                                         "motherId, sex, prefix, suffix)"));
        }
        for (const Row& row : c.rows) {
            database.exec(QStringLiteral("INSERT INTO tree (id, name, tag) VALUES (?, ?, ?)"), {row.id, row.name, row.tag});
        }
        TreeIndex index;
        ASSERT_TRUE(index.load(database.connection(), ParentWords{true, "Sire", "Dam"}, caseNow));
        EXPECT_EQ(index.sharedNameAndTag(), c.shared);
    }
}

TEST(IntegrityReportTest, BackupWarningAboveOneGigabyteOnly)
{
    struct Case {
        quint64 bytes;
        QString figure;
    };
    const std::vector<Case> cases = {{999999999, ""}, {1000000000, ""}, {1000000001, "1.00"}, {1234567891, "1.23"},
                                     {12500000000, "12.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString warning = integrity::backupSizeWarning(c.bytes, QStringLiteral("/data/Backups"));
        if (c.figure.isEmpty()) {
            EXPECT_TRUE(warning.isEmpty());
        } else {
            EXPECT_EQ(warning, "You have " + c.figure + "GB of stored backups in \n/data/Backups\n"
                               "Go to Settings > Options to automatically clean up old backups files.");
        }
    }
}

// ---- whole runs on a database -----------------------------------------------

class IntegrityCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        baseVar().VelmoranFolder = dataDir.path();
        QDir().mkpath(backupFolder());
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
        // The log as the program's start leaves it.
        Error::clearLog();
        hooks.openLog = [this](const QString& path) { opened << path; };
        hooks.listDuplicates = [this](db::Connection&) { ++duplicateListings; };
    }

    // The herd checked: the test's database, or `connection` where a case replaces it.
    Herd herd() const { return Herd(connection, user, HerdFolders::under(dataDir.path())); }
    QString backupFolder() const { return HerdFolders::under(dataDir.path()).backups; }

    void addAnimal(const QString& id, const QString& name, const QString& dob, const QString& fatherId = {},
                   const QString& motherId = {}, const QString& sex = QStringLiteral("male"),
                   const QString& prefix = {}, const QString& tag = {})
    {
        database.exec(QStringLiteral("INSERT INTO tree (id, name, dob, fatherId, motherId, sex, prefix, tag) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {id, name, dob, fatherId, motherId, sex, prefix, tag});
    }

    // Runs the check to its end and gives what the log holds after its two
    // header lines.
    QString run(int sliceSize = 2000, const std::function<void(integrity::CheckRun&)>& onProgress = {})
    {
        integrity::CheckRun check(herd(), hooks);
        check.setSliceSize(sliceSize);
        if (onProgress) {
            QObject::connect(&check, &integrity::CheckRun::progress, &check, [&] { onProgress(check); });
        }
        QSignalSpy finished(&check, &integrity::CheckRun::finished);
        check.start();
        if (finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(10000));
        }
        EXPECT_EQ(finished.size(), 1);
        report = check.report();
        return afterHeader();
    }

    QString afterHeader() const
    {
        QFile file(dataDir.filePath(QStringLiteral("log.txt")));
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no log>");
        const QString text = QString::fromUtf8(file.readAll());
        const int headerEnd = text.indexOf(QLatin1Char('\n'), text.indexOf(QLatin1Char('\n')) + 1);
        return text.mid(headerEnd + 1);
    }

    BaseVarGuard guard;
    QTemporaryDir dataDir;
    TestDatabase database;
    std::shared_ptr<db::Connection> connection = database.shared();
    std::shared_ptr<User> user = std::make_shared<User>();
    ScriptedMessages msgs;
    ScriptedProgress progress;
    integrity::Hooks hooks;
    QStringList opened;
    int duplicateListings = 0;
    QString report;
};

TEST_F(IntegrityCheckTest, CleanDatabaseGivesTheBareReport)
{
    addAnimal("1", "Ben", "2020-01-01");
    addAnimal("2", "Ada", "2021-01-01", "1", "", "female");
    const QString expected = "0 errors found\n\n" + hints;
    EXPECT_EQ(run().toStdString(), (expected + "\n").toStdString());
    EXPECT_EQ(report, expected);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_EQ(opened, QStringList{dataDir.filePath(QStringLiteral("log.txt"))});
}

TEST_F(IntegrityCheckTest, ReportHoldsEveryFindingInRecordOrder)
{
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    addAnimal("1", "Zed", tomorrow);                                    // born in the future
    addAnimal("2", "Carl", "2020-01-01", "3", "4");                     // father younger, mother missing
    addAnimal("3", "Max", "2021-01-01", "", "", "female");              // and a female father
    addAnimal("5", "Ann", "2020-01-01", "", "6", "female");             // mother of undefined sex
    addAnimal("6", "Bea", "2019-01-01", "", "", "undefined");
    addAnimal("7", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");  // duplicates, unconnected
    addAnimal("8", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");
    addAnimal("9", "Twin", "2018-01-01", "", "", "male", "Elm", "R2");  // same name, other prefix
    addAnimal("10", "Twin", "2018-01-01", "", "", "male", "Ash", "R2");

    const QString expected =
        "5 errors found\n\n"
        "#7 Oak Dup is a duplicate record and is not connected to any other record\n"
        "#8 Oak Dup is a duplicate record and is not connected to any other record\n"
        "#2 Carl is older than the parent Max\n"
        "#2 Carl has a father Max with sex female\n"
        "#2 Carl - Original Dam record no longer exists in the database\n"
        "#1 Zed is born in the future\n"
        "\n\nWarnings\n"
        "#9 Elm Twin has the same name as another record but a different prefix or registration\n\n"
        "#10 Ash Twin has the same name as another record but a different prefix or registration\n\n"
        "#5 Ann has a mother Bea with no defined sex\n"
        + hints;
    // Record order is by name: Ann, Bea, Carl, Dup, Dup, Max, Twin, Twin, Zed.
    EXPECT_EQ(run().toStdString(), (expected + "\n").toStdString());
    EXPECT_EQ(duplicateListings, 1);
    EXPECT_EQ(msgs.texts(), QStringList{"Your duplicate records are listed in the Search list"});
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(IntegrityCheckTest, DuplicateCountIsHalfTheListing)
{
    struct Case {
        int copies;
        qint64 count;
    };
    for (const Case c : {Case{2, 1}, Case{3, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.copies);
        database.exec(QStringLiteral("DELETE FROM tree"));
        for (int i = 1; i <= c.copies; ++i) addAnimal(QString::number(i), "Dup", "2018-01-01", "", "", "male", "P", "R");
        // A child keeps its parent from being "not connected".
        addAnimal("20", "Kid", "2019-01-01", "1");
        run();
        EXPECT_TRUE(report.startsWith(QString::number(c.count) + " errors found\n\n#1 P Dup is a duplicate record\n"))
            << report.toStdString();
        EXPECT_TRUE(report.contains("#2 P Dup is a duplicate record and is not connected to any other record\n"));
        EXPECT_FALSE(report.contains("Warnings"));
    }
}

// A run that failed half-way leaves its temporary tables on the herd's
// connection; the next run lists the duplicates it finds, not theirs.
TEST_F(IntegrityCheckTest, TablesLeftByARunThatFailedHalfWayDoNotBlockTheNext)
{
    addAnimal("7", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");
    addAnimal("8", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");
    ASSERT_TRUE(database.exec(QStringLiteral("CREATE TEMP TABLE duplicate_records (id INTEGER, name TEXT)")));
    ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO temp.duplicate_records VALUES (99, 'Gone')")));
    ASSERT_TRUE(database.exec(QStringLiteral("CREATE TEMP TABLE duplicate_ids (id INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO temp.duplicate_ids VALUES (99)")));
    run();
    EXPECT_TRUE(report.startsWith("1 errors found\n\n"
                                  "#7 Oak Dup is a duplicate record and is not connected to any other record\n"
                                  "#8 Oak Dup is a duplicate record and is not connected to any other record\n\n"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("#99"));
    EXPECT_EQ(msgs.texts(), QStringList{"Your duplicate records are listed in the Search list"});
}

TEST_F(IntegrityCheckTest, StopEndsTheRunWithEveryStartedRecordReported)
{
    for (int i = 1; i <= 5; ++i) addAnimal(QString::number(i), QStringLiteral("Animal %1").arg(i), "", "99");
    int slices = 0;
    run(2, [&](integrity::CheckRun&) {
        if (++slices > 1) return;
        EXPECT_EQ(progress.window().message, "Processed 2 records\n2 errors found");
        EXPECT_EQ(progress.window().maximum, 5);
        EXPECT_TRUE(progress.window().stopOffered);
        progress.pressStop();
    });
    EXPECT_TRUE(report.startsWith("Operation aborted after checking 2 records\n2 errors found\n\n"
                                  "#1 Animal 1 - Original Sire record no longer exists in the database\n"
                                  "#2 Animal 2 - Original Sire record no longer exists in the database\n\n\nHint"))
        << report.toStdString();
    EXPECT_FALSE(progress.window().shown);
    EXPECT_EQ(opened.size(), 1);
}

// The titles a finding names (the animal's and its parent's, prefix and
// suffix included) whether few animals or most give a finding.
TEST_F(IntegrityCheckTest, FindingsNameTheAnimalAndParentTitles)
{
    struct Case {
        const char* title;
        int cleanAnimals;  // beside the two with findings
    };
    for (const Case c : {Case{"few findings among many animals", 60}, Case{"every animal gives a finding", 0}}) {
        SCOPED_TRACE(c.title);
        database.exec(QStringLiteral("DELETE FROM tree"));
        for (int i = 0; i < c.cleanAnimals; ++i)
            addAnimal(QString::number(100 + i), QStringLiteral("Clean %1").arg(100 + i), "2015-01-01");
        database.exec(QStringLiteral("INSERT INTO tree (id, name, prefix, suffix, dob, sex) VALUES (?, ?, ?, ?, ?, ?)"),
                      {3, "Max", "Fox Hill", "Jr", "2021-01-01", "female"});
        addAnimal("2", "Carl", "2020-01-01", "3", "4");
        database.exec(QStringLiteral("UPDATE tree SET prefix = 'Oak', suffix = 'II' WHERE id = 2"));
        const QString expected = "3 errors found\n\n"
                                 "#2 Oak Carl II is older than the parent Fox Hill Max Jr\n"
                                 "#2 Oak Carl II has a father Fox Hill Max Jr with sex female\n"
                                 "#2 Oak Carl II - Original Dam record no longer exists in the database\n"
                                 + hints + "\n";
        EXPECT_EQ(run().toStdString(), expected.toStdString());
        Error::clearLog();
    }
}

// More animals than one block of the rows held: findings on either side of
// the blocks' border name animals on the other side.
TEST_F(IntegrityCheckTest, AHerdOfManyAnimalsIsCheckedAcrossTheRowBlocks)
{
    constexpr int count = 20000;
    ASSERT_TRUE(connection->exec(QStringLiteral("BEGIN")));
    for (int id = 1; id <= count; ++id) {
        // Each animal's father is the one before it, born a day earlier;
        // 16385 is born before its father, and 3's father is on the far
        // side of the border.
        const QString dob = id == 16385 ? QStringLiteral("1900-01-01") : QDate(1900, 1, 1).addDays(id).toString(Qt::ISODate);
        const QString father = id == 1 ? QString() : id == 3 ? QStringLiteral("16386") : QString::number(id - 1);
        addAnimal(QString::number(id), QStringLiteral("A%1").arg(id, 5, 10, QLatin1Char('0')), dob, father);
    }
    ASSERT_TRUE(connection->exec(QStringLiteral("COMMIT")));
    const QString expected = "2 errors found\n\n"
                             "#3 A00003 is older than the parent A16386\n"
                             "#16385 A16385 is older than the parent A16384\n"
                             + hints + "\n";
    EXPECT_EQ(run().toStdString(), expected.toStdString());
}

TEST_F(IntegrityCheckTest, NothingToCheckWritesOnlyTheHeader)
{
    struct Case {
        const char* title;
        bool open;
    };
    for (const Case c : {Case{"empty database", true}, Case{"no database", false}}) {
        SCOPED_TRACE(c.title);
        if (!c.open) connection = std::make_shared<db::Connection>();
        opened.clear();
        EXPECT_EQ(run().toStdString(), "");
        EXPECT_TRUE(report.isEmpty());
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(msgs.texts().isEmpty());
        EXPECT_TRUE(QFile::exists(dataDir.filePath(QStringLiteral("log.txt"))));
    }
}

TEST_F(IntegrityCheckTest, TheReportFollowsWhatTheLogHeldBefore)
{
    ASSERT_TRUE(Error::writeErrorLog(QStringLiteral("IMPORT"), QStringLiteral("Table Print failed to import")));
    addAnimal("1", "Ben", "2020-01-01", "7");
    const QString first = run();
    EXPECT_EQ(first.toStdString(), ("IMPORT: Table Print failed to import\n" + report + "\n").toStdString());
    EXPECT_TRUE(report.startsWith("1 errors found\n")) << report.toStdString();

    // A second check adds its report after the first.
    EXPECT_EQ(run().toStdString(), (first + report + "\n").toStdString());
    const QList<QByteArray> lines = testfiles::readFile(dataDir.filePath(QStringLiteral("log.txt"))).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).startsWith("Program start - ")) << lines.at(1).toStdString();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(IntegrityCheckTest, AReportThatCannotBeWrittenIsSaidAndTheLogIsNotOpened)
{
    addAnimal("1", "Ben", "2020-01-01");
    const QString log = dataDir.filePath(QStringLiteral("log.txt"));
    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(QDir().mkdir(log));  // nothing can be appended to a folder
    run();
    EXPECT_EQ(msgs.texts(),
              QStringList{"The error report could not be written to the log.\n" + QDir::toNativeSeparators(log)});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(report.isEmpty());
}

TEST_F(IntegrityCheckTest, OversizedBackupFolderIsWarnedAbout)
{
    addAnimal("1", "Ben", "2020-01-01");
    QFile big(QDir(backupFolder()).filePath(QStringLiteral("big.qbx")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(1234567891));  // sparse: takes no room on disk
    big.close();
    run();
    EXPECT_TRUE(report.contains("\n\nWarnings\nYou have 1.23GB of stored backups in \n"
                                + QDir::toNativeSeparators(backupFolder())
                                + "\nGo to Settings > Options to automatically clean up old backups files.\n\nHint"))
        << report.toStdString();
}

} // namespace

namespace {

TEST_F(IntegrityCheckTest, TheChecksDuplicatesAreShownInTheSearchListThroughTheRepairsListing)
{
    addAnimal("1", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");
    addAnimal("2", "Dup", "2018-01-01", "", "", "male", "Oak", "R1");
    addAnimal("3", "dup", "2018-01-01", "", "", "male", "Oak", "R1");
    QStringList shownIds, shownNames;
    hooks = integrity::defaultHooks([this](const QString& path) { opened << path; },
                                    [&](const QStringList& ids, const QStringList& names) {
                                        shownIds = ids;
                                        shownNames = names;
                                    });
    run();
    EXPECT_EQ(shownIds, (QStringList{"1", "2"}));
    EXPECT_EQ(shownNames, (QStringList{"Dup", "Dup"}));
    EXPECT_EQ(msgs.texts(), QStringList{"Your duplicate records are listed in the Search list"});
}

} // namespace
