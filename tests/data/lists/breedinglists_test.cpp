// What the Breeding section's list queries share: which stored dates SQL
// judges, the last twelve months and the year as conditions, and the names
// read with a row.
#include "data/lists/breedinglists.h"

#include "breedingfixture.h"
#include "data/lists/rowreader.h"

namespace {

using namespace lists::breeding;

class BreedingLists : public BreedingListFixture {
protected:
    void SetUp() override
    {
        BreedingListFixture::SetUp();
        ASSERT_TRUE(connection().exec(QStringLiteral("CREATE TABLE sample (id INTEGER PRIMARY KEY, day TEXT)")));
    }

    // The ids of the sample rows the condition selects, by id.
    QStringList selected(const sql::Condition& condition)
    {
        QStringList ids;
        const bool complete = lists::forEachRow(
            connection(),
            QStringLiteral("SELECT s.id FROM sample s") + condition.where() + QStringLiteral(" ORDER BY s.id"),
            condition.values(), QStringLiteral("test.sample"), [&](const lists::Row& row) { ids << row.stored(0); });
        EXPECT_TRUE(complete) << logText().toStdString();
        return ids;
    }
};

constexpr DatedColumn sampleDay{OSTREVANE_DATED_DAY("s.day"), "substr(s.day, 1, 10) >= ?", "substr(s.day, 1, 4) = ?"};

TEST_F(BreedingLists, OnlyARealDayIsJudgedBySqlAndEveryOtherTextIsLeftToTheProgram)
{
    struct Case {
        QVariant stored;
        bool dated;
    };
    const Case cases[] = {
        {"2024-02-10", true},       {"2024-02-10 13:45:10", true}, {"2024-02-29", true},
        {"2023-02-29", false},      {"2024-02-30", false},         {"2024-13-01", false},
        {"0000-01-01", false},      {"15/03/2024", false},         {"2024-2-1", false},
        {"", false},                {QVariant(), false},           {"Unknown", false},
    };
    for (const Case& c : cases) ASSERT_FALSE(row("sample", {{"day", c.stored}}).isEmpty());

    QStringList dated;
    QStringList odd;
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index)
        (cases[index].dated ? dated : odd) << QString::number(index + 1);
    EXPECT_EQ(selected(sql::Condition::expression(sampleDay.dated)), dated);
    EXPECT_EQ(selected(sql::Condition::expression(sampleDay.dated).not_()), odd);
}

TEST_F(BreedingLists, TheLastYearAndTheYearSelectTheirDaysAndPassEveryOddText)
{
    const QString before = row("sample", {{"day", "2023-06-10"}});
    const QString first = row("sample", {{"day", "2023-06-11"}});
    const QString withTime = row("sample", {{"day", "2024-01-05 08:00:00"}});
    const QString odd = row("sample", {{"day", "20/08/2022"}});
    const QString broken = row("sample", {{"day", "2024-02-30"}});
    const QString early = row("sample", {{"day", "0999-03-01"}});

    struct Case {
        const char* what;
        sql::Condition condition;
        QStringList ids;
    };
    const Case cases[] = {
        {"the last twelve months", fromLastYear(sampleDay, now), {first, withTime, odd, broken}},
        {"a year", ofYear(sampleDay, QStringLiteral("2023")), {before, first, odd, broken}},
        {"a year of three digits", ofYear(sampleDay, QStringLiteral("999")), {odd, broken, early}},
        {"a text that is no year", ofYear(sampleDay, QStringLiteral("2023x")), {odd, broken}},
        {"any test", testedOrOdd(sampleDay, sql::Condition::expression("s.day = '2024-01-05 08:00:00'")),
         {withTime, odd, broken}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(selected(c.condition), c.ids);
    }
}

TEST_F(BreedingLists, TheYearBackBeginsAtTheFirstWholeDayInsideIt)
{
    struct Case {
        QDateTime now;
        const char* firstDay;
    };
    const Case cases[] = {
        {now, "2023-06-11"},
        {QDateTime(QDate(2024, 6, 10), QTime(0, 0)), "2023-06-10"},
        {QDateTime(QDate(2024, 2, 29), QTime(9, 0)), "2023-03-01"},
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0, 1)), "2023-01-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(firstDayOfLastYear(c.now), QString::fromLatin1(c.firstDay));
        const QDateTime first(QDate::fromString(QString::fromLatin1(c.firstDay), Qt::ISODate), QTime(0, 0));
        EXPECT_TRUE(withinLastYear(first, c.now));
        EXPECT_FALSE(withinLastYear(first.addDays(-1), c.now));
    }
}

TEST_F(BreedingLists, AYearIsAPlainNumberOfOneToFourDigits)
{
    struct Case {
        const char* text;
        const char* digits;
        bool year2023;
    };
    const Case cases[] = {
        {"2023", "2023", true}, {"999", "0999", false}, {"1", "0001", false}, {"0", "", false},
        {"02023", "", false},   {" 2023", "", false},   {"2023x", "", false}, {"", "", false},
        {"-5", "", false},      {"10000", "", false},
    };
    const mysystem::Date inThatYear = QDateTime(QDate(2023, 8, 20), QTime(0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yearDigits(QString::fromLatin1(c.text)), QString::fromLatin1(c.digits));
        EXPECT_EQ(inYear(inThatYear, QString::fromLatin1(c.text)), c.year2023);
    }
    EXPECT_FALSE(inYear(mysystem::Date(), QStringLiteral("0"))) << "no date is of the year 0";
}

TEST_F(BreedingLists, ANameIsReadDecodedWithWhetherItsAnimalWasFound)
{
    const QString oak = row("tree", {{"prefix", stored("Oak's")}, {"name", stored("Bella")}, {"suffix", "Jr"}});
    const QString plain = row("tree", {{"name", "Rex"}});
    ASSERT_TRUE(
        connection().exec(QStringLiteral("INSERT INTO sample (day) VALUES (?), (?), (?)"), {oak, plain, "999"}));
    std::vector<StoredName> names;
    const bool complete = lists::forEachRow(
        connection(),
        QStringLiteral("SELECT %1 FROM sample s LEFT JOIN tree t ON t.id = s.day ORDER BY s.id")
            .arg(nameColumns(QStringLiteral("t"))),
        {}, QStringLiteral("test.names"), [&](const lists::Row& row) { names.push_back(storedName(row, 0)); });
    ASSERT_TRUE(complete) << logText().toStdString();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], (StoredName{"Oak's", "Bella", "Jr", true}));
    EXPECT_EQ(names[0].titleName(), QStringLiteral("Oak's Bella Jr"));
    EXPECT_EQ(names[0].bracketTitleName(), QStringLiteral("Bella (Oak's)"));
    EXPECT_EQ(names[1].titleName(), QStringLiteral("Rex"));
    EXPECT_EQ(names[1].bracketTitleName(), QStringLiteral("Rex"));
    EXPECT_EQ(names[2], StoredName{}) << "no animal has the id";
}

} // namespace
