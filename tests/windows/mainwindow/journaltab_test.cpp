// The Animal section's Journal page, driven through the real window.

#include "mainwindowfixture.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"

#include <QHeaderView>
#include <QTest>

namespace {

// Tests insert rows straight into the open database; the window shows them after a fill, which
// showJournal(), a newly chosen option or a changed search text starts. Of the list's columns, 0
// is the entry id, 1 the SQL date and time, 2 the shown date, 3 the name and 4 the note.
class JournalTabTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->chooseTabHeading(0);
        // The clock reads now at the time of the call, so a test can move the time between two
        // fills.
        section().journalClock = [this] { return now; };
    }

    AnimalSection& section() const { return window->animalSection(); }
    RecordList* list() const { return section().lstJournal; }

    qint64 addNamedAnimal(const QString& prefix, const QString& name)
    {
        // EXPECT rather than ASSERT, because a fatal googletest assertion can stand only in a
        // function that returns void.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES (?, ?)"),
                                          {validate::rma(prefix), validate::rma(name)}));
        return herdConnection().lastInsertId();
    }
    // Name id, date and time are stored exactly as given, so a test can store an id with no animal
    // or a text that is no date. An empty name id makes a general entry. The id comes back as text
    // because the list's cells are text.
    QString addEntry(const QString& nameId, const QString& date, const QString& time, const QString& note = {})
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO journal (nameId, journalDate, journalTime, note) VALUES (?, ?, ?, ?)"),
            {nameId, date, time, validate::rma(note)}));
        return QString::number(herdConnection().lastInsertId());
    }
    // The Journal page for the animal (none: the blank animal of a fresh start).
    void showJournal(qint64 animal = 0)
    {
        // The animal is set before the page is refreshed, because it decides which option the page
        // opens on: 2 for a named animal, 0 without one.
        window->SetCurrentAnimal(animal ? QString::number(animal) : QString());
        section().tabstripIndividual->setValue(1);
        window->refreshTab();
    }
    QStringList column(int index) const
    {
        QStringList cells;
        for (int row = 0; row < list()->rowCount(); ++row) cells << list()->cell(row, index);
        return cells;
    }
    QStringList notes() const { return column(4); }
    void pressHeading(int column) { clickHeading(list(), column); }
    void clickRow(int row)
    {
        // Column 4 is used because columns 0 and 1 are designed 0 pixels wide and give no cell to
        // hit. visualRect() answers in viewport coordinates, so the click goes to the viewport and
        // not to the list.
        const QRect cell = list()->visualRect(list()->model()->index(row, 4));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QDateTime now{QDate(2024, 6, 15), QTime(15, 0)};
};

TEST_F(JournalTabTest, AnAnimalsPageListsItsOwnEntriesDatesAscendingTimesDescendingAsText)
{
    const qint64 bella = addNamedAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"));
    const qint64 other = addNamedAnimal(QString(), QStringLiteral("Rex"));
    // This entry and the next share a date, so the time decides. Times are compared as text and
    // descending: "9:30" is greater than "10:15" because 9 sorts after 1, so the entry of 9:30 is
    // listed first.
    const QString late = addEntry(QString::number(bella), QStringLiteral("2024-03-05"), QStringLiteral("10:15"), "late");
    const QString early = addEntry(QString::number(bella), QStringLiteral("2024-03-05"), QStringLiteral("9:30"), "early");
    const QString oldest = addEntry(QString::number(bella), QStringLiteral("2019-01-01"), QString(), "oldest");
    addEntry(QString::number(other), QStringLiteral("2020-01-01"), QStringLiteral("08:00"), "Rex's");
    addEntry(QString(), QStringLiteral("2020-01-01"), QStringLiteral("08:00"), "general");

    showJournal(bella);

    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Journal"));
    EXPECT_EQ(section().cboJournalOptions->currentIndex(), 2);
    EXPECT_EQ(section().cboJournalOptions->currentText(), QStringLiteral("Journal for Oak Bella"));
    EXPECT_EQ(column(0), (QStringList{oldest, early, late}));
    const QString shortDay = mysystem::convSqlToShortDate(QStringLiteral("2024-03-05"));
    EXPECT_EQ(column(2), (QStringList{mysystem::convSqlToShortDate(QStringLiteral("2019-01-01")) + " - ",
                                      shortDay + " - 9:30", shortDay + " - 10:15"}));
    EXPECT_EQ(column(3), (QStringList{"Oak Bella", "Oak Bella", "Oak Bella"}));
    EXPECT_EQ(column(1).at(1), mysystem::makeSqlDateTime(QStringLiteral("2024-03-05"), QStringLiteral("9:30")));
    EXPECT_FALSE(section().cboYearJournal->isVisible());
}

