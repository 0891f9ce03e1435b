#include "data/animals/duplicates.h"

#include "base/basevar.h"
#include "base/languagedictionary.h"

#include "support/basevarguard.h"
#include "support/answersthroughmessages.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using messages::Answer;

class DuplicatesTest : public ::testing::Test {
protected:
    struct Row {
        QString prefix{};
        QString name{};
        QString suffix{};
        QString tag{};
        QString microchip{};
    };

    QString add(const Row& a)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name, suffix, tag, microchip) VALUES (?, ?, ?, ?, ?)"),
                {a.prefix, a.name, a.suffix, a.tag, a.microchip});
        return QString::number(db.connection().lastInsertId());
    }

    // Asks the check's question as the window does; true when the caller
    // must stop.
    static bool stops(const std::optional<userAnswers::YesNoQuestion>& question)
    {
        return question && !confirmThroughMessages(*question);
    }

    // Adds the stored names, then checks each asked name as a new animal's:
    // the question lists every stored name equal to it in any case, in the
    // order they were added, and only such a name asks. Gives the questions.
    int askEachAfterAdding(const QStringList& stored, const QStringList& asked)
    {
        for (const QString& name : stored) add({.name = name});
        int questions = 0;
        for (const QString& name : asked) {
            SCOPED_TRACE(name.toStdString());
            QString listed;
            for (const QString& other : stored)
                if (other.toLower() == name.toLower()) listed += other + QLatin1Char('\n');
            if (!listed.isEmpty()) msgs.answer(Answer::No);
            EXPECT_EQ(stops(lists::similarNameQuestion(db.connection(), QString(), name, QStringLiteral("tree"), QString())),
                      !listed.isEmpty());
            if (listed.isEmpty()) continue;
            ++questions;
            EXPECT_FALSE(msgs.shown().empty());
            if (msgs.shown().empty()) continue;
            EXPECT_EQ(msgs.shown().back().text, QStringLiteral("Did you know there is already a similar record:\n'") +
                                                    listed + QStringLiteral("'Do you want to add this record anyway?"));
        }
        return questions;
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

TEST_F(DuplicatesTest, SimilarNameIgnoresLetterCaseAndComparesStoredForms)
{
    const QString bella = add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella")});
    add({.name = QStringLiteral("Élodie")});
    add({.name = QStringLiteral("O`Hara -chr38- Co")});
    add({.name = QStringLiteral("Grace")});

    struct Case {
        QString name;
        QString id;
        bool expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("BELLA"), QString(), true},
        {QStringLiteral("bella"), QString(), true},
        {QStringLiteral("ÉLODIE"), QString(), true},        // beyond ASCII too
        {QStringLiteral("o'hara & co"), QString(), true},   // both sides in stored form
        {QStringLiteral("Bell"), QString(), false},         // whole names only
        {QStringLiteral("Bella"), bella, false},            // a record is not its own duplicate
        {QStringLiteral("Bella"), QStringLiteral("99"), true},
        {QString(), QString(), false},
        {QStringLiteral("Gr_ce"), QString(), false},        // no pattern matching
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " id " + c.id.toStdString());
        EXPECT_EQ(lists::hasSimilarName(db.connection(), c.name, QStringLiteral("tree"), c.id), c.expected);
    }
    EXPECT_TRUE(msgs.shown().empty());  // quiet asks nothing
}

