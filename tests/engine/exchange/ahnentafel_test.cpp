// The Ahnentafel file of a small herd: the exact lines, the numbering limit,
// and the quoting of names that hold a comma.
#include "engine/exchange/ahnentafel.h"

#include "base/csv.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/testdatabase.h"


#include <gtest/gtest.h>

#include <utility>

namespace {

using exchange::AhnentafelLine;

class Ahnentafel : public ::testing::Test {
protected:
    // Returns the id of the new row, which is how a child names its parents, so ancestors go in
    // first. All seven columns are handed over each time; those left out go in as null strings.
    QString animal(const QString& name, const QString& father = {}, const QString& mother = {},
                   const QString& dob = {}, const QString& died = {}, const QString& prefix = {},
                   const QString& suffix = {})
    {
        const std::vector<std::pair<const char*, QString>> columns = {
            {"name", name},     {"fatherId", father}, {"motherId", mother}, {"dob", dob},
            {"dateDeceased", died}, {"prefix", prefix}, {"suffix", suffix}};
        return insertRow(database.connection(), QStringLiteral("tree"), columns);
    }
    // Dropping empty pieces removes the one after the last line feed, so the size is the number of
    // lines. A name with a line break would be cut in two here, so the quoting test reads the raw
    // text instead.
    QStringList fileLines(const QString& id)
    {
        return QString::fromUtf8(exchange::ahnentafelText(exchange::ahnentafelLines(database.connection(), id)))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TestDatabase database;
    // The expected short dates are British, day first: 2021-05-02 must read 02/05/2021 whatever
    // the locale of the machine.
    LocaleGuard locale{QLocale(QStringLiteral("en_GB"))};
};

// The animal is 1, the father of number n is 2n and the mother 2n + 1: Rex is 2, Dot 3, and Max,
// as the father of 2, is 4. An animal without dates keeps its last comma with nothing after it.
TEST_F(Ahnentafel, NumbersTheAnimalAndItsAncestorsWithTitleNamesAndShortDates)
{
    const QString max = animal(QStringLiteral("Max"));
    const QString rex = animal(QStringLiteral("Rex"), max, {}, QStringLiteral("2018-01-02"), QStringLiteral("2023-06-30"));
    const QString dot = animal(QStringLiteral("Dot"), {}, {}, {}, QStringLiteral("2022-01-01")); // death alone: no dates
    const QString bella = animal(QStringLiteral("Bella"), rex, dot, QStringLiteral("2021-05-02"), {}, QStringLiteral("Ch"));

    EXPECT_EQ(fileLines(bella), (QStringList{QStringLiteral("1,Ch Bella,02/05/2021"),
                                             QStringLiteral("2,Rex,02/01/2018 to 30/06/2023"),
                                             QStringLiteral("3,Dot,"), QStringLiteral("4,Max,")}));
}

// In the Inbred case Grand is the father of 2 and of 3, so he stands at 4 and at 6. Sire has no
// mother on record, so 5 is left out and later numbers do not move up; Dam, the mother of 3, is 7.
TEST_F(Ahnentafel, LeavesGapsForUnrecordedAncestorsAndRepeatsAnInbredOne)
{
    const QString dam = animal(QStringLiteral("Dam"));
    const QString grand = animal(QStringLiteral("Grand"));
    const QString sire = animal(QStringLiteral("Sire"), grand, {});
    const QString mum = animal(QStringLiteral("Mum"), grand, dam);
    const struct {
        const char* name;
        QString father, mother;
        QStringList numbers;
    } cases[] = {
        {"No parents", {}, {}, {QStringLiteral("1")}},
        {"Mother only", {}, dam, {QStringLiteral("1"), QStringLiteral("3")}},
        {"Inbred", sire, mum,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
          QStringLiteral("7")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = animal(QString::fromLatin1(c.name), c.father, c.mother);
        QStringList numbers;
        for (const QString& line : fileLines(id)) numbers << line.section(QLatin1Char(','), 0, 0);
        EXPECT_EQ(numbers, c.numbers);
    }
    const QStringList inbred = fileLines(animal(QStringLiteral("Again"), sire, mum));
    // Numbers 1 to 7 without 5 make six lines, so index 3 is number 4 and index 4 is number 6.
    ASSERT_EQ(inbred.size(), 6);
    EXPECT_EQ(inbred.at(3), QStringLiteral("4,Grand,"));
    EXPECT_EQ(inbred.at(4), QStringLiteral("6,Grand,")) << "the grandsire stands at both of his places";
}

TEST_F(Ahnentafel, StopsAtNumber6001)
{
    // Each generation one animal that is both sire and dam of the next: every
    // place of the pedigree is filled, thirteen generations deep.
    QString parent = animal(QStringLiteral("G13"));
    // Parents must exist first, so the loop goes from the oldest down to G0. Generation g starts
    // at number 2^g: G11 covers 2048 to 4095 and G12 starts at 4096. G13 would start at 8192, so
    // the limit of 6001 falls inside G12.
    for (int generation = 12; generation >= 0; --generation)
        parent = animal(QStringLiteral("G%1").arg(generation), parent, parent);
    const QStringList lines = fileLines(parent);
    ASSERT_EQ(lines.size(), exchange::lastAhnentafelNumber);
    EXPECT_EQ(lines.front(), QStringLiteral("1,G0,"));
    EXPECT_EQ(lines.at(4094), QStringLiteral("4095,G11,"));
    EXPECT_EQ(lines.at(4095), QStringLiteral("4096,G12,"));
    EXPECT_EQ(lines.back(), QStringLiteral("6001,G12,"));
}

// Builds the line directly, without the database, and checks it twice: first the exact text, then
// a pass through the parser, which must give back the same three fields. A quote inside a field is
// doubled.
TEST_F(Ahnentafel, QuotesOnlyFieldsThatHoldACommaAQuoteOrALineBreak)
{
    const struct {
        QString titleName;
        QString dates;
        const char* line;
    } cases[] = {
        {QStringLiteral("Ch Bella"), QStringLiteral("02/05/2021"), "1,Ch Bella,02/05/2021"},
        {QStringLiteral("Smith, Jr"), QString(), "1,\"Smith, Jr\","},
        {QStringLiteral("Rex \"the Red\""), QString(), "1,\"Rex \"\"the Red\"\"\","},
        {QStringLiteral("Two\nLines"), QString(), "1,\"Two\nLines\","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray text = exchange::ahnentafelText({AhnentafelLine{1, c.titleName, c.dates}});
        EXPECT_EQ(QString::fromUtf8(text), QString::fromUtf8(c.line) + QLatin1Char('\n'));
        const std::vector<QStringList> read = csv::parse(QString::fromUtf8(text));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read.front(), (QStringList{QStringLiteral("1"), c.titleName, c.dates}));
    }
}

// Runs without the fixture and so without its locale guard: the date is written year first with
// leading zeros, 9 March giving 2024-03-09.
TEST(AhnentafelFileName, IsTheTitleNameAndTheDate)
{
    EXPECT_EQ(exchange::ahnentafelFileName(QStringLiteral("Ch Bella"), QDate(2024, 3, 9)),
              QStringLiteral("Ch Bella 2024-03-09.csv"));
}

} // namespace
