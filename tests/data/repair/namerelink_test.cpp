#include "data/repair/namerelink.h"
#include "data/db/user.h"

#include "support/namesakecases.h"
#include "support/testdatabase.h"
#include "support/casenames.h"

#include <gtest/gtest.h>

namespace {

struct RelinkCase {
    const char* text;
    bool exact;
    const char* linkedTo; // name of the animal, "" for none
};

class NameRelink : public ::testing::TestWithParam<RelinkCase> {
protected:
    void SetUp() override
    {
        // Maxine first, so she has the lowest id.
        for (const auto& [prefix, name] : std::vector<std::pair<QString, QString>>{
                 {{}, QStringLiteral("Maxine")},
                 {{}, QStringLiteral("Max")},
                 {QStringLiteral("Van"), QStringLiteral("Der Berg")},
                 {{}, QStringLiteral("Rose -chr38- Thorn")},
                 {{}, QStringLiteral("Rex")},
                 {QStringLiteral("Rex"), QStringLiteral("Rex")}})
            ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"), {prefix, name}));
    }
    TestDatabase herd;
};

TEST_P(NameRelink, FindsTheNamedAnimal)
{
    const RelinkCase& c = GetParam();
    ASSERT_TRUE(herd.exec(QStringLiteral("SELECT max(id) FROM tree")));
    db::Statement highest = herd.connection().prepare(QStringLiteral("SELECT max(id) FROM tree"));
    ASSERT_EQ(highest.step(), db::Statement::Step::Row);
    const qint64 above = highest.integer(0);
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, ps) VALUES ('Pup', ?)"), {QString::fromUtf8(c.text)}));

