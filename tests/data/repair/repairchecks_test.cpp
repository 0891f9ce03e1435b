/*
 * Runs the herd-wide repairs and compares the Outcome they return with the rows, the messages and,
 * for relinking, the log. Answers and typed input are queued before a repair starts, since it asks
 * for them while it runs; throughMessages() leads its questions to the queued answers. Tests then
 * check three things together: how the run ended, how many changes it counted and what the table
 * now holds. A trigger that refuses one row serves to prove that a failed run leaves the table as
 * it was. The last two suites feed shared cases of namesakes and of parent loops through the
 * relinking.
 */
#include "data/repair/repair.h"
#include "data/records/animalsave.h"

#include "data/herd/connectdata.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "base/basevar.h"
#include "base/validate.h"
#include "support/basevarguard.h"
#include "support/repairquestions.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"
#include "support/scriptedprogress.h"
#include "support/namesakecases.h"
#include "support/parentloopcases.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Reads one value as text. Any failure gives "<no row>", a text that none of the expected values
// uses.
QString one(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values) || statement.step() != db::Statement::Step::Row)
        return QStringLiteral("<no row>");
    return statement.text(0);
}

// Joins a column's values in id order into one text. The name is pasted into the query, so it may
// also be an expression such as fatherId || '/' || motherId.
QString column(db::Connection& connection, const QString& name, const QString& table = QStringLiteral("tree"))
{
    // group_concat() leaves NULLs out, which would shift the later rows in the text; coalesce()
    // gives them a visible mark instead.
    return one(connection, QStringLiteral("SELECT group_concat(coalesce(v, '<null>'), '|') FROM (SELECT %1 AS v FROM %2 "
                                          "ORDER BY id)")
                               .arg(name, table));
}

// The comparison is exact: 'TRUE' and 'tRUE' stay as they are.
TEST(RepairChecks, OnlyLowerCaseTrueFlagsAreCapitalised)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name, sold, retired) VALUES ('a', 'true', 'TRUE'), "
                                 "('b', 'tRUE', 'true'), ('c', 'True', 'False')"));
    ScriptedMessages msgs;
    const repair::Outcome outcome = repair::checkStatus(database.connection(), User(), true);
    // Counts values and not columns or runs: 'true' in sold of row 'a' and in retired of row 'b'.
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Status checked")});
    EXPECT_EQ(column(database.connection(), QStringLiteral("sold")), QStringLiteral("True|tRUE|True"));
    EXPECT_EQ(column(database.connection(), QStringLiteral("retired")), QStringLiteral("TRUE|True|False"));
}

