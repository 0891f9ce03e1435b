// The monthly produce averages on small herds: one table of entries, the
// animal asked for (or all) and the rows expected, cell by cell.
#include "engine/finance/produceaverages.h"

#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Entry {
    const char* animal; // "" names none; "rex" and "bella" the fixture's animals
    const char* date;
    const char* amount;
    const char* product = "Milk";
};

// A row written as its cells joined by "|", the separator as "...".
const QString separator = QStringLiteral("...");

QString written(const calc_produce::ListRow& row)
{
    if (row[0] == QString(492, QLatin1Char('.'))) {
        for (const QString& cell : row) EXPECT_EQ(cell, QString(492, QLatin1Char('.')));
        return separator;
    }
    return QStringList(row.begin(), row.end()).join(QLatin1Char('|'));
}

struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* animal; // "rex", "bella", "" (an empty id), or nullptr for all animals
    QDate today;
    QStringList rows;   // "%rex" and "%bella" stand for the animals' ids
};

const QDate june2025(2025, 6, 15);

class ProduceAverages : public ::testing::Test {
protected:
    ProduceAverages()
    {
        database.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Milk', 'L')"));
        rex = insertRow(database.connection(), QStringLiteral("tree"),
                        std::vector<std::pair<const char*, QString>>{{"name", "Rex"}, {"prefix", "Ch"}});
        bella = insertRow(database.connection(), QStringLiteral("tree"),
                          std::vector<std::pair<const char*, QString>>{{"name", "Bella"}});
    }

    QString idOf(const char* animal) const
    {
        const QString named = QString::fromLatin1(animal);
        return named == QLatin1String("rex") ? rex : named == QLatin1String("bella") ? bella : named;
    }

    void store(const Entry& entry)
    {
        insertRow(database.connection(), QStringLiteral("produce"),
                  std::vector<std::pair<const char*, QString>>{{"nameId", idOf(entry.animal)},
                                                               {"product", QString::fromLatin1(entry.product)},
                                                               {"produceDate", QString::fromLatin1(entry.date)},
                                                               {"amount", QString::fromLatin1(entry.amount)}});
    }

    QStringList expected(const QStringList& rows) const
    {
        QStringList out;
        for (QString row : rows) out << row.replace(QLatin1String("%rex"), rex).replace(QLatin1String("%bella"), bella);
        return out;
    }

    TestDatabase database;
    QString rex;
    QString bella;
};

const QString overallLabel = QStringLiteral("||||||Average for all records:");

