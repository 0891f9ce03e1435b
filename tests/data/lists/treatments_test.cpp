// The Treatments and Reminders page's treatments on the data layer alone:
// which treatments each filter lists, earliest due first, and the texts,
// done mark and animal each brings.
#include "data/lists/treatments.h"

#include "listfixture.h"

namespace {

using lists::treatments::Filter;
using lists::treatments::Treatment;

// Writes rows into the "vaccinations" table and reads them back through treatments(), with now
// fixed at 10:00 on 15 June 2024. The rows differ in animal, due date, done mark and stored name
// and share the other texts. The id that treatment() returns on insertion is what ids() lists, so
// a test can name its expected rows by the variables it kept.
class ListsTreatments : public ListFixture {
protected:
    // The mark is a QVariant so that a test can store a null as well as an empty text; both have
    // to read as not done.
    QString treatment(const QString& nameId, const QString& due, const QVariant& done, const QString& name = {})
    {
        return insert("vaccinations", {{"nameId", nameId},
                                       {"dueDate", due},
                                       {"vaccination", "Rabies"},
                                       {"category", "Vaccine"},
                                       {"done", done},
                                       {"notes", validate::rma("Left leg's")},
                                       {"name", validate::rma(name)}});
    }
    std::vector<Treatment> read(Filter filter, const QString& animalId = {}, const QString& year = {})
    {
        return lists::treatments::treatments(connection(), {filter, animalId, year, now});
    }
    QStringList ids(Filter filter, const QString& animalId = {}, const QString& year = {})
    {
        QStringList listed;
        for (const Treatment& row : read(filter, animalId, year)) listed << QString::number(row.id);
        return listed;
    }

    // A year back is 2023-06-15 10:00.
    const QDateTime now{QDate(2024, 6, 15), QTime(10, 0)};
};

TEST_F(ListsTreatments, EachFilterListsItsTreatmentsEarliestDueFirst)
{
    const QString bella = animal("Bella", "Oak", "2020-01-01");
    const QString rex = animal("Rex");
    // Due on the day a year back, whose start lies before 10:00, so the last twelve months begin
    // with the next day's row. The year 2023 lists both.
    const QString yearBack = treatment(bella, "2023-06-15", "yes");
    const QString dayAfter = treatment(rex, "2023-06-16", "No");
    // The twelve months have no upper end: a treatment due after now is listed too.
    const QString future = treatment(bella, "2025-02-01", "");
    const QString nullDone = treatment(bella, "2024-01-10", QVariant());
    const QString doneY = treatment(rex, "2024-02-10", "Y");
    const QString notDone = treatment(bella, "2024-03-10", "no");
    // Earliest first follows the text of the due date, so the empty one leads and "soon" closes
    // the list, after every date that starts with a digit. Neither falls in the last twelve
    // months, and here the year "0" doesn't list them either, unlike the same filter for shows.
    const QString undated = treatment(rex, "", "no");
    const QString garbled = treatment(rex, "soon", "no");
    const struct {
        const char* what;
        Filter filter;
        QString animal;
        QString year;
        QStringList ids;
    } cases[] = {
        {"the last twelve months", Filter::LastTwelveMonths, {}, {}, {dayAfter, nullDone, doneY, notDone, future}},
        {"a year", Filter::Year, {}, "2023", {yearBack, dayAfter}},
        {"a year without treatments", Filter::Year, {}, "2019", {}},
        {"the year 0: no due date reads as one", Filter::Year, {}, "0", {}},
        {"the animal's", Filter::Animal, bella, {}, {yearBack, nullDone, notDone, future}},
        {"the animal's not done", Filter::AnimalNotDone, bella, {}, {nullDone, notDone, future}},
        {"every one not done", Filter::NotDone, {}, {}, {undated, dayAfter, nullDone, notDone, future, garbled}},
        {"every one", Filter::All, {}, {}, {undated, yearBack, dayAfter, nullDone, doneY, notDone, future, garbled}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are compared in order, so a right selection in the wrong order fails too.
        EXPECT_EQ(ids(c.filter, c.animal, c.year), c.ids);
    }
}

// A "y" in either case, anywhere in the mark, makes it done: "okay" passes, while "True" has none
// and counts as not done.
TEST_F(ListsTreatments, ATreatmentIsDoneWhenItsMarkHoldsAY)
{
    const struct {
        QVariant stored;
        bool done;
    } cases[] = {{"Yes", true}, {"y", true}, {"okay", true}, {"no", false}, {"", false}, {QVariant(), false},
                 {"True", false}};
    // The rows share one due date, so matching them to the cases by index below needs equal dates
    // to be listed in the order they were added.
    for (const auto& c : cases) treatment(QString(), "2024-01-01", c.stored);
    const std::vector<Treatment> rows = read(Filter::All);
    // The loop indexes cases by row, so a differing count has to end the test here.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row].done, cases[row].done) << cases[row].stored.toString().toStdString();
}

TEST_F(ListsTreatments, ATreatmentBringsItsTextsAsWrittenAndItsAnimal)
{
    const QString bella = animal("Bella", "Oak", "2020-01-01");
    treatment(bella, "2024-03-01", "Yes");
    // Only one animal was added, so 99 matches none: the animal pointer is null, yet the row is
    // still listed and its stored name comes along in storedName.
    treatment(QStringLiteral("99"), "2024-03-03", QVariant(), "Ghost's");

    const std::vector<Treatment> rows = read(Filter::All);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].due, QStringLiteral("2024-03-01"));
    EXPECT_EQ(rows[0].treatment, QStringLiteral("Rabies"));
    EXPECT_EQ(rows[0].category, QStringLiteral("Vaccine"));
    EXPECT_EQ(rows[0].notes, QStringLiteral("Left leg's"));
    // Has to be an ASSERT, since the next lines dereference the pointer and an EXPECT would carry
    // on with a null one.
    ASSERT_NE(rows[0].animal, nullptr);
    EXPECT_EQ(rows[0].animal->name(), QStringLiteral("Bella"));
    EXPECT_EQ(rows[0].animal->dob(), QStringLiteral("2020-01-01"));
    EXPECT_EQ(rows[1].animal, nullptr) << "no tree row has the stored id";
    EXPECT_EQ(rows[1].storedName, QStringLiteral("Ghost's"));
}

} // namespace
