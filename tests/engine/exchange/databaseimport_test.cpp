/*
 * Imports animals from a source database into a target one and checks the rows, parent links,
 * outcome and log that come of it. A test fills the source through addSource, which returns the
 * new row's id as text, and sometimes the target through addTarget. It then hands the chosen rows
 * to run as records, with options where the defaults don't serve. What arrived is read back from
 * the target's tree table with count, cell and idOf. Ids in the records and in the family fields
 * belong to the source, so links in the target are checked through names. Three parameterised
 * suites repeat this flow over tables of cases.
 */
#include "engine/exchange/databaseimport.h"

#include "base/validate.h"

#include "engine/exchange/importfixture.h"
#include "support/namesakecases.h"
#include "support/parentloopcases.h"
#include "support/oldschema.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

#include <map>

using exchange::ImportOptions;
using exchange::ImportOutcome;

namespace {

class DatabaseImportTest : public ImportFixture {
protected:
    // Ch Bella, sire Rex (sire Max), dam Dot.
    void makeBellaFamily()
    {
        // Parents go in before their children, because addSource takes the ids of the sire and dam
        // as arguments.
        max = addSource({}, QStringLiteral("Max"));
        rex = addSource({}, QStringLiteral("Rex"), max);
        dot = addSource({}, QStringLiteral("Dot"));
        bella = addSource(QStringLiteral("Ch"), QStringLiteral("Bella"), rex, dot);
    }
    // Source ids, empty until makeBellaFamily has run.
    QString max, rex, dot, bella;
};

// Only Bella is chosen and the options stay at their defaults, so the other three rows must come
// in through her father and mother links, Max by way of Rex.
TEST_F(DatabaseImportTest, BellaBringsHerAncestorsLinkedByTheirNewIds)
{
    makeBellaFamily();
    const ImportOutcome outcome = run({record(bella, QStringLiteral("Ch"), QStringLiteral("Bella"))});

    ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();
    EXPECT_EQ(outcome.summary(), QStringLiteral("All selected records were imported"));
    EXPECT_EQ(count(), 4);
    // The link has to hold the id that Rex has in the target. The id copied from the source could
    // point at another animal or at none.
    EXPECT_EQ(cell(QStringLiteral("SELECT fatherId FROM tree WHERE name = 'Bella'")), idOf(QStringLiteral("Rex")));
    EXPECT_EQ(cell(QStringLiteral("SELECT motherId FROM tree WHERE name = 'Bella'")), idOf(QStringLiteral("Dot")));
    EXPECT_EQ(cell(QStringLiteral("SELECT fatherId FROM tree WHERE name = 'Rex'")), idOf(QStringLiteral("Max")));
    EXPECT_EQ(cell(QStringLiteral("SELECT ps FROM tree WHERE name = 'Bella'")), QStringLiteral("Rex"));
    // The tally counts ancestors as well as chosen records: Bella, Rex, Dot and Max make 4.
    EXPECT_EQ(outcome.added.at(QStringLiteral("tree")), 4);
    EXPECT_TRUE(logText().trimmed().endsWith(QStringLiteral("IMPORT: Import finished")));
}

TEST_F(DatabaseImportTest, ASecondRowOfTheSamePrefixAndNameIsOneDuplicate)
{
    const QString first = addSource(QStringLiteral("Ch"), QStringLiteral("Bella"));
    const QString second = addSource(QStringLiteral("Ch"), QStringLiteral("Bella"));
    // The target starts without a Bella, so the second record can only clash with the first one of
    // the same run. One row goes in and one is counted as a duplicate.
    const ImportOutcome outcome = run({record(first, QStringLiteral("Ch"), QStringLiteral("Bella")),
                                       record(second, QStringLiteral("Ch"), QStringLiteral("Bella"))});

    EXPECT_EQ(count(), 1);
    EXPECT_EQ(outcome.duplicates, 1);
    EXPECT_EQ(outcome.summary(), QStringLiteral("One duplicate record was not imported."));
    EXPECT_TRUE(logText().contains(QStringLiteral("IMPORT: Table tree - Duplicate not imported - Ch Bella")));
}

TEST_F(DatabaseImportTest, SummaryCountsTheDuplicates)
{
    // No import runs here. The summary is built from the outcome's own fields, and a count above
    // one takes the plural wording with the number in front.
    ImportOutcome outcome;
    outcome.duplicates = 4;
    EXPECT_EQ(outcome.summary(), QStringLiteral("4 duplicate records were not imported."));
}

// The three flags are the options of the run, the next two texts are what the source row holds,
// and the last two are what the target row must hold afterwards.
struct StatusCase {
    bool myRecords, breeder, owner;
    const char* sourceBreeder;
    const char* sourceOwner;
    const char* breederAfter;
    const char* ownerAfter;
};

class ImportStatus : public ImportFixture, public ::testing::WithParamInterface<StatusCase> {};

// With myRecords set, the source's own values come over whatever the other two boxes say: the
// second case ticks breeder yet stays empty, as its source is. Without it the source's values are
// dropped and the boxes decide: source breeder "True" with only owner ticked ends as breeder
// empty, owner "True".
TEST_P(ImportStatus, FollowsTheStatusBoxes)
{
    const StatusCase& c = GetParam();
    const QString id = addSource({}, QStringLiteral("Bella"), {}, {},
                                 {{QStringLiteral("breeder"), QLatin1String(c.sourceBreeder)},
                                  {QStringLiteral("owner"), QLatin1String(c.sourceOwner)}});
    ImportOptions options;
    options.myRecords = c.myRecords;
    options.breeder = c.breeder;
    options.owner = c.owner;
    ASSERT_EQ(run({record(id, {}, QStringLiteral("Bella"))}, options).end, ImportOutcome::End::Imported);
    // coalesce lets NULL and empty text both count as not set. The query needs no WHERE, as the
    // single imported animal is the only row.
    EXPECT_EQ(cell(QStringLiteral("SELECT coalesce(breeder, '') FROM tree")), QLatin1String(c.breederAfter));
    EXPECT_EQ(cell(QStringLiteral("SELECT coalesce(owner, '') FROM tree")), QLatin1String(c.ownerAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportStatus,
                         ::testing::Values(StatusCase{true, false, false, "True", "", "True", ""},
                                           StatusCase{true, true, true, "", "True", "", "True"},
                                           StatusCase{false, false, false, "True", "True", "", ""},
                                           StatusCase{false, true, false, "", "", "True", ""},
                                           StatusCase{false, false, true, "True", "", "", "True"},
                                           StatusCase{false, true, true, "", "", "True", "True"}),
                         [](const auto& info) {
                             const StatusCase& c = info.param;
                             // GoogleTest needs a distinct name for each case, made of letters,
                             // digits and underscores. The three flags differ in some way between
                             // all the cases, so they are enough to build it.
                             return std::string(c.myRecords ? "MyRecords" : "OthersRecords") + (c.breeder ? "Breeder" : "") +
                                    (c.owner ? "Owner" : "");
                         });

TEST_F(DatabaseImportTest, AnimalsPresentBeforeKeepTheirLinks)
{
    const qint64 old = addTarget({}, QStringLiteral("Old"), QStringLiteral("Rex"));
    // 77 is a marker: if the import linked again the animals that were there before it, bringing
    // in a Rex could overwrite this value.
    ASSERT_TRUE(target.exec(QStringLiteral("UPDATE tree SET fatherId = '77' WHERE id = ?"), {old}));
    makeBellaFamily();
    ASSERT_EQ(run({record(bella, QStringLiteral("Ch"), QStringLiteral("Bella"))}).end, ImportOutcome::End::Imported);
    EXPECT_EQ(cell(QStringLiteral("SELECT fatherId FROM tree WHERE id = ?"), {old}), QStringLiteral("77"));
}

// Both pairs read "Van Der Berg" once joined, so prefix and name must be compared separately. The
// duplicate test is switched off, which leaves the clean-up after the import as the step that
// could wrongly merge them.
TEST_F(DatabaseImportTest, PrefixAndNameSplitDifferentlyAreTwoAnimals)
{
    const QString one = addSource(QStringLiteral("Van"), QStringLiteral("Der Berg"));
    const QString two = addSource(QStringLiteral("Van Der"), QStringLiteral("Berg"));
    ImportOptions options;
    options.duplicatesPrefName = false;
    ASSERT_EQ(run({record(one, QStringLiteral("Van"), QStringLiteral("Der Berg")),
                   record(two, QStringLiteral("Van Der"), QStringLiteral("Berg"))},
                  options)
                  .end,
              ImportOutcome::End::Imported);
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseImportTest, AnAnimalAlreadyInTheHerdIsNotCopiedAgainEvenWithoutDuplicateTest)
{
    addTarget(QStringLiteral("Ch"), QStringLiteral("Bella"));
    // The case differs from the row in the target on purpose: "ch BELLA" must count as the same
    // animal as "Ch Bella".
    const QString id = addSource(QStringLiteral("ch"), QStringLiteral("BELLA"));
    ImportOptions options;
    options.duplicatesPrefName = false;
    ASSERT_EQ(run({record(id, QStringLiteral("ch"), QStringLiteral("BELLA"))}, options).end, ImportOutcome::End::Imported);
    EXPECT_EQ(count(), 1); // the clean-up removed the copy
}

TEST_F(DatabaseImportTest, AChildOfMaxLinksToMaxBesideMaxineAndOneOfMaUnderscoreToNothing)
{
    const qint64 maxine = addTarget({}, QStringLiteral("Maxine"));
    // Maxine has to hold the lowest id, so that a search matching only the start of the name would
    // meet her before Max.
    ASSERT_EQ(maxine, 1);
    const QString maxId = addSource({}, QStringLiteral("Max"));
    const QString pup = addSource({}, QStringLiteral("Pup"), maxId);
    // In an SQL LIKE pattern the underscore stands for any one character, so "Ma_" would match
    // "Max". This animal is not among the records, and with importTree off it is not fetched
    // either, so Pup2 must end without a father.
    const QString wild = addSource({}, QStringLiteral("Ma_"));
    const QString pup2 = addSource({}, QStringLiteral("Pup2"), wild);
    ImportOptions options;
    options.importTree = false;
    ASSERT_EQ(run({record(maxId, {}, QStringLiteral("Max")), record(pup, {}, QStringLiteral("Pup")),
                   record(pup2, {}, QStringLiteral("Pup2"))},
                  options)
                  .end,
              ImportOutcome::End::Imported);
    EXPECT_EQ(cell(QStringLiteral("SELECT fatherId FROM tree WHERE name = 'Pup'")), idOf(QStringLiteral("Max")));
    EXPECT_EQ(cell(QStringLiteral("SELECT coalesce(fatherId, '') FROM tree WHERE name = 'Pup2'")), QString());
}

TEST_F(DatabaseImportTest, ARefusedInsertLeavesEveryTableAsBeforeAndGivesTheReason)
{
    makeBellaFamily();
    addTarget({}, QStringLiteral("Resident"));
    // Resident is the first row. The first two inserts see 1 and 2 rows and pass, the third sees 3
    // and is aborted. The failure thus comes after rows were written, and the count of 1 below
    // shows that they were taken back.
    ASSERT_TRUE(target.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tree WHEN (SELECT count(*) FROM tree) >= 3 "
                                           "BEGIN SELECT RAISE(ABORT, 'the herd is full'); END")));
    const ImportOutcome outcome = run({record(bella, QStringLiteral("Ch"), QStringLiteral("Bella"))});
    EXPECT_EQ(outcome.end, ImportOutcome::End::Failed);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("the herd is full"))) << outcome.error.toStdString();
    EXPECT_EQ(count(), 1);
    // A transaction left open would make the next attempt to begin one on this connection fail.
    EXPECT_FALSE(target.connection().inTransaction());
}