TEST_F(JournalTabTest, TheNameColumnNamesTheAnimalMarksGeneralEntriesAndLeavesLostAnimalsEmpty)
{
    const qint64 bella = addNamedAnimal(QStringLiteral("O'Hara"), QStringLiteral("Bella"));
    const struct {
        QString nameId;
        QString shown;
    } cases[] = {
        {QString::number(bella), QStringLiteral("O'Hara Bella")},
        {QString(), QStringLiteral("* General Entry")},
        {QStringLiteral("999"), QString()},
    };
    // The note repeats the name id and serves as a label. The three entries share a date and time,
    // so their order in the list is not relied on.
    for (const auto& c : cases) addEntry(c.nameId, QStringLiteral("2024-01-01"), QStringLiteral("08:00"), c.nameId);

    showJournal();
    section().cboJournalOptions->setCurrentIndex(3);

    ASSERT_EQ(list()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const auto& c = cases[row];
        const int shownRow = static_cast<int>(notes().indexOf(c.nameId));
        EXPECT_EQ(list()->cell(shownRow, 3), c.shown) << c.nameId.toStdString();
    }
}

TEST_F(JournalTabTest, TheSearchTextIsOnePatternWhereOnlyTheUnderscoreIsAWildcard)
{
    for (const char* note : {"abc", "aXc", "ABC", "100% sure", "a b c", "path x/y"}) addEntry({}, "2024-01-01", "08:00", note);
    showJournal();
    section().cboJournalOptions->setCurrentIndex(3);

    // In "a_c" the underscore stands for one character and case is ignored, so abc, aXc and ABC
    // match, while "a b c" has three characters between a and c. A percent sign taken as a
    // wildcard would find all six notes; here it finds the one note that contains it. The space in
    // "b c" does not split the text into two words.
    const struct {
        QString search;
        QStringList found;
    } cases[] = {
        {QStringLiteral("a_c"), {"abc", "aXc", "ABC"}},
        {QStringLiteral("%"), {"100% sure"}},
        {QStringLiteral("0% s"), {"100% sure"}},
        {QStringLiteral("x/y"), {"path x/y"}},
        {QStringLiteral("b c"), {"a b c"}},
        {QStringLiteral("zzz"), {}},
        {QString(), {"abc", "aXc", "ABC", "100% sure", "a b c", "path x/y"}},
    };
    for (const auto& c : cases) {
        // The page stays open through the loop, so each text replaces the previous search, and the
        // empty one at the end brings back the full list.
        section().txtSearch->setText(c.search);
        QStringList found = notes();
        found.sort();
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(found, expected) << c.search.toStdString();
    }
}

TEST_F(JournalTabTest, TheLast12MonthsStartTheDayAfterOneYearAgoUnlessTheFillRunsAtMidnight)
{
    // With the clock at 2024-06-15 15:00 the bound is 2023-06-15 15:00, and an entry of that day,
    // even with its 08:00, lies before it. At 00:00 the bound is the start of the day and the
    // entry is listed. There is no upper bound at now, as 2025-02-01 shows, and a text that is no
    // real date, such as 30 February, is left out at both times.
    const struct {
        QString date;
        bool listedInTheAfternoon;
        bool listedAtMidnight;
    } cases[] = {
        {QStringLiteral("2023-06-14"), false, false},
        {QStringLiteral("2023-06-15"), false, true},
        {QStringLiteral("2023-06-16"), true, true},
        {QStringLiteral("2025-02-01"), true, true},
        {QStringLiteral("2023-06-16 08:00:00"), true, true},
        {QStringLiteral("2024-02-30"), false, false},
        {QStringLiteral("not a date"), false, false},
    };
    for (const auto& c : cases) addEntry({}, c.date, QStringLiteral("08:00"), c.date);

    for (const bool midnight : {false, true}) {
        now = QDateTime(QDate(2024, 6, 15), midnight ? QTime(0, 0) : QTime(15, 0));
        showJournal();
        ASSERT_EQ(section().cboJournalOptions->currentIndex(), 0);
        for (const auto& c : cases)
            EXPECT_EQ(notes().contains(c.date), midnight ? c.listedAtMidnight : c.listedInTheAfternoon)
                << c.date.toStdString() << (midnight ? " at midnight" : " in the afternoon");
    }
}