// Two animals are duplicates when name and number are both equal.
TEST(RepairChecks, DuplicatesNeedTheSameNameAndNumber)
{
    TestDatabase database;
    // The pairs differ in one respect each. Bella and bella share a number but not the case of the
    // name; the two called Rex both have an empty number, which counts as equal; the two called
    // Tom have NULL, which in SQL equals nothing, not even another NULL.
    database.exec(QStringLiteral("INSERT INTO tree (id, name, tag) VALUES (1, 'Bella', 'A1'), (2, 'bella', 'A1'), "
                                 "(3, 'Rex', ''), (4, 'Rex', ''), (5, 'Tom', NULL), (6, 'Tom', NULL), (7, 'Zed', 'Z')"));
    ScriptedMessages msgs;
    QStringList ids, names;
    // Keeps the two lists the repair hands over. They run in parallel: an id and a name at the
    // same position belong to one animal.
    const repair::DuplicateLister show = [&](const QStringList& i, const QStringList& n) {
        ids = i;
        names = n;
    };
    // Listing twice on one connection shows that the first run leaves nothing behind that hinders
    // the second.
    for (int run = 0; run < 2; ++run) {
        const repair::Outcome outcome = repair::listDuplicates(database.connection(), show);
        EXPECT_FALSE(outcome.failed()) << outcome.error.toStdString();
        EXPECT_EQ(ids, (QStringList{QStringLiteral("3"), QStringLiteral("4")})) << "run " << run;
        EXPECT_EQ(names, (QStringList{QStringLiteral("Rex"), QStringLiteral("Rex")}));
    }
    EXPECT_TRUE(msgs.texts().isEmpty());

    // A table left by another run does not stop it.
    database.exec(QStringLiteral("CREATE TEMP TABLE duplicate_records (id)"));
    // With one of the two called Rex gone, no pair is left.
    database.exec(QStringLiteral("DELETE FROM tree WHERE id = 4"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(repair::listDuplicates(database.connection(), show).failed());
        // The lists still held 3 and 4 from the runs above, so being empty now means that the
        // lister is called with empty lists too when nothing is found.
        EXPECT_TRUE(ids.isEmpty());
    }
    EXPECT_EQ(msgs.texts(), (QStringList{QStringLiteral("No duplicate records found"), QStringLiteral("No duplicate records found")}));
}

// An orphan here is a treatment whose nameId is empty or NULL. An id that is filled in stays, even
// if no animal has it, as '0' and '99' show.
TEST(RepairChecks, OnlyTreatmentsWithoutAnAnimalAreRemoved)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (1, 'a')"));
    database.exec(QStringLiteral("INSERT INTO vaccinations (nameId) VALUES ('1'), (''), (NULL), ('0'), ('99')"));
    ScriptedMessages msgs;
    EXPECT_EQ(repair::removeOrphan(database.connection(), User(), QStringLiteral("vaccinations")).changed, 2);
    EXPECT_EQ(column(database.connection(), QStringLiteral("nameId"), QStringLiteral("vaccinations")),
              QStringLiteral("1|0|99"));
    // The second run finds nothing and reports that in words of its own instead of a count of 0.
    EXPECT_EQ(repair::removeOrphan(database.connection(), User(), QStringLiteral("vaccinations")).changed, 0);
    EXPECT_EQ(msgs.texts(), (QStringList{QStringLiteral("2 orphan records deleted"), QStringLiteral("No orphan records found")}));
}

