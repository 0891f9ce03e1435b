#include "data/animals/mysystem_weights.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "support/locale_guard.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(MysystemWeights, PoundsAndOuncesOfAStoredWeight)
{
    struct Case {
        QString text;
        int pounds;
        int ounces;
    };
    const std::vector<Case> cases{
        {"2.25", 2, 4}, {"0.5", 0, 8}, {"abc", 0, 0}, {"", 0, 0},
        {"2.3", 2, 4},  // 4.8 ounces cut to 4
        {"-1.5", -2, 8}, {"3", 3, 0}, {"1,000.5", 1000, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(mysystem::ConvertLbs(c.text), c.pounds);
        EXPECT_EQ(mysystem::ConvertOZs(c.text), c.ounces);
    }
}

TEST(MysystemWeights, StoredPoundsReadTheSameInACommaLocale)
{
    const LocaleGuard locale{QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(mysystem::ConvertLbs(QStringLiteral("3.25")), 3);
    EXPECT_EQ(mysystem::ConvertOZs(QStringLiteral("3.25")), 4);
    EXPECT_EQ(mysystem::ConvertLbs(QStringLiteral("1.000")), 1) << "a point is the decimal separator";
}

TEST(MysystemWeights, ConvertDblToLbOz)
{
    struct Case {
        double pounds;
        QString expected;
    };
    const std::vector<Case> cases{
        {0.5, "8 oz"},       {0, "0 oz"},         {2.25, "2 lb 4 oz"}, {2, "2 lb 0 oz"},
        {-1.5, "1 lb 8 oz"}, {0.99, "15 oz"},     {1, "1 lb 0 oz"},    {0.0624, "0 oz"},
        {100.999, "100 lb 15 oz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pounds);
        EXPECT_EQ(mysystem::convertDblToLbOz(c.pounds).toStdString(), c.expected.toStdString());
    }
}

TEST(MysystemWeights, ColourTextToColour)
{
    struct Case {
        QString text;
        int red, green, blue;
    };
    const std::vector<Case> cases{
        {"255,0,128", 255, 0, 128},
        {"12.7,0,0", 12, 0, 0},
        {"", 0, 0, 0},
        {"1,2,3,4", 1, 2, 3},          // a third comma ends the blue part's reading
        {" 10 , 20 , 30 ", 10, 20, 30},
        {"300,-5,7", 255, 0, 7},       // channels kept within 0 to 255
        {"255", 255, 0, 0},            // missing parts count as 0
        {"1,2", 1, 2, 0},
        {"red,green,blue", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QColor colour = mysystem::ConvertStringToColour(c.text);
        EXPECT_TRUE(colour.isValid());
        EXPECT_EQ(colour.red(), c.red);
        EXPECT_EQ(colour.green(), c.green);
        EXPECT_EQ(colour.blue(), c.blue);
        EXPECT_EQ(colour.alpha(), 255);
    }
}

TEST(MysystemWeights, ColourToTextAndHtml)
{
    EXPECT_EQ(mysystem::ConvertColourToString(QColor(255, 0, 128)), QStringLiteral("255,0,128"));
    EXPECT_EQ(mysystem::ConvertColourToString(QColor(0, 0, 0)), QStringLiteral("0,0,0"));
    EXPECT_EQ(mysystem::ConvertColourToString(QColor()), QString());
    EXPECT_EQ(mysystem::ConvertColourToString(mysystem::ConvertStringToColour(QStringLiteral("7,8,9"))),
              QStringLiteral("7,8,9"));

    struct Case {
        QString text;
        QString expected;
    };
    const std::vector<Case> cases{
        {"255,0,128", "#ff0080"}, {"0,0,0", "#000000"}, {"10,171,255", "#0aabff"}, {"", "#000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(mysystem::getHexColour(c.text).toStdString(), c.expected.toStdString());
    }
}

TEST(MysystemWeights, CountryColourWord)
{
    for (const char* country : {"United States", "USA", "Canada", "united states of america", "CANADA"}) {
        SCOPED_TRACE(country);
        EXPECT_EQ(mysystem::getCountryColour(QString::fromLatin1(country)), QStringLiteral("Color"));
    }
    for (const char* country : {"United Kingdom", "", "US", "Germany"}) {
        SCOPED_TRACE(country);
        EXPECT_EQ(mysystem::getCountryColour(QString::fromLatin1(country)), QStringLiteral("Colour"));
    }
}

// A weights table in a temporary database, and a settings record whose unit
// a case sets.
class GetWeightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        connection_ = std::make_shared<db::Connection>();
        ASSERT_TRUE(connection_->open(dir_.filePath(QStringLiteral("t.qbx")), "testkey", true));
        ASSERT_TRUE(connection_->exec(QStringLiteral(
            "CREATE TABLE weights (id integer NOT NULL PRIMARY KEY, nameId varchar, weightDate DATE, "
            "weightTime Varchar, name Varchar, weight Varchar, pregnant Varchar, notes Varchar)")));
    }

    QString weightOf(const QString& id) { return mysystem::GetWeight(*connection_, settings_, id); }

    struct Weighing {
        QString nameId;
        QString date;
        QString time;
        QString weight;
    };

    void replaceWeighings(const std::vector<Weighing>& rows)
    {
        ASSERT_TRUE(connection_->exec(QStringLiteral("DELETE FROM weights")));
        for (const Weighing& w : rows) {
            ASSERT_TRUE(connection_->exec(
                QStringLiteral("INSERT INTO weights (nameId, weightDate, weightTime, weight) VALUES (?, ?, ?, ?)"),
                {w.nameId, w.date, w.time, w.weight}));
        }
    }

    QTemporaryDir dir_;
    std::shared_ptr<db::Connection> connection_;

    User settings_;
};

TEST_F(GetWeightTest, LatestWeighingInTheSettingsUnit)
{
    const QString pounds = QStringLiteral("pounds and ounces");
    struct Case {
        const char* name;
        QString unit;
        std::vector<Weighing> rows;
        QString expected;
    };
    const std::vector<Case> cases{
        {"pounds with a date", pounds, {{"1", "2024-01-05", "", "2.25"}}, "2 lb 4 oz ( 05/01/2024 )"},
        {"whole pounds", pounds, {{"1", "2024-01-05", "", "2"}}, "2 lb  ( 05/01/2024 )"},
        {"ounces only", pounds, {{"1", "", "", "0.5"}}, "8 oz"},
        {"nothing", pounds, {{"1", "", "", "0"}}, ""},
        {"zero with a date", pounds, {{"1", "2024-01-05", "", "0"}}, " ( 05/01/2024 )"},
        {"other unit", "kilograms", {{"1", "", "", "3.2"}}, "3.2 kilograms"},
        {"other unit with a date", "grams", {{"1", "2023-12-31", "", "450"}}, "450 grams ( 31/12/2023 )"},
        {"no weighings", pounds, {}, ""},
        {"only other animals", pounds, {{"2", "2024-01-05", "", "2.25"}}, ""},
        {"later date wins", "kilograms",
         {{"1", "2024-03-01", "", "5"}, {"1", "2024-01-01", "", "4"}, {"2", "2025-01-01", "", "9"}},
         "5 kilograms ( 01/03/2024 )"},
        {"later time on the same date wins", "kilograms",
         {{"1", "2024-03-01", "14:30", "6"}, {"1", "2024-03-01", "09:00", "5"}}, "6 kilograms ( 01/03/2024 )"},
        {"the later time of day wins however it is typed", "kilograms",
         {{"1", "2024-03-01", "13:23", "6"}, {"1", "2024-03-01", "9:05", "5"}, {"1", "2024-03-01", "1:24pm", "7"},
          {"1", "2024-03-01", "11.00", "4"}},
         "7 kilograms ( 01/03/2024 )"},
        {"dated weighing before an undated one", "kilograms",
         {{"1", "", "", "1"}, {"1", "2020-01-01", "", "2"}}, "2 kilograms ( 01/01/2020 )"},
        {"unreadable latest date", pounds,
         {{"1", "sometime", "", "2.25"}, {"1", "2024-01-05", "", "3"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.weightMeasure = c.unit;
        replaceWeighings(c.rows);
        EXPECT_EQ(weightOf(QStringLiteral("1")).toStdString(), c.expected.toStdString());
    }
}

TEST_F(GetWeightTest, FailuresGiveTheEmptyText)
{
    replaceWeighings({{"1", "", "", "3"}});
    settings_.weightMeasure = QStringLiteral("kilograms");
    ASSERT_EQ(weightOf(QStringLiteral("1")), QStringLiteral("3 kilograms"));

    // The id travels as a value, never as SQL.
    EXPECT_EQ(weightOf(QStringLiteral("1' OR '1'='1")), QString());

    ASSERT_TRUE(connection_->exec(QStringLiteral("DROP TABLE weights")));
    EXPECT_EQ(weightOf(QStringLiteral("1")), QString());

    connection_->close();
    EXPECT_EQ(weightOf(QStringLiteral("1")), QString());
}

} // namespace