TEST_F(JournalTabTest, TheYearViewListsTheChosenYearAndKeepsItWhenTheListOpens)
{
    // The year list is built from the computer's date and not from the journal clock, so the
    // expected years are taken from today and not from now.
    const int thisYear = QDate::currentDate().year();
    const QString current = QString::number(thisYear);
    const QString previous = QString::number(thisYear - 1);
    addEntry({}, current + "-02-01", QStringLiteral("08:00"), current);
    addEntry({}, previous + "-02-01", QStringLiteral("08:00"), previous);
    addEntry({}, QStringLiteral("garbled"), QStringLiteral("08:00"), QStringLiteral("garbled"));
    showJournal();

    section().cboJournalOptions->setCurrentIndex(1);
    EXPECT_TRUE(section().cboYearJournal->isVisible());
    EXPECT_EQ(notes(), QStringList{current});

    // Opening the list must not lose the chosen year or change the filled journal. The 51 rows are
    // this year and the fifty before it.
    section().cboYearJournal->showPopup();
    section().cboYearJournal->hidePopup();
    EXPECT_EQ(section().cboYearJournal->count(), 51);
    EXPECT_EQ(section().cboYearJournal->currentText(), current);
    EXPECT_EQ(notes(), QStringList{current});

    section().cboYearJournal->setCurrentText(previous);
    EXPECT_EQ(notes(), QStringList{previous});
    section().cboYearJournal->showPopup();
    section().cboYearJournal->hidePopup();
    EXPECT_EQ(section().cboYearJournal->currentText(), previous);
    EXPECT_EQ(notes(), QStringList{previous});

    section().cboJournalOptions->setCurrentIndex(3);
    EXPECT_FALSE(section().cboYearJournal->isVisible());
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(JournalTabTest, TheDateHeadingSortsOldestFirstThenNewestFirstAndARefillKeepsTheOrder)
{
    addEntry({}, QStringLiteral("2024-03-05"), QStringLiteral("09:30"), "b");
    addEntry({}, QStringLiteral("2024-03-05"), QStringLiteral("10:15"), "c");
    addEntry({}, QStringLiteral("2022-01-01"), QStringLiteral("23:00"), "a");
    showJournal();
    section().cboJournalOptions->setCurrentIndex(3);
    // The fill sorts dates ascending and times descending, so on 2024-03-05 c at 10:15 precedes b
    // at 09:30. The first press has to turn these two round, which shows that it sorts by time as
    // well as by date.
    ASSERT_EQ(notes(), (QStringList{"a", "c", "b"}));

    const struct {
        const char* step;
        QStringList order;
    } presses[] = {{"first press", {"a", "b", "c"}}, {"second press", {"c", "b", "a"}}, {"third press", {"a", "b", "c"}}};
    for (const auto& press : presses) {
        pressHeading(2);
        EXPECT_EQ(notes(), press.order) << press.step;
    }

    // A refill keeps the order the user chose; the next press reverses it.
    section().txtSearch->setText(QStringLiteral("c"));
    // The search for c leaves one row and clearing it lists three again, so the chosen order has
    // to survive both fills.
    section().txtSearch->clear();
    EXPECT_EQ(notes(), (QStringList{"a", "b", "c"})) << "kept across a refill";
    pressHeading(2);
    EXPECT_EQ(notes(), (QStringList{"c", "b", "a"})) << "first press after a refill";
}

TEST_F(JournalTabTest, ARowClickShowsItsNoteSetsTheRowIdAndTheRecordButtons)
{
    const QString noted = addEntry({}, QStringLiteral("2024-01-01"), QStringLiteral("08:00"), QStringLiteral("Wormed: 2ml"));
    const QString empty = addEntry({}, QStringLiteral("2024-01-02"), QStringLiteral("08:00"));
    showJournal();
    section().cboJournalOptions->setCurrentIndex(3);
    // Before a row is clicked the page offers no Edit or Delete. A click brings these two and
    // takes away Export and the HTML list.
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericExport", "btnGenericPdf", "btnGenericPrint",
                                            "btnGenericHtmlList"}));

    const struct {
        QString id;
        QString shownNote;
    } clicks[] = {{noted, QStringLiteral("Wormed: 2ml")}, {empty, QString()}};
    for (const auto& click : clicks) {
        clickRow(static_cast<int>(column(0).indexOf(click.id)));
        EXPECT_EQ(section().currentJournalId, click.id);
        EXPECT_EQ(section().txtJournal->toPlainText(), click.shownNote);
    }
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericPdf",
                                            "btnGenericPrint"}));

    // The search leaves the noted row, while the current id still names the other one, which is no
    // longer listed. Code that uses currentJournalId after a refill cannot assume its row is in
    // the list.
    section().txtSearch->setText(QStringLiteral("Wormed"));
    EXPECT_EQ(section().currentJournalId, empty) << "a refill keeps the clicked id";
    EXPECT_TRUE(section().txtJournal->toPlainText().isEmpty());
}

TEST_F(JournalTabTest, WithoutANamedAnimalTheAnimalViewListsTheGeneralEntries)
{
    addEntry({}, QStringLiteral("2020-01-01"), QStringLiteral("08:00"), QStringLiteral("general"));
    const qint64 rex = addNamedAnimal(QString(), QStringLiteral("Rex"));
    addEntry(QString::number(rex), QStringLiteral("2020-01-01"), QStringLiteral("08:00"), QStringLiteral("Rex's"));
    showJournal();

    EXPECT_EQ(section().cboJournalOptions->itemText(2), QStringLiteral("Choose a name from the Search list"));
    // A blank animal has an empty name id, the same value general entries store here, so the
    // animal's view finds them and leaves out Rex's.
    section().cboJournalOptions->setCurrentIndex(2);
    EXPECT_EQ(notes(), QStringList{"general"});
}

} // namespace