// A link is filled in from the parent's name when it is empty or points to no animal. A link to an
// existing animal is kept, even where the name beside it says something else.
TEST(RepairChecks, RelinkingParentsKeepsRightLinksAndPrefersExactNames)
{
    TestDatabase database;
    // 'Max' is also the beginning of 'Maxine', so a search by the start of a name could pick the
    // wrong animal.
    database.exec(QStringLiteral("INSERT INTO tree (id, name, sex) VALUES (1, 'Max', 'Male'), (2, 'Maxine', 'Female'), "
                                 "(3, 'Bella', 'Female')"));
    database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, pd, fatherId, motherId) VALUES "
                                 "(10, 'pup1', 'Max', 'Maxine', '', ''), "       // both empty
                                 "(11, 'pup2', 'Max', 'Bella', '77', '3'), "     // a dangling id and a right one
                                 "(12, 'pup3', 'Maxine', 'Bella', '1', '2')")); // links the names do not match: kept
    ScriptedMessages msgs;
    // A refusal first: the run ends as declined and the links must still be the ones inserted.
    msgs.answer(messages::Answer::No);
    const repair::Outcome no = repair::getParentIds(database.connection(), User(), false, repairQuestions::throughMessages());
    EXPECT_EQ(no.end, repair::Outcome::End::Declined);
    // The first three animals were inserted without links, so joining their NULLs gives NULL. The
    // lone slash is pup1 with two empty texts.
    EXPECT_EQ(column(database.connection(), QStringLiteral("fatherId || '/' || motherId")),
              QStringLiteral("<null>|<null>|<null>|/|77/3|1/2"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Find Parents"));

    msgs.answer(messages::Answer::Yes);
    const repair::Outcome yes = repair::getParentIds(database.connection(), User(), false, repairQuestions::throughMessages());
    // Counts links and not animals: two for pup1, one for pup2, whose father 77 does not exist,
    // and none for pup3.
    EXPECT_EQ(yes.changed, 3);
    EXPECT_EQ(column(database.connection(), QStringLiteral("fatherId || '/' || motherId")),
              QStringLiteral("<null>|<null>|<null>|1/2|1/3|1/2"));
}

// The indexes over the parent links are made again around a relink of most
// of the herd, left alone around a relink of few: either way they stand
// afterwards as the program makes them and find the new links; a refused
// relink keeps them and the links as they were.
TEST(RepairChecks, TheIndexesOverTheLinksStandAfterARelinkAndAfterARefusal)
{
    // Names and CREATE texts of all indexes on the table in one string, so a lost, added or
    // altered index changes it.
    const QString indexes = QStringLiteral(
        "SELECT group_concat(name || ':' || sql, '|') FROM (SELECT name, sql FROM sqlite_master WHERE type = 'index' "
        "AND tbl_name = 'tree' ORDER BY name)");
    struct Case {
        const char* what;
        int unlinked; // of 40 pups
    };
    // 40 of 40 pups and 2 of 40, to reach both ways of treating the indexes.
    for (const Case& c : {Case{"most links are made", 40}, Case{"few links are made", 2}}) {
        SCOPED_TRACE(c.what);
        TestDatabase database;
        database.exec(QStringLiteral("INSERT INTO tree (id, name, sex) VALUES (1, 'Max', 'Male'), (2, 'Bella', 'Female')"));
        for (int i = 0; i < 40; ++i)
            database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, pd, fatherId, motherId) VALUES (?, ?, 'Max', 'Bella', ?, ?)"),
                          {100 + i, QStringLiteral("pup %1").arg(i), i < c.unlinked ? QString() : QStringLiteral("1"),
                           i < c.unlinked ? QString() : QStringLiteral("2")});
        const QString before = one(database.connection(), indexes);
        // Makes sure the text taken before the run names these indexes; otherwise two texts that
        // both lack them would compare as equal.
        ASSERT_TRUE(before.contains(QStringLiteral("tree_fatherId:"))) << before.toStdString();
        ASSERT_TRUE(before.contains(QStringLiteral("tree_coi:"))) << before.toStdString();
        ScriptedMessages msgs;
        ScriptedProgress progress;
        const repair::Outcome outcome = repair::getParentIds(database.connection(), User(), true, repairQuestions::throughMessages());
        ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
        // Father and mother count separately: 80 links in the first case and 4 in the second.
        EXPECT_EQ(outcome.changed, 2 * c.unlinked);
        EXPECT_EQ(one(database.connection(), indexes), before);
        EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // Forces the lookup through the index, so pups whose new link were missing from it would
        // not be counted.
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree INDEXED BY tree_fatherId WHERE fatherId = '1'")),
                  QStringLiteral("40"));
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree INDEXED BY tree_motherId WHERE motherId = '2'")),
                  QStringLiteral("40"));

        // Empties the links again, so the next relink has all 40 pups to change. This must come
        // before the trigger, because pup 139 is among the rows updated.
        database.exec(QStringLiteral("UPDATE tree SET fatherId = '', motherId = '' WHERE id >= 100"));
        // Pups have the ids 100 to 139. The refusal is tied to the last one, so others may already
        // have been linked when it strikes and have to be undone.
        database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree WHEN OLD.id = 139 BEGIN SELECT RAISE(ABORT, 'no'); END"));
        EXPECT_TRUE(repair::getParentIds(database.connection(), User(), true, repairQuestions::throughMessages()).failed());
        EXPECT_EQ(one(database.connection(), indexes), before);
        // A linked pup would bring the digit 1 into this text as its father's id. None may be left
        // after the refusal.
        EXPECT_EQ(column(database.connection(), QStringLiteral("fatherId || motherId")).count(QLatin1Char('1')), 0);
        EXPECT_EQ(one(database.connection(), QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
}

// Near misses that must keep their value: two zeros, a zero after a blank, and the letter O.
TEST(RepairChecks, OnlyARegistrationOfExactlyZeroIsCleared)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name, tag) VALUES ('a', '0'), ('b', '00'), ('c', ' 0'), ('d', 'O')"));
    ScriptedMessages msgs;
    msgs.answer(messages::Answer::No);
    EXPECT_EQ(repair::clearZeroRegistrations(database.connection(), User(), repairQuestions::throughMessages()).end, repair::Outcome::End::Declined);
    // Declining leaves the '0' in place.
    EXPECT_EQ(column(database.connection(), QStringLiteral("tag")), QStringLiteral("0|00| 0|O"));
    msgs.answer(messages::Answer::Yes);
    EXPECT_EQ(repair::clearZeroRegistrations(database.connection(), User(), repairQuestions::throughMessages()).changed, 1);
    // The cleared number is an empty text, shown by nothing in front of the first bar.
    EXPECT_EQ(column(database.connection(), QStringLiteral("tag")), QStringLiteral("|00| 0|O"));
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Operation completed"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Delete registration numbers"));
}

