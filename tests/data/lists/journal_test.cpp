// The Journal page's entries on the data layer alone: which entries each
// filter and search text lists, dates ascending and times descending as
// stored texts compare, the texts each brings, and one entry's note.
#include "data/lists/journal.h"

#include "listfixture.h"

namespace {

using lists::journal::Entries;
using lists::journal::Filter;
using lists::journal::Request;

class ListsJournal : public ListFixture {
protected:
    QString entry(const QString& nameId, const QString& date, const QString& time, const QString& note)
    {
        return insert("journal", {{"nameId", nameId},
                                  {"journalDate", date},
                                  {"journalTime", validate::rma(time)},
                                  {"note", validate::rma(note)}});
    }
    Entries read(Filter filter, const QString& search = {}, const QString& animalId = {},
                            const QString& year = {})
    {
        return lists::journal::entries(connection(), Request{filter, animalId, search, year, now});
    }
    QStringList notes(Filter filter, const QString& search = {}, const QString& animalId = {},
                      const QString& year = {})
    {
        QStringList listed;
        const Entries rows = read(filter, search, animalId, year);
        for (int row = 0; row < rows.size(); ++row) listed << rows.note(row);
        return listed;
    }

    QDateTime now{QDate(2024, 6, 15), QTime(15, 0)};
};

TEST_F(ListsJournal, EachFilterListsItsEntriesDatesAscendingTimesDescendingAsText)
{
    const QString bella = animal("Bella", "Oak");
    const QString rex = animal("Rex");
    entry(bella, "2024-03-05", "10:15", "late");
    entry(bella, "2024-03-05", "9:30", "early");
    entry(bella, "2019-01-01", "", "oldest");
    entry(rex, "2024-01-01", "08:00", "Rex's");
    entry(QString(), "2023-06-16", "08:00", "general");
    entry(QString(), "garbled", "08:00", "garbled");
    const struct {
        const char* what;
        Filter filter;
        QString animal;
        QString year;
        QStringList notes;
    } cases[] = {
        // "9:30" sorts after "10:15" as a text: times descending put it first.
        {"an animal", Filter::Animal, bella, {}, {"oldest", "early", "late"}},
        {"no animal: the general entries", Filter::Animal, {}, {}, {"general", "garbled"}},
        {"the last twelve months", Filter::LastTwelveMonths, {}, {}, {"general", "Rex's", "early", "late"}},
        {"a year", Filter::Year, {}, "2024", {"Rex's", "early", "late"}},
        {"the year of a date that reads as none", Filter::Year, {}, "0", {"garbled"}},
        {"a partly typed year", Filter::Year, {}, "20", {}},
        {"every entry", Filter::All, {}, {},
         {"oldest", "general", "Rex's", "early", "late", "garbled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(notes(c.filter, {}, c.animal, c.year), c.notes);
    }
}

TEST_F(ListsJournal, TheLast12MonthsStartTheDayAfterOneYearAgoUnlessTheFillRunsAtMidnight)
{
    const struct {
        const char* date;
        bool inTheAfternoon;
        bool atMidnight;
    } cases[] = {
        {"2023-06-14", false, false},          {"2023-06-15", false, true}, {"2023-06-16", true, true},
        {"2025-02-01", true, true},            {"2023-06-16 08:00:00", true, true},
        {"2024-02-30", false, false},          {"not a date", false, false},
    };
    for (const auto& c : cases) entry({}, c.date, "08:00", c.date);
    for (const bool midnight : {false, true}) {
        now = QDateTime(QDate(2024, 6, 15), midnight ? QTime(0, 0) : QTime(15, 0));
        const QStringList listed = notes(Filter::LastTwelveMonths);
        for (const auto& c : cases)
            EXPECT_EQ(listed.contains(QString::fromLatin1(c.date)), midnight ? c.atMidnight : c.inTheAfternoon)
                << c.date << (midnight ? " at midnight" : " in the afternoon");
    }
}

TEST_F(ListsJournal, TheSearchTextIsOnePatternWhereOnlyTheUnderscoreIsAWildcard)
{
    for (const char* note : {"abc", "aXc", "ABC", "100% sure", "a b c", "path x/y"}) entry({}, "2024-01-01", "08:00", note);
    const struct {
        const char* search;
        QStringList found;
    } cases[] = {
        {"a_c", {"abc", "aXc", "ABC"}}, {"%", {"100% sure"}}, {"0% s", {"100% sure"}}, {"x/y", {"path x/y"}},
        {"b c", {"a b c"}},           {"zzz", {}},
    };
    for (const auto& c : cases) {
        QStringList found = notes(Filter::All, QString::fromLatin1(c.search));
        found.sort();
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(found, expected) << c.search;
    }
}

TEST_F(ListsJournal, AnEntryBringsItsTextsAsWrittenItsAnimalAndItsNote)
{
    const QString bella = animal("Bella");
    const QString id = entry(bella, "2024-01-01", "8'00", "Wormed: 2ml & more");
    entry(QString(), "2024-01-02", "", "");
    entry(QStringLiteral("999"), "2024-01-03", "", "lost");

    const Entries rows = read(Filter::All);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(QString::number(rows.id(0)), id);
    EXPECT_EQ(rows.date(0), QStringLiteral("2024-01-01"));
    EXPECT_EQ(rows.time(0), QStringLiteral("8'00"));
    EXPECT_EQ(rows.note(0), QStringLiteral("Wormed: 2ml & more"));
    EXPECT_FALSE(rows.general(0));
    EXPECT_EQ(rows.animal(0), bella.toLongLong());
    EXPECT_TRUE(rows.general(1));
    EXPECT_FALSE(rows.general(2));
    EXPECT_EQ(rows.animal(2), 999) << "the id the row names, whether an animal has it or not";

    EXPECT_EQ(lists::journal::note(connection(), id), QStringLiteral("Wormed: 2ml & more"));
    EXPECT_EQ(lists::journal::note(connection(), QStringLiteral("12345")), QString()) << "an entry gone";
}

} // namespace