TEST_F(ProduceAverages, MonthlyRowsAndTheOverallAverageFollowTheEntriesAsStored)
{
    const Case cases[] = {
        {"one entry this month", {{"rex", "2025-06-02", "7"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20256|June 2025|07.00 L|"}},
        {"amounts summed as read", {{"rex", "2025-06-02", "1.5"}, {"rex", "2025-06-09", "1.5"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20256|June 2025|01.50 L|"}},
        {"the last and first day of two months",
         {{"rex", "2025-04-30", "4"}, {"rex", "2025-05-01", "6"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20254|April 2025|04.00 L|", "%rex|||20255|May 2025|06.00 L|"}},
        {"December then January", {{"rex", "2025-01-03", "2"}, {"rex", "2024-12-20", "3"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|202412|December 2024|03.00 L|", "%rex|||20251|January 2025|02.00 L|"}},
        {"a gap gives no rows", {{"rex", "2025-03-01", "2"}, {"rex", "2025-06-01", "4"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20253|March 2025|02.00 L|", "%rex|||20256|June 2025|04.00 L|"}},
        {"future entries are left out",
         {{"rex", "2025-06-30", "2"}, {"rex", "2025-07-01", "50"}, {"rex", "2026-01-01", "50"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20256|June 2025|02.00 L|"}},
        {"only future entries", {{"rex", "2025-07-01", "50"}}, "rex", june2025, {}},
        {"in December the year ends there", {{"rex", "2025-12-01", "10"}, {"rex", "2025-11-01", "20"}}, "rex",
         QDate(2025, 12, 31),
         {"%rex|Ch Rex|Milk|202511|November 2025|20.00 L|", "%rex|||202512|December 2025|10.00 L|"}},
        {"an empty or unreadable amount counts as 0", {{"rex", "2025-06-01", "9"}, {"rex", "2025-06-02", ""},
                                                        {"rex", "2025-06-03", "lots"}},
         "rex", june2025, {"%rex|Ch Rex|Milk|20256|June 2025|03.00 L|"}},
        {"an average of three digits", {{"rex", "2025-06-01", "123.4"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20256|June 2025|123.40 L|"}},
        {"an unreadable date leaves the animal without rows",
         {{"rex", "2025-05-01", "4"}, {"rex", "not a date", "4"}}, "rex", june2025, {}},
        {"another product's entries do not count",
         {{"rex", "2025-06-01", "4"}, {"rex", "2025-06-01", "100", "Wool"}}, "rex", june2025,
         {"%rex|Ch Rex|Milk|20256|June 2025|04.00 L|"}},
        {"an empty animal id gives nothing", {{"rex", "2025-06-01", "4"}}, "", june2025, {}},
        {"two animals, separator and overall rows",
         {{"rex", "2025-05-01", "2"}, {"rex", "2025-06-01", "4"}, {"bella", "2025-06-02", "3"},
          {"bella", "2025-06-03", "5"}},
         nullptr, june2025,
         {"%rex|Ch Rex|Milk|20255|May 2025|02.00 L|", "%rex|||20256|June 2025|04.00 L|", separator,
          "%bella|Bella|Milk|20256|June 2025|04.00 L|", "||||||", overallLabel,
          "||||||   03.50 L per month"}},
        {"an unreadable date: that animal has no rows and counts nowhere",
         {{"rex", "2025-06-01", "4"}, {"rex", "", "4"}, {"bella", "2025-06-02", "3"}}, nullptr, june2025,
         {"%bella|Bella|Milk|20256|June 2025|03.00 L|", "||||||", overallLabel, "||||||   03.00 L per month"}},
        {"entries naming no animal are never averaged",
         {{"", "2025-06-01", "100"}, {"bella", "2025-06-02", "3"}}, nullptr, june2025,
         {"%bella|Bella|Milk|20256|June 2025|03.00 L|", "||||||", overallLabel, "||||||   03.00 L per month"}},
        {"no entry counted shows no average",
         {{"rex", "2025-09-01", "4"}}, nullptr, june2025, {"||||||", overallLabel, "||||||   - L per month"}},
        {"a product without entries gives no rows at all", {{"rex", "2025-06-01", "4", "Wool"}}, nullptr, june2025,
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        database.exec(QStringLiteral("DELETE FROM produce"));
        for (const Entry& entry : test.entries) store(entry);
        const calc_produce::Averages averages =
            test.animal ? calc_produce::getProduceAverage(database.connection(), idOf(test.animal),
                                                          QStringLiteral("Milk"), test.today)
                        : calc_produce::getProduceAverageAll(database.connection(), QStringLiteral("Milk"), test.today);
        QStringList rows;
        for (const calc_produce::ListRow& row : averages.rows) rows << written(row);
        EXPECT_EQ(rows, expected(test.rows));
    }
}

TEST_F(ProduceAverages, IdsComeInTheirTextOrderAndAProductIsFoundInItsStoredForm)
{
    database.exec(QStringLiteral("INSERT INTO productInfo (productName, productMeasure) VALUES ('Goat`s milk', 'L')"));
    for (const char* id : {"9", "10"})
        insertRow(database.connection(), QStringLiteral("produce"),
                  std::vector<std::pair<const char*, QString>>{{"nameId", QString::fromLatin1(id)},
                                                               {"product", QStringLiteral("Goat`s milk")},
                                                               {"produceDate", QStringLiteral("2025-06-01")},
                                                               {"amount", QStringLiteral("2")}});
    const calc_produce::Averages averages =
        calc_produce::getProduceAverageAll(database.connection(), QStringLiteral("Goat's milk"), june2025);
    ASSERT_EQ(averages.rows.size(), 6u);
    EXPECT_EQ(averages.rows[0][0], QStringLiteral("10"));
    EXPECT_EQ(averages.rows[0][2], QStringLiteral("Goat's milk"));
    EXPECT_EQ(averages.rows[2][0], QStringLiteral("9"));
    ASSERT_TRUE(averages.overall.has_value());
    EXPECT_DOUBLE_EQ(*averages.overall, 2.0);
}

} // namespace

namespace {

TEST(ProduceAverageText, AtLeastTwoWholeDigitsAndTwoDecimals)
{
    const std::pair<double, const char*> cases[] = {{5, "05.00"},     {123.4, "123.40"}, {1.5, "01.50"},
                                                    {0.005, "00.01"}, {0, "00.00"},      {-1.5, "-01.50"},
                                                    {9.999, "10.00"}, {1234567.891, "1234567.89"}};
    for (const auto& [average, shown] : cases)
        EXPECT_EQ(calc_produce::averageText(average), QString::fromLatin1(shown)) << average;
}

} // namespace