TEST_F(DatabaseImportTest, StopBeforeTheCommitRollsBack)
{
    makeBellaFamily();
    // The import is driven by hand instead of through run, so that it can be stopped midway. It is
    // given the path and key of the source, so the fixture's own connection is closed first.
    source.close();
    exchange::DatabaseImport import(target.connection(), User(), sourcePath, TestDatabase::key,
                                    {record(bella, QStringLiteral("Ch"), QStringLiteral("Bella"))}, {});
    ASSERT_TRUE(import.start());
    import.step(1);
    EXPECT_EQ(import.stop().end, ImportOutcome::End::Stopped);
    // This holds whether or not the step had already written rows, since stopping has to undo
    // them.
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(target.connection().inTransaction());
}

TEST_F(DatabaseImportTest, NotesAndCustomFieldsComeOnlyWhenAsked)
{
    const QString id = addSource({}, QStringLiteral("Bella"), {}, {},
                                 {{QStringLiteral("notes"), QStringLiteral("calm")},
                                  {QStringLiteral("customField1"), QStringLiteral("blue")}});
    ImportOptions options;
    // The two fields are held back by different switches: notes by its table group, custom fields
    // by an option of their own.
    options.choices.set(exchange::TableGroup::Notes, false);
    options.matchingCustomfields = false;
    ASSERT_EQ(run({record(id, {}, QStringLiteral("Bella"))}, options).end, ImportOutcome::End::Imported);
    // In SQL, joining NULL to text gives NULL, hence the coalesce on both sides. A lone bar means
    // both fields are empty, and anything beside it shows which one came through.
    EXPECT_EQ(cell(QStringLiteral("SELECT coalesce(notes, '') || '|' || coalesce(customField1, '') FROM tree")),
              QStringLiteral("|"));
}

