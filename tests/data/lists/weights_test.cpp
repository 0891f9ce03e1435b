// The Weight page's weighings on the data layer alone: which weighings each
// filter lists, newest first by date and time, and the texts and animal each
// brings.
#include "data/lists/weights.h"

#include "listfixture.h"

namespace {

using lists::weights::Filter;
using lists::weights::Weighings;

class ListsWeights : public ListFixture {
protected:
    QString weighing(const QString& nameId, const QString& date, const QString& time = {}, const QString& weight = "1",
                     const QString& pregnant = "False", const QString& notes = {})
    {
        return insert("weights", {{"nameId", nameId},
                                  {"weightDate", date},
                                  {"weightTime", validate::rma(time)},
                                  {"weight", weight},
                                  {"pregnant", pregnant},
                                  {"notes", validate::rma(notes)}});
    }
    QStringList ids(Filter filter, const QString& animalId = {}, const QString& year = {})
    {
        QStringList listed;
        const Weighings rows = lists::weights::weighings(connection(), filter, animalId, year);
        for (int row = 0; row < rows.size(); ++row) listed << QString::number(rows.id(row));
        return listed;
    }
};

TEST_F(ListsWeights, EachFilterListsItsWeighingsNewestFirst)
{
    const QString bella = animal("Bella", "Oak", "2024-01-01");
    const QString rex = animal("Rex");
    const QString old = weighing(bella, "2023-05-01");
    const QString recent = weighing(bella, "2024-05-01");
    const QString other = weighing(rex, "2024-02-01");
    const QString undated = weighing(rex, QString());
    const QString garbled = weighing(rex, "someday");
    const struct {
        const char* what;
        Filter filter;
        QString animal;
        QString year;
        QStringList ids;
    } cases[] = {
        {"the animal's", Filter::Animal, bella, {}, {recent, old}},
        {"every weighing", Filter::All, {}, {}, {garbled, recent, other, old, undated}},
        {"a year", Filter::Year, {}, "2024", {recent, other}},
        {"another year", Filter::Year, {}, "2023", {old}},
        {"the year of a date that reads as none", Filter::Year, {}, "0", {garbled}},
        {"a year without weighings", Filter::Year, {}, "2020", {}},
        {"a partly typed year", Filter::Year, {}, "20", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ids(c.filter, c.animal, c.year), c.ids);
    }
}

TEST_F(ListsWeights, TheOrderIsByDateAndTimeLetterCaseAsideEqualMomentsAsStored)
{
    const QString bella = animal("Bella");
    const QString untimed = weighing(bella, "2024-05-01");
    const QString timed = weighing(bella, "2024-05-01", "14:30");
    const QString morning = weighing(bella, "2024-05-01", "9:05");
    const QString untimedAgain = weighing(bella, "2024-05-01");
    const QString birth = weighing(bella, "2024-01-01");
    const QString later = weighing(bella, "2024-06-01");
    const QString gone = weighing(QStringLiteral("77"), "2023-06-01");
    EXPECT_EQ(ids(Filter::All), (QStringList{later, timed, morning, untimed, untimedAgain, birth, gone}));

    // Stored texts that are no dates sort as texts, without regard to case.
    for (const QString& id : {untimed, timed, morning, untimedAgain, birth, later, gone})
        ASSERT_TRUE(connection().exec(QStringLiteral("DELETE FROM weights WHERE id = ?"), {id}));
    const QString spring = weighing(bella, "Spring");
    const QString autumn = weighing(bella, "autumn");
    const QString summer = weighing(bella, "SUMMER");
    EXPECT_EQ(ids(Filter::All), (QStringList{summer, spring, autumn}));
}

TEST_F(ListsWeights, AWeighingBringsItsTextsAsWrittenAndItsAnimal)
{
    const QString bella = animal("Bella", "Oak", "2024-01-01", "A1", "Jr");
    weighing(bella, "2024-05-01", "14:30", "2.5", "TRUE", "fed's");
    weighing(QStringLiteral("77"), "2024-04-01", {}, "3", "no");

    const Weighings rows = lists::weights::weighings(connection(), Filter::All, {}, {});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.date(0), QStringLiteral("2024-05-01"));
    EXPECT_EQ(rows.time(0), QStringLiteral("14:30"));
    EXPECT_EQ(rows.weight(0), QStringLiteral("2.5"));
    EXPECT_TRUE(rows.pregnant(0)) << "any letter case";
    EXPECT_EQ(rows.notes(0), QStringLiteral("fed's"));
    const lists::JoinedAnimal* bellaRow = rows.animal(0);
    ASSERT_NE(bellaRow, nullptr);
    EXPECT_EQ(bellaRow->name(), QStringLiteral("Bella"));
    EXPECT_EQ(bellaRow->prefix(), QStringLiteral("Oak"));
    EXPECT_EQ(bellaRow->suffix(), QStringLiteral("Jr"));
    EXPECT_EQ(bellaRow->dob(), QStringLiteral("2024-01-01"));
    EXPECT_FALSE(rows.pregnant(1));
    EXPECT_EQ(rows.animal(1), nullptr) << "no tree row has the stored id";
}

} // namespace
