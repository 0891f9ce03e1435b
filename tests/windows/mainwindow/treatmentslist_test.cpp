// The Treatments and Reminders page of the real main window: what each
// option lists, the cells and their painted done marks, the Date heading,
// clicks on the list.
#include "healthfixture.h"

#include "base/mysystem_dates.h"

#include <QImage>

namespace {

class TreatmentsList : public HealthFixture {
protected:
    void SetUp() override
    {
        HealthFixture::SetUp();
        bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"), QStringLiteral("2020-01-01"));
        rex = animal(QStringLiteral("Rex"));
    }
    QString treatment(const QString& nameId, const QString& due, const QVariant& done, const QString& name = {})
    {
        return insert(QStringLiteral("INSERT INTO vaccinations (nameId, dueDate, vaccination, category, done, notes, "
                                     "name) VALUES (?, ?, 'Rabies', 'Vaccine', ?, 'Left leg', ?)"),
                      {nameId, due, done, name});
    }
    QStringList listed() const { return column(health().lstReminders, 0); }

    QString bella;
    QString rex;
};

TEST_F(TreatmentsList, ThePageOpensOnTheAnimalsTreatmentsOrOnTheLastYearWithoutOne)
{
    const QString late = treatment(bella, QStringLiteral("2024-05-01"), QStringLiteral("no"));
    const QString early = treatment(bella, QStringLiteral("2023-01-01"), QStringLiteral("yes"));
    const QString other = treatment(rex, QStringLiteral("2024-01-01"), QStringLiteral("no"));

    showPage(bella, 0);
    EXPECT_EQ(publicVar.activeTab, QStringLiteral("Treatments"));
    EXPECT_EQ(health().cboVaccinationOptions->currentIndex(), 2);
    EXPECT_EQ(health().cboVaccinationOptions->count(), 6);
    EXPECT_EQ(listed(), (QStringList{early, late})) << "earliest due first";

    showPage(QString(), 0);
    EXPECT_EQ(comboRows(health().cboVaccinationOptions),
              (QStringList{"All Records - Last 12 months", "Year", "Choose a name from the Search list",
                           "All Records"}));
    EXPECT_EQ(health().cboVaccinationOptions->currentIndex(), 0);
    EXPECT_EQ(listed(), (QStringList{other, late}));
    EXPECT_FALSE(window->dontFillList());

    // The animal's row without an animal lists everything and says so.
    health().cboVaccinationOptions->setCurrentIndex(2);
    EXPECT_EQ(listed(), (QStringList{early, other, late}));
    EXPECT_EQ(health().cboVaccinationOptions->currentText(), QStringLiteral("All Records"));
    health().cboVaccinationOptions->setCurrentIndex(3);
    EXPECT_EQ(listed(), (QStringList{early, other, late}));
}

TEST_F(TreatmentsList, EachOptionListsItsTreatments)
{
    // The clock stands at 2024-06-15 10:00: a year back is 2023-06-15 10:00.
    const QString yearBack = treatment(bella, QStringLiteral("2023-06-15"), QStringLiteral("yes"));
    const QString dayAfter = treatment(rex, QStringLiteral("2023-06-16"), QStringLiteral("No"));
    const QString future = treatment(bella, QStringLiteral("2025-02-01"), QString());
    const QString nullDone = treatment(bella, QStringLiteral("2024-01-10"), QVariant());
    const QString doneY = treatment(rex, QStringLiteral("2024-02-10"), QStringLiteral("Y"));
    const QString notDone = treatment(bella, QStringLiteral("2024-03-10"), QStringLiteral("no"));
    const QString undated = treatment(rex, QString(), QStringLiteral("no"));
    showPage(bella, 0);
    health().cboYearVaccination->setCurrentText(QStringLiteral("2023"));

    const struct {
        int option;
        QStringList ids;
        bool yearShown;
    } cases[] = {
        {0, {dayAfter, nullDone, doneY, notDone, future}, false},
        {1, {yearBack, dayAfter}, true},
        {2, {yearBack, nullDone, notDone, future}, false},
        {3, {nullDone, notDone, future}, false},
        {4, {undated, dayAfter, nullDone, notDone, future}, false},
        {5, {undated, yearBack, dayAfter, nullDone, doneY, notDone, future}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        health().cboVaccinationOptions->setCurrentIndex(c.option);
        EXPECT_EQ(listed(), c.ids);
        EXPECT_EQ(health().cboYearVaccination->isVisibleTo(window), c.yearShown);
    }
    // A year chosen refills the list of option 1.
    health().cboVaccinationOptions->setCurrentIndex(1);
    health().cboYearVaccination->setCurrentText(QStringLiteral("2025"));
    EXPECT_EQ(listed(), QStringList{future});
}

TEST_F(TreatmentsList, ARowShowsItsAnimalAgeAndDoneMarkOverItsCells)
{
    treatment(bella, QStringLiteral("2024-03-01"), QStringLiteral("Yes"));
    treatment(rex, QStringLiteral("2024-03-02"), QStringLiteral("no"));
    treatment(QStringLiteral("99"), QStringLiteral("2024-03-03"), QString(), QStringLiteral("Ghost"));
    showPage(QString(), 0);
    health().cboVaccinationOptions->setCurrentIndex(5);
    const RecordList* list = health().lstReminders;
    ASSERT_EQ(list->rowCount(), 3);
    QStringList first;
    for (int cell = 1; cell < 9; ++cell) first << list->cell(0, cell);
    EXPECT_EQ(first, (QStringList{"2024-03-01", mysystem::convSqlToShortDate(QStringLiteral("2024-03-01")),
                                  "Bella (Oak)", "Rabies", "Vaccine",
                                  mysystem::getAge(mysystem::convSqlToDate(QStringLiteral("2020-01-01")),
                                                   mysystem::convSqlToDate(QStringLiteral("2024-03-01")), false),
                                  "yes", "Left leg"}));
    EXPECT_EQ(column(list, 3), (QStringList{"Bella (Oak)", "Rex", "Ghost"})) << "a gone animal: the row's own name";
    EXPECT_EQ(column(list, 6).mid(1), (QStringList{"No DOB", "No DOB"}));
    EXPECT_EQ(column(list, 7), (QStringList{"yes", "no", "no"}));

    // The marks are painted where the cells' texts would be.
    const QImage shown = health().lstReminders->viewport()->grab().toImage();
    const auto holds = [&](int row, const QColor& colour) {
        const QRect cell = list->visualRect(list->model()->index(row, 7));
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                if (shown.pixelColor(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(holds(0, QColor(50, 200, 50)));
    EXPECT_FALSE(holds(0, QColor(255, 0, 0)));
    EXPECT_TRUE(holds(1, QColor(255, 0, 0)));
}

TEST_F(TreatmentsList, TheDateHeadingReversesTheDueOrderEachPress)
{
    const QString a = treatment(bella, QStringLiteral("2024-01-05"), QStringLiteral("no"));
    const QString b = treatment(bella, QStringLiteral("2024-11-05"), QStringLiteral("no"));
    const QString c = treatment(bella, QStringLiteral("2024-03-05"), QStringLiteral("no"));
    showPage(bella, 0);
    EXPECT_EQ(listed(), (QStringList{a, c, b}));
    clickHeading(health().lstReminders, 2);
    EXPECT_EQ(listed(), (QStringList{b, c, a}));
    clickHeading(health().lstReminders, 2);
    EXPECT_EQ(listed(), (QStringList{a, c, b}));
}

TEST_F(TreatmentsList, ALeftClickChoosesTheRowAndShowsItsButtonsARightClickNothing)
{
    treatment(bella, QStringLiteral("2024-01-05"), QStringLiteral("no"));
    const QString second = treatment(bella, QStringLiteral("2024-02-05"), QStringLiteral("no"));
    showPage(bella, 0);
    EXPECT_EQ(placedButtons(), (QStringList{"btnGenericAdd", "btnGenericCalendar", "btnGenericPdf", "btnGenericExport",
                                            "btnGenericHtmlList"}));
    RecordList* list = health().lstReminders;
    clickRow(list, 1, 4, Qt::RightButton);
    EXPECT_TRUE(list->selectedRows().isEmpty());
    EXPECT_TRUE(health().currentVaccinationId.isEmpty());

    clickRow(list, 1, 4);
    EXPECT_EQ(list->selectedRows(), QList<int>{1});
    EXPECT_EQ(health().currentVaccinationId, second);
    EXPECT_EQ(placedButtons(),
              (QStringList{"btnGenericAdd", "btnGenericEdit", "btnGenericDelete", "btnGenericCalendar",
                           "btnGenericDone", "btnGenericNotDone", "btnGenericPdf", "btnGenericHtml"}));
    clickRow(list, 0, 4, Qt::RightButton);
    EXPECT_EQ(list->selectedRows(), QList<int>{1}) << "a right click leaves the selection";
}

} // namespace