TEST_F(DatabaseImportTest, ADisplayDateBecomesAnSqlDateAndTheReasonIsUnescaped)
{
    const QString id = addSource({}, QStringLiteral("Bella"), {}, {},
                                 {{QStringLiteral("dob"), QStringLiteral("2024-03-05")},
                                  {QStringLiteral("deceasedReason"), QStringLiteral("owner`s choice")},
                                  {QStringLiteral("health"), QStringLiteral("vet`s note")}});
    ASSERT_EQ(run({record(id, {}, QStringLiteral("Bella"))}).end, ImportOutcome::End::Imported);
    EXPECT_EQ(cell(QStringLiteral("SELECT dob FROM tree")), QStringLiteral("2024-03-05"));
    // The backtick turns into an apostrophe in deceasedReason only. The health text below must
    // keep its backtick.
    EXPECT_EQ(cell(QStringLiteral("SELECT deceasedReason FROM tree")), QStringLiteral("owner's choice"));
    EXPECT_EQ(cell(QStringLiteral("SELECT health FROM tree")), QStringLiteral("vet`s note"));
}

TEST_F(DatabaseImportTest, ASourceOfTheOldestSchemaImports)
{
    // The file is closed before it is removed, as Windows refuses to delete an open one. The
    // old-style database then takes its place under the same path.
    source.close();
    ASSERT_TRUE(QFile::remove(sourcePath));
    ASSERT_TRUE(source.open(sourcePath, TestDatabase::key, true));
    ASSERT_TRUE(source.exec(oldCreateStatement("tree")));
    // Only the name is given, so the import has to cope with a row whose other columns were left
    // to the old table's defaults.
    ASSERT_TRUE(source.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Old Timer')")));
    const QString id = QString::number(source.lastInsertId());
    ASSERT_EQ(run({record(id, {}, QStringLiteral("Old Timer"))}).end, ImportOutcome::End::Imported);
    EXPECT_NE(idOf(QStringLiteral("Old Timer")), QStringLiteral("<none>"));
}

// A source whose flags hold no value (an older file, or one an import
// filled) gives empty flags, which read as not set; never NULL.
TEST_F(DatabaseImportTest, FlagsWithoutAValueComeAsNotSet)
{
    const QString id = addSource({}, QStringLiteral("Bella"));
    ASSERT_TRUE(source.exec(QStringLiteral("UPDATE tree SET deceased = NULL, sold = NULL, forSale = NULL, leased = NULL, "
                                           "retired = NULL, neutered = NULL, owner = NULL, breeder = NULL")));
    ASSERT_EQ(run({record(id, {}, QStringLiteral("Bella"))}).end, ImportOutcome::End::Imported);
    // quote writes NULL as the word NULL and empty text as two quote marks, so the joined string
    // tells them apart. Eight flags must give eight empty pairs, and a single NULL would break the
    // match.
    EXPECT_EQ(cell(QStringLiteral("SELECT quote(deceased) || quote(sold) || quote(forSale) || quote(leased) || "
                                  "quote(retired) || quote(neutered) || quote(owner) || quote(breeder) FROM tree")),
              QStringLiteral("''").repeated(8));
}

TEST_F(DatabaseImportTest, SharedAncestorsComeOnceAndACycleEndsItsLine)
{
    const QString a = addSource({}, QStringLiteral("A"));
    const QString b = addSource({}, QStringLiteral("B"), a);
    // The loop is closed by an update, because B's id is not known yet when A is added.
    ASSERT_TRUE(source.exec(QStringLiteral("UPDATE tree SET fatherId = ? WHERE id = ?"), {b, a})); // A <-> B
    // B is both father and mother of C, so it is reached twice, and A leads back to B again. Each
    // of the three must come once, and the walk must end.
    const QString c = addSource({}, QStringLiteral("C"), b, b);
    ASSERT_EQ(run({record(c, {}, QStringLiteral("C"))}).end, ImportOutcome::End::Imported);
    EXPECT_EQ(count(), 3);
}

class ImportNamesakes : public ImportFixture, public ::testing::WithParamInterface<namesakeCases::Case> {};

TEST_P(ImportNamesakes, LinkOnlyAParentOfItsSexBornBeforeTheChild)
{
    const namesakeCases::Case& c = GetParam();
    (void)namesakeCases::addNamesakes(target.connection(), c);
    const QString parent = addSource({}, namesakeCases::parentName());
    // The parent goes into the mother's or the father's place as the case asks. It is not chosen
    // and importTree is off, so Pup can only be linked to an animal already in the target.
    const QString pup = addSource({}, QStringLiteral("Pup"), c.dam ? QString() : parent, c.dam ? parent : QString(),
                                  {{QStringLiteral("dob"), QLatin1String(c.childDob)}});
    ImportOptions options;
    options.importTree = false;
    const ImportOutcome outcome = run({record(pup, {}, QStringLiteral("Pup"))}, options);
    ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();
    namesakeCases::expectLinked(target.connection(), c);
    const QString logged = logText();
    // Where no link is refused, the outcome and the log must both stay silent about Pup. The
    // checks further down apply to refusals alone.
    if (!namesakeCases::refused(c)) {
        EXPECT_TRUE(outcome.refusedParents.empty()) << c.what;
        EXPECT_TRUE(outcome.refusedSummary().isEmpty()) << c.what;
        EXPECT_FALSE(logged.contains(QStringLiteral("Pup"))) << c.what;
        return;
    }
    // Stops the test here unless there is exactly one refusal, which the "1 parents" text below
    // relies on.
    ASSERT_EQ(outcome.refusedParents.size(), 1u) << c.what;
    const QString told = outcome.refusedSummary();
    EXPECT_TRUE(told.startsWith(QStringLiteral("1 parents not linked"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\nPup: "))) << told.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("IMPORT: Pup: "))) << logged.toStdString();
    // The spaces on both sides ask for Max as a word of its own, so a longer name that starts the
    // same way would not do.
    EXPECT_TRUE(logged.contains(QStringLiteral(" Max "))) << logged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportNamesakes, ::testing::ValuesIn(namesakeCases::cases()),
                         caseNames::Printed{});

class ImportParentLoops : public ImportFixture, public ::testing::WithParamInterface<parentLoopCases::Case> {};

// The source links each animal to the parents it names; every one is chosen.
TEST_P(ImportParentLoops, RefuseALinkThatMakesAnAnimalItsOwnAncestor)
{
    const parentLoopCases::Case& c = GetParam();
    // Maps each animal's name to its source id. Rows are added first and linked in a second pass,
    // since in a loop some animal always names a parent that has no id yet.
    std::map<QString, QString> ids;
    std::vector<ImportRecord> records;
    for (const parentLoopCases::Animal& animal : c.animals) {
        const QString name = QString::fromUtf8(animal.name);
        // The row stores the name as validate::rma returns it, while the map key and the record
        // keep the plain name, which is what the sire and dam are looked up by.
        ids[name] = addSource({}, validate::rma(name), {}, {}, {{QStringLiteral("sex"), QLatin1String(animal.sex)}});
        records.push_back(record(ids[name], {}, name));
    }
    // A parent name that has no entry gives an empty id through operator[], so an animal without a
    // sire or dam gets an empty link.
    for (const parentLoopCases::Animal& animal : c.animals)
        ASSERT_TRUE(source.exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                {ids[QString::fromUtf8(animal.sire)], ids[QString::fromUtf8(animal.dam)],
                                 ids[QString::fromUtf8(animal.name)]}));
    ImportOptions options;
    // All animals are chosen already, so no ancestors need fetching, and any loop lies among the
    // records themselves.
    options.importTree = false;
    const ImportOutcome outcome = run(records, options);
    ASSERT_EQ(outcome.end, ImportOutcome::End::Imported) << outcome.error.toStdString();
    parentLoopCases::expectLinked(target.connection(), c);
    // Each refusal must show up in three places that agree: the list in the outcome, the summary
    // made from it, and the log.
    EXPECT_EQ(parentLoopCases::lines(outcome.refusedParents), parentLoopCases::expectedLines(c));
    parentLoopCases::expectTold(outcome.refusedSummary(), c);
    parentLoopCases::expectLogged(logText(), QStringLiteral("IMPORT"), c);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportParentLoops, ::testing::ValuesIn(parentLoopCases::cases()),
                         caseNames::Printed{});

} // namespace
