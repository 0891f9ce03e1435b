// The calendar's events on the engine alone: one small herd, fixed settings
// and a fixed today, and for each case the rows one source gives, with their
// texts, days and categories.
#include "engine/calendar/calendarevents.h"
#include "engine/calendar/calendarwindow.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "support/insertrow.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using calendarEvents::Event;
using calendarEvents::Source;

// The cells a case checks: description, SQL date, category and done mark.
struct Shown {
    QString description;
    QString day;
    QString category;
    // A case that leaves this out of its braces gets an empty text, which stands for an event
    // without a done mark.
    QString done = {};
    // Compares the four texts member by member, so EXPECT_EQ on two vectors of Shown checks the
    // number and order of the rows as well as their content.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by argument-dependent lookup when it reports a failed comparison, so it
// must stay in the namespace of Shown; without it the report would be a dump of bytes. The quotes
// round the description make a leading space visible, and several descriptions begin with one.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << '{' << '"' << shown.description.toStdString() << "\", " << shown.day.toStdString() << ", "
         << shown.category.toStdString() << ", \"" << shown.done.toStdString() << "\"}";
}

// The lambdas of the case table call the helpers: they are public.
class CalendarEvents : public ::testing::Test {
public:
    using Columns = std::vector<std::pair<const char*, QVariant>>;

    // GoogleTest builds a new fixture for each test, so a test may change these settings without
    // disturbing the next. The day counts are texts, and can therefore also be empty or hold a
    // fraction, while lifeYears is a number.
    CalendarEvents()
    {
        settings.gestation = QStringLiteral("63");
        settings.checkPregnant = QStringLiteral("28");
        settings.nestbox = QStringLiteral("56");
        settings.wean = QStringLiteral("21");
        settings.rebreed = QStringLiteral("0");
        settings.lifeYears = 12;
    }

    // The returned text serves as the id of the new row: the tests put what animal() returns into
    // motherId and nameId, so the animal has to be inserted before the records that refer to it.
    QString insert(const char* table, const Columns& columns)
    {
        return insertRow(database.connection(), QString::fromLatin1(table), columns);
    }

    // Bella: own stock, alive, unsold, in cage A1.
    QString animal(Columns changed = {})
    {
        // The defaults describe an animal whose records reach the calendar. There is no dob among
        // them, so an animal gives no birthday unless a case adds one.
        Columns columns = {{"name", "Bella"}, {"owner", "True"},  {"deceased", "False"},
                           {"sold", "False"}, {"cage", "A1"},     {"sex", "female"}};
        for (const auto& [column, value] : changed) {
            // The names are compared as texts because comparing two const char pointers would
            // compare addresses, and equal literals need not share one.
            const auto same = std::find_if(columns.begin(), columns.end(),
                                           [&](const auto& kept) { return QLatin1String(kept.first) == QLatin1String(column); });
            // A default is overwritten in place and an unknown column such as dob is appended.
            // Appending in both cases would name a column twice in the same insert.
            if (same != columns.end()) same->second = value;
            else columns.emplace_back(column, value);
        }
        return insert("tree", columns);
    }

    // Runs one source the way the calendar does, with the window computed from the day and the
    // current settings, and reduces the events to the cells under test. It reads whatever rows and
    // settings the fixture holds at the moment of the call, so both have to be in place before it.
    std::vector<Shown> shown(Source source, const QDate& day)
    {
        // The settings take part in the window: gestation and rebreeding days move the start used
        // for matings, as the window test further down shows.
        const calendarEvents::DateWindow window = calendarEvents::dateWindow(day, settings);
        std::vector<Shown> rows;
        for (const Event& event : calendarEvents::collect(database.connection(), source, settings, day, window.of(source))) {
            // Reminders belong to no animal and carry a fixed name. All animals of these tests
            // keep the default name, so the other sources must give Bella.
            const char* name = source == Source::Reminders ? "Reminder" : "Bella";
            // Name and display date are checked here for each event, so the expected rows of the
            // cases need not repeat them. EXPECT rather than ASSERT lets the remaining rows still
            // be collected.
            EXPECT_EQ(event.name, QLatin1String(name)) << event.description.toStdString();
            EXPECT_EQ(event.date, mysystem::convSqlToShortDate(event.sqlDate));
            rows.push_back({event.description, event.sqlDate, event.category, event.done});
        }
        return rows;
    }