    const convert::RelinkResult result =
        convert::convertNameRecordToNewId(herd.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"),
                                          QStringLiteral("fatherId"), c.exact, above);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    db::Statement linked = herd.connection().prepare(
        QStringLiteral("SELECT coalesce(p.name, '') FROM tree c LEFT JOIN tree p ON p.id = c.fatherId WHERE c.name = 'Pup'"));
    ASSERT_EQ(linked.step(), db::Statement::Step::Row);
    EXPECT_EQ(linked.text(0), QString::fromUtf8(c.linkedTo)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRelink,
                         ::testing::Values(RelinkCase{"Max", false, "Max"},
                                           RelinkCase{"max", false, "Max"},
                                           RelinkCase{"axin", false, "Maxine"},
                                           RelinkCase{"Ma", false, ""},        // Maxine and Max: no guess
                                           RelinkCase{"Ma_", false, ""},
                                           RelinkCase{"%", false, ""},
                                           RelinkCase{"Van Der Berg", false, "Der Berg"},
                                           RelinkCase{"Der Berg", false, "Der Berg"},
                                           RelinkCase{"Rose -chr38- Thorn", false, "Rose -chr38- Thorn"},
                                           RelinkCase{"Rex Rex", false, "Rex"},
                                           RelinkCase{"unknown", false, ""},
                                           RelinkCase{"UNKNOWN", false, ""},
                                           RelinkCase{"Rex", true, "Rex"},
                                           RelinkCase{"rex", true, ""}),
                         [](const auto& info) { return caseNames::spelledOut(info.param.text, info.index); });

TEST(NameRelinkRows, RowsAtOrBelowTheMarkKeepTheirIds)
{
    TestDatabase herd;
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, ps, fatherId) VALUES ('Old', 'Rex', '99')")));
    const convert::RelinkResult result = convert::convertNameRecordToNewId(
        herd.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"), QStringLiteral("fatherId"), false, 2);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.linked, 0);
    db::Statement old = herd.connection().prepare(QStringLiteral("SELECT fatherId FROM tree WHERE name = 'Old'"));
    ASSERT_EQ(old.step(), db::Statement::Step::Row);
    EXPECT_EQ(old.text(0), QStringLiteral("99"));
}

TEST(NameRelinkRows, CommitsNothingOfTheCallersTransaction)
{
    TestDatabase herd;
    ASSERT_TRUE(herd.connection().begin());
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')")));
    ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (name, ps) VALUES ('Pup', 'Rex')")));
    const convert::RelinkResult result = convert::convertNameRecordToNewId(
        herd.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"), QStringLiteral("fatherId"), false, 0);
    EXPECT_EQ(result.linked, 1);
    EXPECT_TRUE(herd.connection().inTransaction());
    herd.connection().rollback();
    db::Statement rows = herd.connection().prepare(QStringLiteral("SELECT count(*) FROM tree"));
    ASSERT_EQ(rows.step(), db::Statement::Step::Row);
    EXPECT_EQ(rows.integer(0), 0);
}

} // namespace

// Two animals of one name: the lowest id is taken, whichever of them the
// database hands over first (here the later one, by the index of living stock).
TEST(NameRelinkRows, OfTwoAnimalsOfOneNameTheLowestIdIsTaken)
{
    struct Case {
        const char* text;
        bool exact;
    };
    const Case cases[] = {{"Bo", true}, {"bo", false}, {"ch bo", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestDatabase herd;
        ASSERT_TRUE(herd.exec(QStringLiteral("INSERT INTO tree (id, prefix, name, deceased, sold, owner) VALUES "
                                             "(1, 'Ch', 'Bo', 'True', 'False', 'True'), "
                                             "(2, 'Ch', 'Bo', 'False', 'False', 'True'), (3, '', 'Pup', 'False', 'False', 'True')")));
        ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET ps = ? WHERE id = 3"), {QString::fromUtf8(c.text)}));
        const convert::RelinkResult result = convert::convertNameRecordToNewId(
            herd.connection(), User(), QStringLiteral("tree"), QStringLiteral("ps"), QStringLiteral("fatherId"), c.exact, 2);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.linked, 1);
        db::Statement linked = herd.connection().prepare(QStringLiteral("SELECT fatherId FROM tree WHERE id = 3"));
        ASSERT_EQ(linked.step(), db::Statement::Step::Row);
        EXPECT_EQ(linked.text(0), QStringLiteral("1"));
    }
}

namespace {

class NamesakeRelink : public ::testing::TestWithParam<namesakeCases::Case> {};

TEST_P(NamesakeRelink, TakesANamesakeOfTheParentsSexBornBeforeTheChild)
{
    const namesakeCases::Case& c = GetParam();
    TestDatabase herd;
    const qint64 above = namesakeCases::addNamesakesAndChild(herd.connection(), c);
    // A link carried in with the row names an animal of another herd.
    ASSERT_TRUE(herd.exec(QStringLiteral("UPDATE tree SET %1 = '1' WHERE name = 'Pup'").arg(namesakeCases::idColumn(c))));

    const convert::RelinkResult result =
        convert::convertNameRecordToNewId(herd.connection(), User(), QStringLiteral("tree"), namesakeCases::nameColumn(c),
                                          namesakeCases::idColumn(c), false, above);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    namesakeCases::expectLinked(herd.connection(), c);
    const bool refused = *c.linkedColour == '\0';
    EXPECT_EQ(result.linked, refused ? 0 : 1) << c.what;
    ASSERT_EQ(result.refused.size(), refused ? 1u : 0u) << c.what;
    if (!refused) return;
    EXPECT_EQ(result.refused[0].child, QStringLiteral("Pup"));
    EXPECT_EQ(result.refused[0].parent, namesakeCases::parentName());
    const QString line = convert::refusedParentLine(result.refused[0]);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Pup: "))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral(" Max "))) << line.toStdString();
    EXPECT_TRUE(line.contains(c.dam ? QStringLiteral("dam") : QStringLiteral("sire"))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, NamesakeRelink, ::testing::ValuesIn(namesakeCases::cases()),
                         caseNames::Printed{});

// The species' own sex words of the settings given tell a namesake's sex;
// under other settings those words tell none, and the lowest id is taken.
TEST(NamesakeRelinkWords, TheSettingsSpeciesWordsTellTheNamesakesSex)
{
    User species;
    species.male = QStringLiteral("Cob");
    species.female = QStringLiteral("Pen");
    const std::vector<namesakeCases::Namesake> swans{{"Pen", "2020-01-01", "pen"}, {"Cob", "2020-01-01", "cob"}};
    struct Case {
        namesakeCases::Case relink;
        const User& settings;
    };
    const User other;
    const Case cases[] = {
        {{"the sire, species words", false, "2023-05-01", swans, "cob"}, species},
        {{"the dam, species words", true, "2023-05-01", swans, "pen"}, species},
        {{"the sire, other words", false, "2023-05-01", swans, "pen"}, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relink.what);
        TestDatabase herd;
        const qint64 above = namesakeCases::addNamesakesAndChild(herd.connection(), c.relink);
        const convert::RelinkResult result = convert::convertNameRecordToNewId(
            herd.connection(), c.settings, QStringLiteral("tree"), namesakeCases::nameColumn(c.relink),
            namesakeCases::idColumn(c.relink), false, above);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.linked, 1);
        namesakeCases::expectLinked(herd.connection(), c.relink);
    }
}

} // namespace

namespace {

// Each refusal's line names the child and the parent as their names read,
// whatever the stored form holds.
TEST(RefusedParentLines, NameTheAnimalsAsTheirNamesRead)
{
    struct LineCase {
        convert::RefusedParent refused;
        const char* line;
    };
    const LineCase cases[] = {
        {{QStringLiteral("Nettle Pride -chr38- Joy"), QStringLiteral("Owner`s Max"), parentLink::Parent::Father,
          convert::Refusal::Namesakes},
         "Nettle Pride & Joy: sire Owner's Max not linked (no male of that name born before)"},
        {{QStringLiteral("Bella"), QStringLiteral("Rose -chr38- Thorn"), parentLink::Parent::Mother,
          convert::Refusal::Namesakes},
         "Bella: dam Rose & Thorn not linked (no female of that name born before)"},
        {{QStringLiteral("Nettle Pride -chr38- Joy"), QStringLiteral("Nettle Pride -chr38- Joy"),
          parentLink::Parent::Mother, convert::Refusal::OwnAncestor},
         "Nettle Pride & Joy: dam Nettle Pride & Joy not linked (an animal cannot be its own ancestor)"},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(convert::refusedParentLine(c.refused), QString::fromUtf8(c.line));
        const QString summary = convert::refusedParentsSummary({c.refused});
        EXPECT_TRUE(summary.endsWith(QLatin1Char('\n') + QString::fromUtf8(c.line))) << summary.toStdString();
        EXPECT_EQ(convert::refusedParentsLog(QStringLiteral("IMPORT"), {c.refused, c.refused},
                                             convert::RefusedWords::translated()),
                  QString::fromUtf8(c.line) + QStringLiteral("\nIMPORT: ") + QString::fromUtf8(c.line));
    }
}

// The heading says which reasons the lines give.
TEST(RefusedParentLines, TheHeadingNamesTheReasonsOfTheLines)
{
    const convert::RefusedParent namesake{QStringLiteral("Pup"), QStringLiteral("Max"), parentLink::Parent::Father,
                                          convert::Refusal::Namesakes};
    const convert::RefusedParent loop{QStringLiteral("Max"), QStringLiteral("Pup"), parentLink::Parent::Father,
                                      convert::Refusal::OwnAncestor};
    struct HeadingCase {
        std::vector<convert::RefusedParent> refused;
        const char* heading;
    };
    const HeadingCase cases[] = {
        {{namesake}, "1 parents not linked: their namesakes are of the other sex or not born before the child"},
        {{loop, loop}, "2 parents not linked: an animal cannot be its own ancestor"},
        {{namesake, loop},
         "2 parents not linked: their namesakes are of the other sex or not born before the child, or an animal "
         "cannot be its own ancestor"},
    };
    for (const HeadingCase& c : cases)
        EXPECT_EQ(convert::refusedParentsSummary(c.refused).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.heading));
}

// However many parents of one reason were refused, each reason shows its
// own lines; what is left over is counted for the log.
TEST(RefusedParentLines, EachReasonShowsItsLinesAndCountsWhatIsLeftToTheLog)
{
    std::vector<convert::RefusedParent> refused;
    for (int pup = 0; pup < 25; ++pup)
        refused.push_back({QStringLiteral("Pup %1").arg(pup), QStringLiteral("Max"), parentLink::Parent::Father,
                           convert::Refusal::Namesakes});
    refused.push_back({QStringLiteral("Rex"), QStringLiteral("Tor"), parentLink::Parent::Father, convert::Refusal::OwnAncestor});
    refused.push_back({QStringLiteral("Ruby"), QStringLiteral("Ruby"), parentLink::Parent::Mother, convert::Refusal::OwnAncestor});
    const QStringList lines = convert::refusedParentsSummary(refused).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + 20 + 1 + 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("27 parents not linked: "))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], convert::refusedParentLine(refused[0]));
    EXPECT_EQ(lines[20], convert::refusedParentLine(refused[19]));
    EXPECT_EQ(lines[21], QStringLiteral("5 more are named in the error log."));
    EXPECT_EQ(lines[22], QStringLiteral("Rex: sire Tor not linked (an animal cannot be its own ancestor)"));
    EXPECT_EQ(lines[23], QStringLiteral("Ruby: dam Ruby not linked (an animal cannot be its own ancestor)"));
}

} // namespace