TEST_F(DuplicatesTest, SimilarNameListsEveryMatchInTheQuestion)
{
    add({.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Rosie`s"), .suffix = QStringLiteral("JW")});
    add({.name = QStringLiteral("ROSIE`S")});
    msgs.answer(Answer::No);

    EXPECT_TRUE(stops(lists::similarNameQuestion(db.connection(), QStringLiteral("Oak"), QStringLiteral("rosie's"), QStringLiteral("TREE"),
                                        QString())));
    ASSERT_EQ(msgs.shown().size(), 1u);
    const ScriptedMessages::Shown& box = msgs.shown().front();
    EXPECT_TRUE(box.question);
    EXPECT_EQ(box.icon, messages::Icon::Question);
    EXPECT_EQ(box.text, QStringLiteral("Did you know there is already a similar record:\n"
                                       "'Ch Rosie's JW\nROSIE'S\n'Do you want to add this record anyway?"));
    EXPECT_EQ(box.title, QStringLiteral("New Record - Oak rosie's"));
}

// Names whose letter case differs beyond ASCII in their first letter (the
// Kelvin sign lowers to "k", the dotted capital I to "i" and a dot), names
// stored as numbers, and equal names added apart: each match is listed, in
// the order the animals were added, as a test of every name lists them.
TEST_F(DuplicatesTest, SimilarNamesAreFoundWhateverTheirFirstLetterAndListedByRecord)
{
    const QStringList stored{QStringLiteral("kate"), QStringLiteral("Iris"), QStringLiteral("7"),
                             QString::fromUtf8("\u212Aate"), QStringLiteral("Zed"), QString::fromUtf8("\u0130ris"),
                             QStringLiteral("KATE"), QString::fromUtf8("İRİS"), QStringLiteral("7.5"),
                             QStringLiteral("Kate"), QString::fromUtf8("Éa"), QString::fromUtf8("éA")};
    const QStringList asked{QStringLiteral("KaTe"), QStringLiteral("iris"), QString::fromUtf8("\u0130RIS"),
                            QStringLiteral("7"), QStringLiteral("7.50"), QStringLiteral("zED"),
                            QString::fromUtf8("ÉA"), QStringLiteral("Kat")};
    askEachAfterAdding(stored, asked);
    EXPECT_EQ(msgs.shown().size(), 6u) << "every name asked but 7.50 and Kat has a match";
}

// The same beyond the first letter: the second one in either case, as the
// Kelvin sign or as the dotted capital I (which lowers to two characters),
// names of one or two letters, and names that differ only there.
TEST_F(DuplicatesTest, SimilarNamesAreFoundWhateverTheirSecondLetter)
{
    const QStringList stored{QStringLiteral("sKip"), QStringLiteral("Ski"), QString::fromUtf8("s\u212Aip"),
                             QStringLiteral("SKIP"), QString::fromUtf8("a\u0130x"), QStringLiteral("AIX"),
                             QStringLiteral("sk"), QString::fromUtf8("S\u212A"), QStringLiteral("Sl"),
                             QStringLiteral("s"), QString::fromUtf8("k\u212A"), QString::fromUtf8("\u212AK")};
    const QStringList asked{QStringLiteral("skip"), QString::fromUtf8("A\u0130X"), QStringLiteral("aix"),
                            QStringLiteral("SK"),   QStringLiteral("s"),            QStringLiteral("sL"),
                            QStringLiteral("KK"),   QStringLiteral("sm")};
    const int questions = askEachAfterAdding(stored, asked);
    EXPECT_EQ(questions, 7) << "every name asked but sm has a match";
    EXPECT_EQ(msgs.shown().size(), 7u);
}

TEST_F(DuplicatesTest, SimilarNameInOtherTables)
{
    db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {QStringLiteral("Ann Smith")});

    struct Case {
        QString table;
        bool expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("contacts"), true},
        {QStringLiteral("CONTACTS"), true},
        {QStringLiteral("nosuchtable"), false},
        {QString(), false},
        {QStringLiteral("weights"), false},  // has names, but none of them matches
        {QStringLiteral("preferences"), false},  // a table without a name column
        {QStringLiteral("contacts WHERE 1=1; --"), false},
        {QStringLiteral("contacts\" WHERE 1=1 --"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        EXPECT_EQ(lists::hasSimilarName(db.connection(), QStringLiteral("ann smith"), c.table, QStringLiteral("1")),
                  c.expected);
    }
}

TEST_F(DuplicatesTest, DuplicateNumbersNameTheFirstOtherAnimal)
{
    const QString first = add(
        {.prefix = QStringLiteral("Ch"), .name = QStringLiteral("Bella"), .suffix = QStringLiteral("JW"),
         .tag = QStringLiteral("R1"), .microchip = QStringLiteral("985")});
    add({.name = QStringLiteral("Amber"), .tag = QStringLiteral("R1"), .microchip = QStringLiteral("985")});
    add({.name = QStringLiteral("Cleo"), .tag = QStringLiteral("R1")});
    add({.name = QStringLiteral("Blank")});  // empty numbers
    const QString solo = add({.name = QStringLiteral("Solo"), .tag = QStringLiteral("S1"), .microchip = QStringLiteral("S1")});

    EXPECT_TRUE(stops(lists::duplicateRegQuestion(db.connection(), QStringLiteral("R1"), QString())));
    EXPECT_TRUE(stops(lists::duplicateMicroQuestion(db.connection(), QStringLiteral("985"), QString())));
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[0].text,
              QStringLiteral("Ch Bella JW has the registration number  R1\nDo you want to continue anyway?"));
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Duplicate Registration Number"));
    EXPECT_EQ(msgs.shown()[1].text,
              QStringLiteral("Ch Bella JW has the microchip number 985\nDo you want to continue anyway?"));
    EXPECT_EQ(msgs.shown()[1].title, QStringLiteral("Duplicate Microchip Number"));

    // Asked for the first animal itself, the next one is named.
    EXPECT_TRUE(stops(lists::duplicateRegQuestion(db.connection(), QStringLiteral("R1"), first)));
    EXPECT_TRUE(msgs.shown().back().text.startsWith(QStringLiteral("Amber has")));

    struct Case {
        const char* what;
        QString number;
        QString id;
    };
    const std::vector<Case> quiet{
        {"empty number", QString(), QString()},
        {"no other animal", QStringLiteral("R2"), QString()},
        {"only the animal itself", QStringLiteral("S1"), solo},
        {"numbers compare as given", QStringLiteral("r1 "), QString()},
    };
    const auto asked = msgs.shown().size();
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(stops(lists::duplicateRegQuestion(db.connection(), c.number, c.id)));
        EXPECT_FALSE(stops(lists::duplicateMicroQuestion(db.connection(), c.number, c.id)));
    }
    EXPECT_EQ(msgs.shown().size(), asked);
}