    TestDatabase database;
    calendarEvents::Settings settings;
    // With this day the common window runs from 2023-10-31, 93 days back, to 2024-06-04, 124 days
    // ahead. Many dates in the cases lie on or next to these two ends.
    const QDate today{2024, 2, 1};
};

// Each case is plain data plus a function that writes its records. Nothing is inserted while the
// table is built; the loop at the end clears the database, restores the settings, runs that
// function and compares the rows.
TEST_F(CalendarEvents, EachSourceGivesItsRowsInsideTheWindow)
{
    struct Case {
        const char* what;
        Source source;
        // Takes the fixture as a parameter, so the lambdas that the helpers return need no
        // captured pointer to it.
        std::function<void(CalendarEvents&)> records;
        std::vector<Shown> expected;
        // The last two members have defaults, so a case names them only when it needs another day
        // or other settings. An empty change function tests as false and is skipped.
        QDate today = QDate(2024, 2, 1);
        std::function<void(calendarEvents::Settings&)> change = {};
    };
    // Returns a function that inserts the mother first and then the mating, because motherId needs
    // her id. The columns are captured by value, as the parameters are gone by the time the case
    // runs.
    const auto mating = [](Columns columns, Columns mother = {}) {
        return [columns, mother](CalendarEvents& test) {
            // The captured columns are const inside the lambda, so the mother's id is added to a
            // copy.
            Columns row = columns;
            row.emplace_back("motherId", test.animal(mother));
            test.insert("breeding", row);
        };
    };
    // The proestrus date is fixed, so a case that needs another one writes its heat row itself.
    // Capturing the two pointers by value is enough because the cases pass string literals, which
    // live as long as the program.
    const auto heat = [](const char* estrus, const char* diestrus, Columns mother = {}) {
        return [=](CalendarEvents& test) {
            test.insert("heat", {{"nameId", test.animal(mother)},
                                 {"proestrusDate", "2024-01-01"},
                                 {"estrusDate", estrus},
                                 {"diestrusDate", diestrus}});
        };
    };
    const auto born = [](const char* dob) { return [=](CalendarEvents& test) { test.animal({{"dob", dob}}); }; };
    const auto reminder = [](const char* due, const char* done) {
        return [=](CalendarEvents& test) {
            // The text is stored through validate::rma, while the expected rows hold it with its
            // plain apostrophe.
            test.insert("reminders", {{"duedate", due}, {"reminder", validate::rma("Bella's check")}, {"done", done}});
        };
    };
    // Inserts an animal of its own for each call, so one case can mix treatments of animals with
    // different cages and flags.
    const auto treatment = [](const char* due, const char* done, Columns animal = {}) {
        return [=](CalendarEvents& test) {
            test.insert("vaccinations",
                        {{"nameId", test.animal(animal)}, {"duedate", due}, {"vaccination", "Rabies"}, {"done", done}});
        };
    };
    // The suffix for the default cage A1. Cases with an empty cage expect the description without
    // it, brackets included.
    const QString cage = QStringLiteral(" (Cage - A1)");
    // The dates follow from the settings. For a mating on 2024-01-10, 63 days give the birth on
    // 2024-03-13, 28 days the check on 2024-02-07 and 56 days the nest box on 2024-03-06. A litter
    // born on 2024-01-20 is weaned 21 days later, on 2024-02-10. Matings count from 2023-11-20,
    // which is 63 + 0 + 10 days before today, so one on 2023-11-19 gives nothing even though its
    // litter was born inside the window.
    const std::vector<Case> cases = {
        {"a mating gives its due date, pregnancy check and nest box", Source::Breeding,
         mating({{"mated", "2024-01-10"}}),
         {{"Birth Due" + cage, "2024-03-13", "breeding"},
          {" Check For Pregnancy" + cage, "2024-02-07", "breeding"},
          {" Prepare nestbox" + cage, "2024-03-06", "breeding"}}},
        {"an unsuccessful mating only its rebreeding notice", Source::Breeding,
         mating({{"mated", "2024-01-10"}, {"unsuccessful", "TRUE"}}),
         {{" Unsuccessful mating - can be rebred" + cage, "2024-02-08", "breeding"}}},
        {"a born litter its birth, weaning and rebreeding", Source::Breeding,
         mating({{"mated", "2023-11-25"}, {"born", "2024-01-20"}}),
         {{" Gave Birth" + cage, "2024-01-20", "breeding"},
          {" Wean litter" + cage, "2024-02-10", "feeding"},
          {"  Can be rebred" + cage, "2024-01-20", "breeding"}}},
        {"a mother without a cage no cage text", Source::Breeding,
         mating({{"mated", "2023-11-25"}, {"born", "2024-01-20"}}, {{"cage", ""}}),
         {{" Gave Birth", "2024-01-20", "breeding"},
          {" Wean litter", "2024-02-10", "feeding"},
          {"  Can be rebred", "2024-01-20", "breeding"}}},
        {"a sold mother nothing", Source::Breeding, mating({{"mated", "2024-01-10"}}, {{"sold", "True"}}), {}},
        {"a mother whose deceased flag is empty in the database, as not deceased", Source::Breeding,
         mating({{"mated", "2024-01-10"}}, {{"deceased", QVariant()}}),
         {{"Birth Due" + cage, "2024-03-13", "breeding"},
          {" Check For Pregnancy" + cage, "2024-02-07", "breeding"},
          {" Prepare nestbox" + cage, "2024-03-06", "breeding"}}},
        {"a mating before the breeding start nothing", Source::Breeding,
         mating({{"mated", "2023-11-19"}, {"born", "2024-01-20"}}), {}},
        {"an empty gestation the due date on the mating day", Source::Breeding, mating({{"mated", "2024-01-10"}}),
         {{"Birth Due" + cage, "2024-01-10", "breeding"}},
         QDate(2024, 2, 1),
         [](calendarEvents::Settings& s) {
             // An empty text counts as zero days, which puts the birth on the mating day.
             s.gestation.clear();
             // The breeding start becomes 0 + 30 + 10 days before today, 2023-12-23. With 0
             // rebreeding days it would be 2024-01-22, and the mating of 2024-01-10 would drop
             // out.
             s.rebreed = "30"; // the mating stays after the breeding start
             // Zero days switch the pregnancy check off, and likewise the nest box, instead of
             // placing them on the mating day; the birth is the one row left.
             s.checkPregnant = "0";
             s.nestbox = "0";
         }},
        {"a due date after the window's end not", Source::Breeding, mating({{"mated", "2024-05-01"}}),
         {{" Check For Pregnancy" + cage, "2024-05-29", "breeding"}},
         QDate(2024, 2, 1),
         [](calendarEvents::Settings& s) { s.nestbox = "0"; }},
        {"heat with its begin inside and its end after the window", Source::Heat, heat("2024-06-04", "2024-06-05"),
         {{"Begin estrus phase", "2024-06-04", "heat"}}},
        {"heat with its begin before the window and its end inside", Source::Heat,
         [](CalendarEvents& test) {
             // Written directly because the estrus begin, 2023-10-30, is one day before the window
             // and needs an earlier proestrus date than the helper gives. The end on 2023-11-02
             // must appear although the begin does not.
             test.insert("heat", {{"nameId", test.animal()},
                                  {"proestrusDate", "2023-10-31"},
                                  {"estrusDate", "2023-10-30"},
                                  {"diestrusDate", "2023-11-02"}});
         },
         {{"End estrus phase", "2023-11-02", "heat"}}},
        {"heat without an estrus date nothing", Source::Heat, heat("", "2024-02-10"), {}},
        {"heat of an animal not owned, alive and unsold", Source::Heat,
         heat("2024-02-03", "2024-02-10", {{"owner", "False"}}),
         {{"Begin estrus phase", "2024-02-03", "heat"}, {"End estrus phase", "2024-02-10", "heat"}}},
        {"heat of a deceased animal nothing", Source::Heat, heat("2024-02-03", "2024-02-10", {{"deceased", "True"}}),
         {}},
        {"reminders on both ends of the window, done in any case", Source::Reminders,
         [&](CalendarEvents& test) {
             // The pairs 2023-10-30 and 2023-10-31, and 2024-06-04 and 2024-06-05, lie on either
             // side of the window's ends, and both end days belong to it. The rows are inserted
             // out of order but expected by day.
             reminder("2023-10-30", "yes")(test);
             reminder("2023-10-31", "YES")(test);
             reminder("2024-06-04", "y")(test);
             reminder("2024-06-05", "")(test);
             reminder("2024-03-01", "no")(test);
             // A due date that cannot be read as a date gives no row.
             reminder("soon", "")(test);
         },
         {{"Bella's check", "2023-10-31", "reminders", "done"},
          {"Bella's check", "2024-03-01", "reminders"},
          {"Bella's check", "2024-06-04", "reminders", "done"}}},
        {"treatments of living unsold animals, with the cage, done for y", Source::Health,
         [&](CalendarEvents& test) {
             treatment("2024-02-05", "y")(test);
             treatment("2024-02-06", "no", {{"cage", ""}})(test);
             treatment("2024-02-07", "", {{"sold", "True"}})(test);
             // No animal has this id, so the treatment has no owner to name and is left out.
             test.insert("vaccinations", {{"nameId", "999"}, {"duedate", "2024-02-08"}, {"vaccination", "Rabies"}});
         },
         {{" Rabies" + cage, "2024-02-05", "health", "done"}, {" Rabies", "2024-02-06", "health"}}},
        {"a 12th birthday listed, a 13th not", Source::Birthdays,
         [&](CalendarEvents& test) {
             // Born in 2012 the animal turns 12 in 2024, which equals lifeYears and still counts.
             // The next one would turn 13 on 2024-03-02, inside the window but past the limit.
             born("2012-03-01")(test);
             born("2011-03-02")(test);
         },
         {{"Happy birthday (12 years)" + cage, "2024-03-01", "birthday"}}},
        {"birthdays from the year before the new year, with the age reached", Source::Birthdays,
         born("2020-01-15"), {{"Happy birthday (5 years)" + cage, "2025-01-15", "birthday"}}, QDate(2024, 12, 10)},
        {"both ends of a window that touches two years", Source::Birthdays,
         [&](CalendarEvents& test) {
             // The window runs from 2023-09-08 to 2024-04-12.
             born("2023-09-08")(test);
             // Its birthday on 2024-04-12 is the window's last day. The animal born one day later
             // has birthdays on 2023-04-13 and 2024-04-13, both outside, so it gives no row.
             born("2022-04-12")(test);
             born("2022-04-13")(test);
             // Falls in the earlier of the two years and gives the singular "1 year". Its row
             // comes last, although its day is before that of the previous row: birthdays arrive
             // in the order of the animals, not by day.
             born("2022-12-25")(test);
         },
         {{"Birthday" + cage, "2023-09-08", "birthday"},
          {"Happy birthday (2 years)" + cage, "2024-04-12", "birthday"},
          {"Happy birthday (1 year)" + cage, "2023-12-25", "birthday"}},
         QDate(2023, 12, 10)},
        {"29 February on 1 March in a common year", Source::Birthdays, born("2020-02-29"),
         {{"Happy birthday (3 years)" + cage, "2023-03-01", "birthday"}}, QDate(2023, 2, 1)},
        {"no birthday for a sold animal or a date of birth that is no date", Source::Birthdays,
         [&](CalendarEvents& test) {
             test.animal({{"dob", "2020-03-01"}, {"sold", "True"}});
             born("soon")(test);
             born("")(test);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so rows left by an earlier case would turn up in a later
        // one.
        for (const char* table : {"tree", "breeding", "heat", "reminders", "vaccinations"})
            database.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // Restores the constructor's values by position, which undoes the change of an earlier
        // case. The list depends on the order of the members of Settings.
        settings = {"63", "28", "56", "21", "0", {}, {}, 12};
        if (c.change) c.change(settings);
        c.records(*this);
        EXPECT_EQ(shown(c.source, c.today), c.expected);
    }
}

// A female as an import stores her, without deceased or sold flags: her
// mating and her treatment are on the calendar.
TEST_F(CalendarEvents, AFemaleWithoutStatusFlagsGivesHerBirthDueAndPregnancyCheck)
{
    // A default-constructed QVariant is stored as NULL, replacing the "False" that animal() would
    // write.
    const QString bella = animal({{"deceased", QVariant()}, {"sold", QVariant()}});
    insert("breeding", {{"motherId", bella}, {"mated", "2024-01-10"}});
    insert("vaccinations", {{"nameId", bella}, {"duedate", "2024-02-05"}, {"vaccination", "Rabies"}});
    // Picks the sources by the filter word and computes the window itself, so only the day and the
    // settings are passed.
    std::vector<Event> events = calendarEvents::collectFor(database.connection(), QStringLiteral("all events"),
                                                           settings, today);
    calendarEvents::sortByDate(events, Qt::AscendingOrder);
    QStringList shownEvents;
    // The joining space is followed by the description's own leading space, hence the two spaces
    // in three of the expected texts; "Birth Due" has none.
    for (const Event& event : events) shownEvents << event.sqlDate + QLatin1Char(' ') + event.description;
    EXPECT_EQ(shownEvents, (QStringList{"2024-02-05  Rabies (Cage - A1)", "2024-02-07  Check For Pregnancy (Cage - A1)",
                                        "2024-03-06  Prepare nestbox (Cage - A1)", "2024-03-13 Birth Due (Cage - A1)"}));
}

// Every source that tests the animal's flags, with each flag NULL, empty,
// "False" and "True": only "True" keeps the animal's events off.
TEST_F(CalendarEvents, OnlyATrueFlagKeepsAnAnimalOffTheCalendar)
{
    struct SourceCase {
        const char* what;
        Source source;
        // Gets the animal's id instead of inserting an animal, because the loop decides which flag
        // that animal carries.
        std::function<void(CalendarEvents&, const QString&)> records;
    };
    const std::vector<SourceCase> sources = {
        {"matings", Source::Breeding,
         [](CalendarEvents& test, const QString& id) { test.insert("breeding", {{"motherId", id}, {"mated", "2024-01-10"}}); }},
        {"treatments", Source::Health,
         [](CalendarEvents& test, const QString& id) {
             test.insert("vaccinations", {{"nameId", id}, {"duedate", "2024-02-05"}, {"vaccination", "Rabies"}});
         }},
        {"heat", Source::Heat,
         [](CalendarEvents& test, const QString& id) {
             // Without a diestrus date the row can give its begin alone, which is enough for a
             // source that must not be empty.
             test.insert("heat", {{"nameId", id}, {"proestrusDate", "2024-01-01"}, {"estrusDate", "2024-02-03"}});
         }},
        {"birthdays", Source::Birthdays, [](CalendarEvents&, const QString&) {}},
    };
    // NULL and the empty text are different values in the database, so both are tried. The first
    // member is merely the label for the trace.
    const std::vector<std::pair<const char*, QVariant>> values = {
        {"NULL", QVariant()}, {"empty", QString("")}, {"False", QString("False")}, {"True", QString("True")}};
    for (const SourceCase& source : sources) {
        for (const char* flag : {"deceased", "sold"}) {
            for (const auto& [shownValue, value] : values) {
                SCOPED_TRACE(std::string(source.what) + ", " + flag + " " + shownValue);
                for (const char* table : {"tree", "breeding", "heat", "vaccinations"})
                    database.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
                // The date of birth is set for all four sources but matters to the birthdays,
                // whose case inserts nothing more: it gives a fourth birthday on 2024-02-20,
                // inside the window.
                const QString id = animal({{flag, value}, {"dob", "2020-02-20"}});
                source.records(*this, id);
                const bool set = value.toString() == QLatin1String("True");
                // Checks both directions at once: a true flag must leave no row, and the other
                // three values must leave at least one.
                EXPECT_EQ(shown(source.source, today).empty(), set);
            }
        }
    }
}

TEST_F(CalendarEvents, TheWindowReachesBackFurtherForMatings)
{
    struct Case {
        const char* what;
        QDate today;
        const char* gestation;
        const char* rebreed;
        QDate start;
        QDate end;
        QDate breedingStart;
    };
    // The breeding start lies gestation + rebreeding + 10 days before today: 63 + 21 + 10 = 94
    // days before 2024-03-01 is 2023-11-28. With 63.5 the sum is 73.5 and is cut to 73. The common
    // start and end do not depend on these settings; they stay 93 days before and 124 days after
    // today. The breeding start can therefore also be the later one, as 2024-02-20 is with both
    // texts empty.
    const Case cases[] = {
        {"spring, 63 and 21 days", QDate(2024, 3, 1), "63", "21", QDate(2023, 11, 29), QDate(2024, 7, 3),
         QDate(2023, 11, 28)},
        {"across the new year", QDate(2024, 1, 1), "63", "0", QDate(2023, 9, 30), QDate(2024, 5, 4),
         QDate(2023, 10, 20)},
        {"the sum cut toward zero", QDate(2024, 3, 1), "63.5", "0", QDate(2023, 11, 29), QDate(2024, 7, 3),
         QDate(2024, 3, 1).addDays(-73)},
        {"both empty: ten days", QDate(2024, 3, 1), "", "", QDate(2023, 11, 29), QDate(2024, 7, 3),
         QDate(2024, 2, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.gestation = QString::fromLatin1(c.gestation);
        settings.rebreed = QString::fromLatin1(c.rebreed);
        const calendarEvents::DateWindow window = calendarEvents::dateWindow(c.today, settings);
        EXPECT_EQ(window.common.start, c.start);
        EXPECT_EQ(window.common.end, c.end);
        EXPECT_EQ(window.breedingStart, c.breedingStart);
        // of() swaps in the breeding start for matings, while heat keeps the common one.
        EXPECT_EQ(window.of(Source::Breeding).start, c.breedingStart);
        EXPECT_EQ(window.of(Source::Heat).start, c.start);
    }
}

TEST_F(CalendarEvents, FilterWordsChooseTheirSourcesInAnyCapitals)
{
    // The order is part of the check, since the result is compared as a vector.
    const std::vector<Source> all = {Source::Breeding, Source::Health, Source::Reminders, Source::Birthdays,
                                     Source::Heat};
    // The whole word has to match, whatever its capitals. An unknown word and an empty filter give
    // no source at all, not all of them.
    const std::pair<const char*, std::vector<Source>> cases[] = {
        {"All Events", all},         {"ALL EVENTS", all},
        {"Breeding", {Source::Breeding}}, {"BREEDING", {Source::Breeding}},
        {"health", {Source::Health}},     {"Reminders", {Source::Reminders}},
        {"BIRTHDAYS", {Source::Birthdays}}, {"heat", {Source::Heat}},
        {"Matings", {}},                 {"", {}},
    };
    for (const auto& [filter, sources] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(calendarEvents::sourcesFor(QString::fromLatin1(filter)), sources);
    }
}

TEST_F(CalendarEvents, AllEventsReadsEverySourceAndSortsByDay)
{
    // One animal feeds four of the sources and the reminder stands alone. All seven resulting rows
    // fall on different days, so the sorted order has no ties.
    const QString bella = animal({{"dob", "2020-02-20"}});
    insert("breeding", {{"motherId", bella}, {"mated", "2024-01-10"}});
    insert("vaccinations", {{"nameId", bella}, {"duedate", "2024-02-05"}, {"vaccination", "Rabies"}});
    insert("reminders", {{"duedate", "2024-01-15"}, {"reminder", "Order hay"}});
    insert("heat", {{"nameId", bella}, {"proestrusDate", "2024-01-01"}, {"estrusDate", "2024-01-03"}});
    std::vector<Event> events = calendarEvents::collectFor(database.connection(), QStringLiteral("all events"),
                                                           settings, today);
    calendarEvents::sortByDate(events, Qt::AscendingOrder);
    QStringList days;
    for (const Event& event : events) days << event.sqlDate + QLatin1Char(' ') + event.category;
    EXPECT_EQ(days, (QStringList{"2024-01-03 heat", "2024-01-15 reminders", "2024-02-05 health",
                                 "2024-02-07 breeding", "2024-02-20 birthday", "2024-03-06 breeding",
                                 "2024-03-13 breeding"}));
    calendarEvents::sortByDate(events, Qt::DescendingOrder);
    // The first row is enough here: the ascending order was checked in full above, and 2024-03-13
    // was its last day.
    EXPECT_EQ(events.front().sqlDate, QStringLiteral("2024-03-13"));
}

TEST_F(CalendarEvents, ABrokenSourceGivesNothingAndRaisesNothing)
{
    // The query for heat now fails on a missing table. That must end in an empty result; an
    // exception leaving collect would fail the test.
    database.exec(QStringLiteral("DROP TABLE heat"));
    EXPECT_TRUE(calendarEvents::collect(database.connection(), Source::Heat, settings, today,
                                        calendarEvents::dateWindow(today, settings).common)
                    .empty());
    // Default-constructed and never opened, so this covers a failure of the connection itself
    // rather than of one table.
    db::Connection closed;
    EXPECT_TRUE(calendarEvents::collect(closed, Source::Reminders, settings, today,
                                        calendarEvents::dateWindow(today, settings).common)
                    .empty());
}

} // namespace