TEST(RepairChecks, AFutureBirthDateOfThisCenturyGoesBackOneHundredYears)
{
    // Taken once and handed to centuryFixed(), so the case "today" and the function agree on the
    // date.
    const QDateTime now = QDateTime::currentDateTime();
    const QString today = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    struct Case {
        QString stored;
        // Without a value when the date is to stay as it is.
        std::optional<QString> fixed;
    };
    // 2055 lies in this century and ahead, so 100 years are taken off and 1955 results. 2100 and
    // 2120 lie ahead as well but not in years that begin with 20, and are left alone. Today does
    // not count as future, and text that is no date is passed over.
    const std::vector<Case> cases = {
        {QStringLiteral("2055-03-01"), QStringLiteral("1955-03-01")},
        {QStringLiteral("2120-05-01"), std::nullopt},
        {QStringLiteral("2100-06-01"), std::nullopt},
        {today, std::nullopt},
        {QStringLiteral("2001-01-01"), std::nullopt},
        {QStringLiteral("not a date"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(repair::centuryFixed(c.stored, now), c.fixed) << c.stored.toStdString();

    TestDatabase database;
    // The same cases once more, now as rows, to check that the repair over the table decides as
    // the function does.
    for (const Case& c : cases) database.exec(QStringLiteral("INSERT INTO tree (name, dob) VALUES ('a', ?)"), {c.stored});
    ScriptedMessages msgs;
    // Of the six rows the first alone is changed.
    EXPECT_EQ(repair::checkFutureDOB(database.connection(), User(), QString()).changed, 1);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("1 DOB fixed")});
    EXPECT_EQ(column(database.connection(), QStringLiteral("dob")),
              QStringLiteral("1955-03-01|2120-05-01|2100-06-01|") + today + QStringLiteral("|2001-01-01|not a date"));
}

// A date followed by a time is cut to the date. One already in the right form is not counted, and
// neither an empty text nor an unreadable one is altered or cleared.
TEST(RepairChecks, BirthDatesInAnotherFormBecomeSqlDates)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name, dob) VALUES ('a', '2019-04-05 10:30'), ('b', '2019-04-05'), "
                                 "('c', ''), ('d', 'soon')"));
    ScriptedMessages msgs;
    EXPECT_EQ(repair::checkDOBformat(database.connection(), User()).changed, 1);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("1 DOB formatting checked")});
    EXPECT_EQ(column(database.connection(), QStringLiteral("dob")), QStringLiteral("2019-04-05|2019-04-05||soon"));
}

