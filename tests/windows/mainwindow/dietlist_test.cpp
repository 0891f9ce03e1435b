// The Diet page of the real main window: the feedings of each option grouped
// by weekday, the Cage heading's day on every row, clicks on the list.
#include "healthfixture.h"

#include "windows/mainwindow/dietrows.h"

namespace {

// Runs the Diet page on a fixed clock with two animals, and compares the list cell by cell with
// what was stored. Each feeding returns its record id, which the list carries in its first cell;
// the tests use these ids to tell which feedings are shown and in what order.
class DietList : public HealthFixture {
protected:
    void SetUp() override
    {
        HealthFixture::SetUp();
        // Fixing the clock on a Monday decides what the "Today" options list. Feedings store the
        // day as a number that starts with Sunday as 1, so today's feedings are those with day
        // "2".
        now = QDateTime(QDate(2024, 6, 17), QTime(9, 0)); // a Monday
        bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"), QString(), QStringLiteral("A1"));
        // The backtick is deliberate data: the list must show this cage as B'2. Rex also has no
        // second name, so he appears as plain "Rex" beside "Bella (Oak)".
        rex = animal(QStringLiteral("Rex"), QString(), QString(), QStringLiteral("B`2"));
    }
    QString feeding(const QString& nameId, const char* day, const char* time, const char* feed)
    {
        return insert(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES (?, ?, ?, ?)"),
                      {nameId, QString::fromLatin1(day), QString::fromLatin1(time), QString::fromLatin1(feed)});
    }
    RecordList* list() const { return health().lstDiet; }
    // Copies all six cells of every row, blank and separator rows included, so that a comparison
    // also covers the gaps between the days.
    std::vector<QStringList> rows() const
    {
        std::vector<QStringList> all;
        for (int row = 0; row < list()->rowCount(); ++row) {
            QStringList cells;
            for (int cell = 0; cell < 6; ++cell) cells << list()->cell(row, cell);
            all.push_back(cells);
        }
        return all;
    }

    QString bella;
    QString rex;
};

TEST_F(DietList, AWeekGroupsTheFeedingsByDayLatestTimeFirst)
{
    const QString mondayEarly = feeding(bella, "2", "08:00", "Hay");
    // The -chr38- in the stored text must come out as an ampersand in the list, "Pellets &
    // greens".
    const QString wednesday = feeding(rex, "4", "07:15", "Pellets -chr38- greens");
    const QString mondayLate = feeding(rex, "2", "18:30", "Oats");
    showPage(QString(), 1);
    health().cboDietOptions->setCurrentIndex(3);

    const QStringList blank(6);
    const QStringList separator(6, dietrows::separatorText());
    // Days go forward through the week while times within a day go backward, so 18:30 stands above
    // 08:00. The day is written only on the first feeding of its group, and a blank row and a
    // dotted row part one day from the next.
    const std::vector<QStringList> grouped = {
        {mondayLate, "Monday", "18:30", "B'2", "Rex", "Oats"},
        {mondayEarly, "", "08:00", "A1", "Bella (Oak)", "Hay"},
        blank,
        separator,
        {wednesday, "Wednesday", "07:15", "B'2", "Rex", "Pellets & greens"},
    };
    EXPECT_EQ(rows(), grouped);
    EXPECT_EQ(dietrows::separatorText(), QString(164, QLatin1Char('.')));

    // The Cage heading names the day on every feeding, in the same order.
    clickHeading(list(), 3);
    std::vector<QStringList> everyRow = grouped;
    // Row 1 is the sole feeding whose day was left empty, so this one cell is the whole
    // difference; the blank and dotted rows stay as they are.
    everyRow[1][1] = QStringLiteral("Monday");
    EXPECT_EQ(rows(), everyRow);
    // No other heading sorts, and the option brings the groups back.
    clickHeading(list(), 4);
    EXPECT_EQ(rows(), everyRow);
    // The option is already 3, and a Qt combo box reports only a real change, so the test steps
    // through 2 to make the second call refill the list.
    health().cboDietOptions->setCurrentIndex(3 - 1);
    health().cboDietOptions->setCurrentIndex(3);
    EXPECT_EQ(rows(), grouped);
}

TEST_F(DietList, EachOptionListsItsFeedings)
{
    const QString bellaToday = feeding(bella, "2", "08:00", "Hay");
    const QString bellaSunday = feeding(bella, "1", "08:00", "Hay");
    const QString rexToday = feeding(rex, "2", "09:00", "Oats");
    const struct {
        QString animal;
        int option;
        QStringList ids; // the record rows' ids
    } cases[] = {
        {bella, 0, {bellaToday}},
        {bella, 1, {bellaSunday, bellaToday}},
        {bella, 2, {rexToday, bellaToday}},
        {bella, 3, {bellaSunday, rexToday, bellaToday}},
        {QString(), 0, {bellaSunday, rexToday, bellaToday}},
        {QString(), 1, {bellaSunday, rexToday, bellaToday}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        showPage(c.animal, 1);
        health().cboDietOptions->setCurrentIndex(c.option);
        QStringList ids;
        // Blank and dotted rows have a first cell too, so they are dropped before the ids are
        // compared.
        for (const QString& id : column(list(), 0))
            if (!id.isEmpty() && id != dietrows::separatorText()) ids << id;
        EXPECT_EQ(ids, c.ids);
    }

    // The page opens on the animal's feedings today, or on everyone's.
    showPage(bella, 1);
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Diet"));
    EXPECT_EQ(health().cboDietOptions->currentText(), QStringLiteral("Oak Bella (Today)"));
    EXPECT_EQ(column(list(), 0), QStringList{bellaToday});
    showPage(QString(), 1);
    EXPECT_EQ(health().cboDietOptions->currentText(), QStringLiteral("All Records (Today)"));
    EXPECT_EQ(column(list(), 0), (QStringList{rexToday, bellaToday}));
}

TEST_F(DietList, ARowClickChoosesItsIdAndShowsTheRecordButtons)
{
    const QString monday = feeding(bella, "2", "08:00", "Hay");
    // A second weekday is needed to get a gap in the list: the four rows are Monday's feeding, a
    // blank, the dots and Tuesday's feeding.
    feeding(bella, "3", "08:00", "Hay");
    showPage(bella, 1);
    health().cboDietOptions->setCurrentIndex(1);
    ASSERT_EQ(list()->rowCount(), 4);
    // Cleared beforehand so that finding it set at the end shows that the clicks did it.
    publicVar.editmode = false;
    const struct {
        int row;
        QString id;
    } cases[] = {{0, monday}, {1, QString()}, {2, dietrows::separatorText()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow(list(), c.row, 4);
        EXPECT_EQ(health().currentDietId, c.id);
    }
    EXPECT_TRUE(publicVar.editmode);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericPdf",
                                            "btnGenericPrint"}));
}

} // namespace
