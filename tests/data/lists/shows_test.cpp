// The Shows page's show results on the data layer alone: which results each
// filter lists, newest first, and the name and texts each brings.
#include "data/lists/shows.h"

#include "listfixture.h"

namespace {

using lists::shows::Filter;
using lists::shows::ShowResult;

// Writes rows straight into the "shows" table and reads them back through showResults, so a test
// compares rows it chose with the listing they give. The rows differ in animal, show name, date
// and stored name and share all their other texts. Unless a test passes another moment, now is
// 15:30 on 10 March 2025, which keeps the twelve-month filter independent of the day the tests
// run.
class ListsShows : public ListFixture {
protected:
    QString show(const QString& nameId, const QString& show, const QString& date, const QString& storedName = {})
    {
        return insert("shows", {{"nameId", nameId},
                                {"name", validate::rma(storedName)},
                                {"show", validate::rma(show)},
                                {"showDate", date},
                                {"class", "Adult"},
                                {"competitorNum", "12"},
                                {"judge", validate::rma("J. O'Hale")},
                                {"place", "1st"},
                                {"points", "20"},
                                {"awards", "BIS"}});
    }
    std::vector<ShowResult> read(Filter filter, const QString& animalId = {}, const QString& year = {},
                                 const QDateTime& now = QDateTime(QDate(2025, 3, 10), QTime(15, 30)))
    {
        return lists::shows::showResults(connection(), {filter, animalId, year, now});
    }
    // Keeps the listing's order, so comparing with an expected list checks the sorting as well as
    // the selection.
    QStringList shows(Filter filter, const QString& animalId = {}, const QString& year = {},
                      const QDateTime& now = QDateTime(QDate(2025, 3, 10), QTime(15, 30)))
    {
        QStringList listed;
        for (const ShowResult& row : read(filter, animalId, year, now)) listed << row.show;
        return listed;
    }
};

TEST_F(ListsShows, EachFilterListsItsShowsNewestFirstUndatedLast)
{
    const QString bella = animal("Bella", "Oak");
    const QString rex = animal("Rex");
    // At 15:30 the twelve months start on 2024-03-11, so this show is out and the next one in; at
    // midnight they start on 2024-03-10 and both are in.
    show(bella, "A year ago", "2024-03-10");
    show(bella, "A day later", "2024-03-11");
    show(rex, "Coming", "2026-01-01");
    show(bella, "Undated", "");
    // The expected order is that of the date as text: "soon" sorts above the digits and comes
    // first, 2024-04-31 stands between 2026 and March 2024, and the empty date is last. The
    // twelve-month filter still leaves all three out, and the year "0" gathers them.
    show(bella, "Not a date", "soon");
    show(rex, "Impossible day", "2024-04-31");
    show(bella, "Early", "2003-04-05");
    // As text this is greater than the bare 2003-04-05, so newest first puts it before "Early".
    show(bella, "With a time", "2003-04-05 10:00");
    show(QString(), "Unnamed", "2001-01-01", "Old Tom");
    const QDateTime midnight(QDate(2025, 3, 10), QTime(0, 0));
    const struct {
        const char* what;
        Filter filter;
        QString animal;
        QString year;
        QDateTime now;
        QStringList shows;
    } cases[] = {
        {"the last twelve months", Filter::LastTwelveMonths, {}, {}, {}, {"Coming", "A day later"}},
        {"the last twelve months at midnight", Filter::LastTwelveMonths, {}, {}, midnight,
         {"Coming", "A day later", "A year ago"}},
        {"a year", Filter::Year, {}, "2003", {}, {"With a time", "Early"}},
        {"the year 0: the undated", Filter::Year, {}, "0", {}, {"Not a date", "Impossible day", "Undated"}},
        {"a partly typed year", Filter::Year, {}, "20", {}, {}},
        {"no year", Filter::Year, {}, "", {}, {}},
        {"an animal", Filter::Animal, rex, {}, {}, {"Coming", "Impossible day"}},
        {"no animal: the rows without one", Filter::Animal, "", {}, {}, {"Unnamed"}},
        {"every show", Filter::All, {}, {}, {},
         {"Not a date", "Coming", "Impossible day", "A day later", "A year ago", "With a time", "Early", "Unnamed",
          "Undated"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases pass now explicitly, so the default argument of shows() can't step in; a case
        // left at {} holds an invalid QDateTime and gets the usual 15:30 here.
        const QDateTime now = c.now.isValid() ? c.now : QDateTime(QDate(2025, 3, 10), QTime(15, 30));
        EXPECT_EQ(shows(c.filter, c.animal, c.year, now), c.shows);
    }
}

TEST_F(ListsShows, AShowBringsItsAnimalsNameOrTheNameStoredWithItAndItsTexts)
{
    const QString bella = animal("Bella", "O'Hara");
    const QString rex = animal("Rex");
    // The stored name counts only for a row without an animal id. This row takes its name from the
    // animal, and the one with id 999, which matches no animal, ends up with an empty name rather
    // than "Ignored".
    show(bella, "County", "2024-05-04", "Ignored");
    show(rex, "County", "2024-05-03");
    show(QString(), "County", "2024-05-02", "Old Tom's");
    show(QStringLiteral("999"), "County", "2024-05-01", "Ignored");

    const std::vector<ShowResult> rows = read(Filter::All);
    // Stops the test before rows[0] is read from a list that may be empty.
    ASSERT_EQ(rows.size(), 4u);
    QStringList names;
    for (const ShowResult& row : rows) names << row.name;
    EXPECT_EQ(names, (QStringList{"Bella (O'Hara)", "Rex", "Old Tom's", ""})) << "a gone animal has no name";
    const ShowResult& first = rows[0];
    EXPECT_EQ(first.date, QStringLiteral("2024-05-04"));
    EXPECT_EQ(QStringList({first.showClass, first.entries, first.judge, first.place, first.points, first.awards}),
              (QStringList{"Adult", "12", "J. O'Hale", "1st", "20", "BIS"}));
}

// A year before 15:30 on 10 March 2025 is already past the start of 2024-03-10, so the first whole
// day is the 11th; from midnight the 10th itself still fits.
TEST(ListsShowsYear, TheLastTwelveMonthsStartTheDayAfterTheDateAYearAgoUnlessItIsMidnight)
{
    EXPECT_EQ(lists::shows::firstDayOfLastYear(QDateTime(QDate(2025, 3, 10), QTime(15, 30))), QDate(2024, 3, 11));
    EXPECT_EQ(lists::shows::firstDayOfLastYear(QDateTime(QDate(2025, 3, 10), QTime(0, 0))), QDate(2024, 3, 10));
}

} // namespace