// Takes the typed statement through its possible ends: run, refused outright, declined, failed and
// nothing entered.
TEST(RepairChecks, OneStatementIsShownConfirmedAndCounted)
{
    TestDatabase database;
    database.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('a'), ('b'), ('c')"));
    {
        ScriptedMessages msgs;
        // Supplies the text that the prompt for a statement receives.
        ScriptedInput input(QStringLiteral("UPDATE tree SET colour = 'Red'"));
        msgs.answer(messages::Answer::Yes);
        const repair::Outcome outcome = repair::enterSQL(database.connection(), User(), repairQuestions::throughMessages());
        EXPECT_EQ(outcome.changed, 3);
        // First the question, then the count of rows.
        ASSERT_EQ(msgs.shown().size(), 2u);
        EXPECT_TRUE(msgs.shown()[0].question);
        // The question closes with the exact statement, so the user confirms the words that will
        // run.
        EXPECT_TRUE(msgs.shown()[0].text.endsWith(QLatin1String("UPDATE tree SET colour = 'Red'")));
        EXPECT_EQ(msgs.shown()[1].text, QStringLiteral("3 rows changed"));
        EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter or paste SQL Statement")});
    }
    struct Refused {
        QString sql;
        QString told;
    };
    const std::vector<Refused> refused = {
        {QStringLiteral("SELECT 1; DELETE FROM tree"), QStringLiteral("Please enter one statement at a time.")},
        {QStringLiteral("PRAGMA rekey = ''"), QStringLiteral("This statement is not allowed here.")},
        {QStringLiteral("pragma main.key = 'x'"), QStringLiteral("This statement is not allowed here.")},
        {QStringLiteral("/* hidden */ PRAGMA rekey = ''"), QStringLiteral("This statement is not allowed here.")},
        {QStringLiteral("ATTACH DATABASE 'x.db' AS x"), QStringLiteral("This statement is not allowed here.")},
    };
    for (const Refused& r : refused) {
        ScriptedMessages msgs;
        ScriptedInput input(r.sql);
        // A refused statement ends as declined and not as failed. No answer is queued, and the
        // refusal is the one text recorded.
        EXPECT_EQ(repair::enterSQL(database.connection(), User(), repairQuestions::throughMessages()).end, repair::Outcome::End::Declined) << r.sql.toStdString();
        EXPECT_EQ(msgs.texts(), QStringList{r.told}) << r.sql.toStdString();
    }
    {
        ScriptedMessages msgs;
        ScriptedInput input(QStringLiteral("DELETE FROM tree"));
        msgs.answer(messages::Answer::No);
        EXPECT_EQ(repair::enterSQL(database.connection(), User(), repairQuestions::throughMessages()).end, repair::Outcome::End::Declined);
        // All three animals are still there after the No.
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT count(*) FROM tree")), QStringLiteral("3"));
    }
    {
        ScriptedMessages msgs;
        ScriptedInput input(QStringLiteral("UPDATE nosuchtable SET x = 1"));
        // A statement SQLite cannot prepare counts as a failure, and the user gets SQLite's own
        // wording. No answer is queued for it.
        EXPECT_TRUE(repair::enterSQL(database.connection(), User(), repairQuestions::throughMessages()).failed());
        ASSERT_EQ(msgs.texts().size(), 1);
        EXPECT_TRUE(msgs.texts()[0].contains(QLatin1String("no such table"))) << msgs.texts()[0].toStdString();
    }
    {
        ScriptedMessages msgs;
        // No text at all: the run ends as declined without a word to the user.
        ScriptedInput input(std::deque<QString>{});
        EXPECT_EQ(repair::enterSQL(database.connection(), User(), repairQuestions::throughMessages()).end, repair::Outcome::End::Declined);
        EXPECT_TRUE(msgs.texts().isEmpty());
    }
}