TEST_F(DuplicatesTest, OnlyTitlesAndTheMicrochipWordsAreTranslated)
{
    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Duplicate Registration Number"), QStringLiteral("Doppelte Nummer"));
    dictionary->insert(QStringLiteral("Duplicate Microchip Number"), QStringLiteral("Doppelter Chip"));
    dictionary->insert(QStringLiteral("microchip number"), QStringLiteral("Chipnummer"));
    dictionary->insert(QStringLiteral("Do you want to continue anyway?"), QStringLiteral("Trotzdem?"));
    dictionary->insert(QStringLiteral("New Record"), QStringLiteral("Neu"));
    baseVar().dictLanguage = dictionary;
    add({.name = QStringLiteral("Bella"), .tag = QStringLiteral("R1"), .microchip = QStringLiteral("985")});

    stops(lists::duplicateRegQuestion(db.connection(), QStringLiteral("R1"), QString()));
    stops(lists::duplicateMicroQuestion(db.connection(), QStringLiteral("985"), QString()));
    stops(lists::similarNameQuestion(db.connection(), QString(), QStringLiteral(" Bella "), QStringLiteral("tree"), QString()));
    ASSERT_EQ(msgs.shown().size(), 2u);  // " Bella " with its blanks names no animal
    EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("Doppelte Nummer"));
    EXPECT_EQ(msgs.shown()[0].text,
              QStringLiteral("Bella has the registration number  R1\nDo you want to continue anyway?"));
    EXPECT_EQ(msgs.shown()[1].title, QStringLiteral("Doppelter Chip"));
    EXPECT_EQ(msgs.shown()[1].text, QStringLiteral("Bella has the Chipnummer 985\nDo you want to continue anyway?"));

    stops(lists::similarNameQuestion(db.connection(), QStringLiteral(" "), QStringLiteral("Bella"), QStringLiteral("tree"), QString()));
    ASSERT_EQ(msgs.shown().size(), 3u);
    EXPECT_EQ(msgs.shown()[2].title, QStringLiteral("Neu - Bella"));
}

TEST_F(DuplicatesTest, NoDatabaseNeverBlocks)
{
    add({.name = QStringLiteral("Bella"), .tag = QStringLiteral("R1"), .microchip = QStringLiteral("985")});
    db::Connection closed;
    EXPECT_FALSE(stops(lists::similarNameQuestion(closed, QString(), QStringLiteral("Bella"), QStringLiteral("tree"), QString())));
    EXPECT_FALSE(stops(lists::duplicateRegQuestion(closed, QStringLiteral("R1"), QString())));
    EXPECT_FALSE(stops(lists::duplicateMicroQuestion(closed, QStringLiteral("985"), QString())));
    EXPECT_TRUE(msgs.shown().empty());
}

} // namespace
