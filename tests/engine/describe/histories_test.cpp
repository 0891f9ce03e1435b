// The mating, offspring and show sections of the full details block.

#include "engine/describe/histories.h"

#include "base/validate.h"
#include "describefixture.h"

namespace {

// Checks the exact text that describe::matingHistory, offspring and shows produce for one animal.
// Tests write tree, breeding and shows rows through the helpers, and sectionOf then hands a fresh
// Render and the animal to the section function it was given. Rows must therefore be in place
// before sectionOf is called. The three functions are called in the same way, so one helper serves
// them all.
class HistoriesTest : public DescribeFixture {
protected:
    template <typename Section>
    QString sectionOf(Section section, const QString& id)
    {
        describe::Render render = describe::Render::onGuiThread(herd(), false);
        return section(render, render.animal(id));
    }
    // The father always comes first, so a caller that starts from one animal must swap the ids
    // according to its sex. The counts are text, which allows empty and non-numeric values.
    void mating(const QString& father, const QString& mother, const QString& mated, const QString& males,
                const QString& females)
    {
        insert(QStringLiteral("breeding"), {{QStringLiteral("fatherId"), father},
                                            {QStringLiteral("motherId"), mother},
                                            {QStringLiteral("mated"), mated},
                                            {QStringLiteral("numBoars"), males},
                                            {QStringLiteral("numSows"), females}});
    }
    // The three texts pass through validate::rma before they are stored; the date goes in as
    // given, so a test can store one that is no date.
    void show(const QString& id, const QString& date, const QString& name, const QString& place,
              const QString& awards)
    {
        insert(QStringLiteral("shows"), {{QStringLiteral("nameId"), id},
                                         {QStringLiteral("showDate"), date},
                                         {QStringLiteral("show"), validate::rma(name)},
                                         {QStringLiteral("place"), validate::rma(place)},
                                         {QStringLiteral("awards"), validate::rma(awards)}});
    }
};

TEST_F(HistoriesTest, TheMatingHistoryReportsTheLatestDatedMatingAndItsCounts)
{
    struct Mating {
        const char* mated;
        const char* males;
        const char* females;
    };
    struct Case {
        const char* what;
        const char* sex;
        std::vector<Mating> matings;  // each between the animal and its partner
        QString expected;
    };
    // In the first case 2024-01-10 wins over 2023-05-01 and brings its own counts, 3 and 2; the 7
    // and 7 of the undated row are not used. Without a date the "Last Mated" line is absent, but a
    // single count is enough for the counts line. When one is shown, an empty or unreadable count
    // reads 0, while 2.5 keeps its decimals.
    const std::vector<Case> cases = {
        {"the later of two, an undated one never hides it", "male",
         {{"2024-01-10", "3", "2"}, {"", "7", "7"}, {"2023-05-01", "1", "1"}},
         QStringLiteral("\nLast Mated - 10/01/2024 with Partner\n(3 Male, 2 Female)")},
        {"a male in capitals", "Male", {{"2024-01-10", "", ""}}, QStringLiteral("\nLast Mated - 10/01/2024 with Partner")},
        {"a female", "female", {{"2024-01-10", "", ""}}, QStringLiteral("\nLast Mated - 10/01/2024 with Partner")},
        {"an undefined sex counts as the mother", "undefined", {{"2024-01-10", "", ""}},
         QStringLiteral("\nLast Mated - 10/01/2024 with Partner")},
        {"undated with a count", "female", {{"", "", "4"}}, QStringLiteral("\n(0 Male, 4 Female)")},
        {"undated without counts", "female", {{"", "", ""}}, QString()},
        {"decimal counts", "male", {{"2024-01-10", "2.5", "x"}},
         QStringLiteral("\nLast Mated - 10/01/2024 with Partner\n(2.5 Male, 0 Female)")},
        {"no mating", "male", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString sex = QString::fromLatin1(c.sex);
        // Only "male", in any case of letters, puts the subject on the father's side; "undefined"
        // goes to the mother's side, and the partner gets the opposite role.
        const bool male = sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
        const QString id = add(QStringLiteral("Subject"), sex);
        const QString partner = add(QStringLiteral("Partner"), male ? QStringLiteral("female") : QStringLiteral("male"));
        // A mating of the partner with another animal is not the subject's.
        mating(male ? add(QStringLiteral("Rival"), QStringLiteral("male")) : partner,
               male ? partner : add(QStringLiteral("Rival"), QStringLiteral("female")), QStringLiteral("2025-01-01"),
               QStringLiteral("9"), QStringLiteral("9"));
        // The rival's mating, dated 2025-01-01, is later than any of these. If the section matched
        // the partner instead of the subject, it would report the rival's 9 and 9.
        for (const Mating& m : c.matings)
            mating(male ? id : partner, male ? partner : id, QString::fromLatin1(m.mated), QString::fromLatin1(m.males),
                   QString::fromLatin1(m.females));
        EXPECT_EQ(sectionOf(describe::matingHistory, id), c.expected);
    }
}

TEST_F(HistoriesTest, OffspringComeGroupedByTheOtherParentsIdAsText)
{
    const QString sire = add(QStringLiteral("Max"), QStringLiteral("male"));
    // Dams with ids 9 and 10: as text, 10 comes first.
    QString nine, ten;
    // Adds dams until both ids have come up. This relies on ids that count up one at a time from
    // below 9: if enough animals were added earlier to pass 9, the loop would not end.
    while (nine.isEmpty() || ten.isEmpty()) {
        const QString id = add(QStringLiteral("Dam"), QStringLiteral("female"));
        if (id == QLatin1String("9")) nine = id;
        if (id == QLatin1String("10")) ten = id;
    }
    // Distinct names let the expected text show which dam stands in which line.
    db.exec(QStringLiteral("UPDATE tree SET name = ? WHERE id = ?"), {QStringLiteral("Nine"), nine});
    db.exec(QStringLiteral("UPDATE tree SET name = ? WHERE id = ?"), {QStringLiteral("Ten"), ten});
    // Ada, the pup of dam 9, is added before Bo, the pup of dam 10, yet Bo must be listed first
    // because "10" sorts before "9" as text. Neither insertion order nor numeric order would give
    // that result.
    add(QStringLiteral("Ada"), QStringLiteral("female"), sire, nine, {{QStringLiteral("dob"), QStringLiteral("2024-02-01")}});
    add(QStringLiteral("Bo"), QStringLiteral("male"), sire, ten);
    // Serves two cases: his father id has no record, so his line ends in an empty "Sire: ", and he
    // has no offspring himself.
    const QString stray = add(QStringLiteral("Stray"), QStringLiteral("male"), QStringLiteral("777"), nine);

    struct Case {
        const char* what;
        QString id;
        QString expected;
    };
    const Case cases[] = {
        {"a sire names the dams", sire,
         QStringLiteral("\n\n\nOffspring: \nBo - Dam: Ten\nAda - 01/02/2024 - Dam: Nine")},
        {"a dam names the sires, one without a record", nine,
         QStringLiteral("\n\n\nOffspring: \nAda - 01/02/2024 - Sire: Max\nStray - Sire: ")},
        {"no offspring", stray, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sectionOf(describe::offspring, c.id), c.expected);
    }
}

TEST_F(HistoriesTest, ShowResultsComeOldestFirstWithThePlacePart)
{
    const QString id = add(QStringLiteral("Bella"), QStringLiteral("female"));
    // Stored out of date order, September before May, so the expected order can't come from
    // insertion.
    show(id, QStringLiteral("2023-09-02"), QStringLiteral("Bob's Open"), QStringLiteral("1st"), QStringLiteral("BOB"));
    show(id, QStringLiteral("2023-05-01"), QStringLiteral("Spring"), QString(), QStringLiteral("CC"));
    show(id, QStringLiteral("2023-13-45"), QString(), QString(), QString());  // ten characters, no date
    // This date is left out of the line, which then starts with a space, whereas 2023-13-45 is
    // printed unchanged. Both come after the real dates.
    show(id, QStringLiteral("May"), QStringLiteral("Fair"), QStringLiteral("2nd"), QString());
    const QString other = add(QStringLiteral("Rex"), QStringLiteral("male"));

    // An empty place drops the "Place:" label but not the spaces around it, hence the two spaces
    // in "Spring  CC" and three after 2023-13-45.
    EXPECT_EQ(sectionOf(describe::shows, id), QStringLiteral("\n\nShows: "
                                                             "\n01/05/2023 Spring  CC"
                                                             "\n02/09/2023 Bob's Open Place:  1st BOB"
                                                             "\n2023-13-45   "
                                                             "\n Fair Place:  2nd "));
    // Without any results the heading is left out too.
    EXPECT_EQ(sectionOf(describe::shows, other), QString());
}

TEST_F(HistoriesTest, AnAnimalWithoutARecordHasNoHistories)
{
    // Its empty id must not match the rows that have no parent or animal.
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    // She has no parents, so an empty id compared with the parent columns would list her as
    // offspring. The next two rows set the same trap for matings and shows.
    add(QStringLiteral("Founder"), QStringLiteral("female"));
    mating(QString(), rex, QStringLiteral("2024-01-10"), QStringLiteral("1"), QStringLiteral("1"));
    insert(QStringLiteral("shows"), {{QStringLiteral("nameId"), QString()}, {QStringLiteral("show"), QStringLiteral("Fair")}});
    // The braced list compiles only while all three functions have the same signature.
    for (const auto section : {describe::matingHistory, describe::offspring, describe::shows})
        EXPECT_EQ(sectionOf(section, QStringLiteral("404")), QString());
}

} // namespace