// Each bulk repair on a herd whose trigger refuses one row midway.
TEST(RepairChecks, ARefusedRowLeavesEveryRowAsItWasAndTheCopyIsTakenOnce)
{
    // Brings repairs with different parameters to one call shape, together with the answers and
    // the input they ask for while running. Without answers, nothing is queued.
    struct Case {
        const char* what;
        std::function<repair::Outcome(db::Connection&, const repair::Hooks&)> run;
        std::vector<messages::Answer> answers;
        QString input;
    };
    displayGraphics::DictionaryHolder noPictures;
    // The repairs that take animal files get an empty dictionary and no folder, as this herd has
    // no pictures.
    const animalRecord::AnimalFiles noFiles{noPictures, QString()};
    const std::vector<Case> cases = {
        {"upper case", [&noFiles](db::Connection& c, const repair::Hooks& h) { return repair::changeCase(c, User(), noFiles, QStringLiteral("upper"), h); }, {}, {}},
        {"proper case", [&noFiles](db::Connection& c, const repair::Hooks& h) { return repair::changeCase(c, User(), noFiles, QStringLiteral("proper"), h); }, {}, {}},
        {"apostrophes", [](db::Connection& c, const repair::Hooks& h) { return repair::removeBadCharacters(c, User(), true, h); }, {}, {}},
        {"titles", [&noFiles](db::Connection& c, const repair::Hooks& h) { return repair::separateTitle(c, User(), noFiles, QStringLiteral("ch"), h); }, {}, {}},
        {"status", [](db::Connection& c, const repair::Hooks& h) { return repair::checkStatus(c, User(), true, h); }, {}, {}},
        {"zero tags", [](db::Connection& c, const repair::Hooks& h) { return repair::clearZeroRegistrations(c, User(), h); },
         {messages::Answer::Yes}, {}},
        {"century", [](db::Connection& c, const repair::Hooks& h) { return repair::checkFutureDOB(c, User(), QString(), h); }, {}, {}},
        {"dob format", [](db::Connection& c, const repair::Hooks& h) { return repair::checkDOBformat(c, User(), h); }, {}, {}},
        {"parents", [](db::Connection& c, const repair::Hooks& h) { return repair::getParentIds(c, User(), true, h); }, {}, {}},
        {"parent names", [](db::Connection& c, const repair::Hooks& h) { return dataConnect::convertDatabaseIds(c, User(), h.startCopy); },
         {}, {}},
        {"sql", [](db::Connection& c, const repair::Hooks& h) { return repair::enterSQL(c, User(), h); },
         {messages::Answer::Yes}, QStringLiteral("UPDATE tree SET colour = 'x'")},
    };
    for (const Case& c : cases) {
        TestDatabase database;
        // Every row offers work to all the repairs: a lower-case name with an apostrophe and the
        // title "ch", the flag 'true', the number '0', and a birth date that is both ahead and
        // followed by a time. For relinking, the dam is named without an id; for the parent names,
        // father 20 is linked without a name.
        for (int i = 1; i <= 6; ++i)
            database.exec(QStringLiteral("INSERT INTO tree (id, name, ps, pd, sold, tag, dob, colour, fatherId) VALUES "
                                         "(?, ?, '', 'dam', 'true', '0', ?, '', '20')"),
                          {i, QStringLiteral("ch o'dog %1").arg(i), QStringLiteral("2055-01-0%1 10:00").arg(i)});
        database.exec(QStringLiteral("INSERT INTO tree (id, name) VALUES (20, 'sire'), (21, 'dam')"));
        // Strikes at row 4 of the six, so rows before it may have been written by then and must be
        // rolled back.
        database.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tree WHEN OLD.id = 4 "
                                     "BEGIN SELECT RAISE(ABORT, 'row 4 is locked'); END"));
        // One text over the columns the repairs write to. The links need coalesce(), because a
        // single NULL would turn the whole row's text into NULL and hide it from the comparison.
        const QString before = one(database.connection(), QStringLiteral("SELECT group_concat(name || prefix || ps || "
                                                                         "pd || sold || tag || dob || colour || "
                                                                         "coalesce(fatherId, '') || coalesce(motherId, ''), '|') FROM tree"));
        BaseVarGuard guard;
        ScriptedMessages msgs;
        for (messages::Answer a : c.answers) msgs.answer(a);
        ScriptedInput input(c.input);
        int copies = 0;
        // The hook counts how often a copy is asked for and returns true, so the repair goes on to
        // its changes.
        const repair::Outcome outcome = c.run(database.connection(), repairQuestions::throughMessages([&] { ++copies; return true; }));
        EXPECT_TRUE(outcome.failed()) << c.what;
        // The trigger's own words must reach the caller, which also proves that the run failed at
        // that row and not earlier for some other reason.
        EXPECT_TRUE(outcome.error.contains(QLatin1String("row 4 is locked"))) << c.what << ": " << outcome.error.toStdString();
        // One copy for the whole run, however many rows it touches.
        EXPECT_EQ(copies, 1) << c.what;
        // A failed repair must end its transaction, or later work on the connection would fall
        // inside it.
        EXPECT_FALSE(database.connection().inTransaction()) << c.what;
        EXPECT_EQ(one(database.connection(), QStringLiteral("SELECT group_concat(name || prefix || ps || pd || sold || tag || "
                                                            "dob || colour || coalesce(fatherId, '') || "
                                                            "coalesce(motherId, ''), '|') FROM tree")),
                  before)
            << c.what;
    }
}

// Runs the relinking over the shared cases in which several animals bear the parent's name.
class RelinkParentsNamesakes : public ::testing::TestWithParam<namesakeCases::Case> {};

TEST_P(RelinkParentsNamesakes, LinkOnlyAParentOfItsSexBornBeforeTheChild)
{
    const namesakeCases::Case& c = GetParam();
    TestDatabase database;
    BaseVarGuard guard;
    baseVar().VelmoranFolder = database.folder();
    // Empties the log first: the checks below search its whole text, and entries from an earlier
    // case would mislead them.
    Error::clearLog();
    (void)namesakeCases::addNamesakesAndChild(database.connection(), c);
    ScriptedMessages msgs;
    ScriptedProgress progress;
    const repair::Outcome outcome = repair::getParentIds(database.connection(), User(), true, repairQuestions::throughMessages());
    ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
    namesakeCases::expectLinked(database.connection(), c);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // Where a fitting parent exists, its link is the one change, and neither report nor log has
    // anything to say about the pup.
    if (!namesakeCases::refused(c)) {
        EXPECT_EQ(outcome.changed, 1) << c.what;
        EXPECT_TRUE(outcome.report.isEmpty()) << outcome.report.toStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("Pup"))) << c.what;
        return;
    }
    EXPECT_EQ(outcome.changed, 0) << c.what;
    // The line break in front pins the number to the start of its line; without it, "11 parents
    // not linked" would match too.
    EXPECT_TRUE(outcome.report.contains(QStringLiteral("\n1 parents not linked"))) << outcome.report.toStdString();
    EXPECT_TRUE(outcome.report.contains(QStringLiteral("Pup: "))) << outcome.report.toStdString();
    // The log names the operation before the animal, while the report shown to the user is
    // searched for the animal alone.
    EXPECT_TRUE(logged.contains(QStringLiteral("Relink Parents: Pup: "))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral(" Max "))) << logged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, RelinkParentsNamesakes, ::testing::ValuesIn(namesakeCases::cases()),
                         caseNames::Printed{});

// Runs the relinking over herds in which the parents' names lead back to the animal itself.
class RelinkParentsLoops : public ::testing::TestWithParam<parentLoopCases::Case> {};

// Every animal names its parents and none is linked yet.
TEST_P(RelinkParentsLoops, RefuseALinkThatMakesAnAnimalItsOwnAncestor)
{
    const parentLoopCases::Case& c = GetParam();
    TestDatabase database;
    BaseVarGuard guard;
    baseVar().VelmoranFolder = database.folder();
    Error::clearLog();
    // The names go through rma() into their stored form, for parents and animals alike, so that a
    // parent's name and the animal it means are written the same way. No link columns are given.
    for (const parentLoopCases::Animal& animal : c.animals)
        ASSERT_TRUE(database.exec(QStringLiteral("INSERT INTO tree (name, sex, ps, pd) VALUES (?, ?, ?, ?)"),
                                  {validate::rma(QString::fromUtf8(animal.name)), QLatin1String(animal.sex),
                                   validate::rma(QString::fromUtf8(animal.sire)), validate::rma(QString::fromUtf8(animal.dam))}));
    ScriptedMessages msgs;
    ScriptedProgress progress;
    const repair::Outcome outcome = repair::getParentIds(database.connection(), User(), true, repairQuestions::throughMessages());
    ASSERT_FALSE(outcome.failed()) << outcome.error.toStdString();
    parentLoopCases::expectLinked(database.connection(), c);
    // Refusing a link does not stop the run or fail it: the links listed in the case are still
    // made, and they alone are counted.
    EXPECT_EQ(outcome.changed, static_cast<int>(c.linked.size())) << c.what;
    // Report and log are both checked, so a refused link is told to the user and can be found
    // later.
    parentLoopCases::expectTold(outcome.report, c);
    QFile log(Error::logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    parentLoopCases::expectLogged(QString::fromUtf8(log.readAll()), QStringLiteral("Relink Parents"), c);
}

// Each shared case becomes a test of its own, and the last argument supplies its name.
INSTANTIATE_TEST_SUITE_P(Cases, RelinkParentsLoops, ::testing::ValuesIn(parentLoopCases::cases()),
                         caseNames::Printed{});

} // namespace
