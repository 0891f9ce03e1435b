// The Treatments and Reminders list of the main window, refilled for each of
// its options.
#include "mainwindowfixture.h"

#include "base/mysystem_dates.h"

#include <QComboBox>
#include <QDate>

namespace {

class TreatmentsList : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        ASSERT_TRUE(publicVar.db->exec(
            QStringLiteral("INSERT INTO tree (name, prefix, DOB) VALUES ('Bella', 'Oak', '2020-01-01'), ('Rex', '', '')")));
    }
    QString addTreatment(const QString& nameId, const QDate& due, const char* done, const char* name = "")
    {
        EXPECT_TRUE(publicVar.db->exec(
            QStringLiteral("INSERT INTO vaccinations (nameId, dueDate, vaccination, category, done, notes, name) "
                           "VALUES (?, ?, 'Rabies', 'Vaccine', ?, 'Left leg', ?)"),
            {nameId, due.toString(Qt::ISODate), QString::fromLatin1(done), QString::fromLatin1(name)}));
        return QString::number(publicVar.db->lastInsertId());
    }
    QStringList listed() const
    {
        QStringList ids;
        const RecordList* list = window->healthSection().lstReminders;
        for (int row = 0; row < list->rowCount(); ++row) ids << list->cell(row, 0);
        return ids;
    }
};

TEST_F(TreatmentsList, EachOptionListsItsTreatmentsByDueDate)
{
    const QDate today = QDate::currentDate();
    const QString old = addTreatment("1", today.addYears(-2), "yes");
    const QString recentBella = addTreatment("1", today.addMonths(-1), "no");
    const QString dueRex = addTreatment("2", today.addDays(10), "no");
    const QString doneRex = addTreatment("2", today.addMonths(-2), "Yes");
    window->SetCurrentAnimal(QStringLiteral("1"));
    HealthSection& health = window->healthSection();
    const QString year = QString::number(today.addYears(-2).year());
    if (health.cboYearVaccination->findText(year) < 0) health.cboYearVaccination->addItem(year);
    health.cboYearVaccination->setCurrentIndex(health.cboYearVaccination->findText(year));

    const struct {
        int option;
        QStringList ids;
        bool yearShown;
    } cases[] = {
        {0, {doneRex, recentBella, dueRex}, false},
        {1, {old}, true},
        {2, {old, recentBella}, false},
        {3, {recentBella}, false},
        {4, {recentBella, dueRex}, false},
        {5, {old, doneRex, recentBella, dueRex}, false},
        {-1, {old, doneRex, recentBella, dueRex}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        health.FillVaccinationList(c.option);
        EXPECT_EQ(listed(), c.ids);
        EXPECT_EQ(!health.cboYearVaccination->isHidden(), c.yearShown);
    }
}

TEST_F(TreatmentsList, ARowShowsItsDatesAnimalAgeAndDoneMark)
{
    addTreatment("1", QDate(2024, 3, 1), "Y");
    addTreatment("2", QDate(2024, 3, 2), "no");
    addTreatment("9", QDate(2024, 3, 3), "no", "Ghost");
    window->SetCurrentAnimal(QString());
    window->healthSection().FillVaccinationList(5);
    const RecordList* list = window->healthSection().lstReminders;
    ASSERT_EQ(list->rowCount(), 3);
    QStringList first;
    for (int column = 1; column < 9; ++column) first << list->cell(0, column);
    EXPECT_EQ(first, (QStringList{"2024-03-01", mysystem::convSqlToShortDate(QStringLiteral("2024-03-01")), "Bella (Oak)",
                                  "Rabies", "Vaccine",
                                  mysystem::getAge(mysystem::convSqlToDate(QStringLiteral("2020-01-01")),
                                                   mysystem::convSqlToDate(QStringLiteral("2024-03-01")), false),
                                  "yes", "Left leg"}));
    EXPECT_EQ(list->cell(1, 6), QStringLiteral("No DOB"));
    EXPECT_EQ(list->cell(1, 7), QStringLiteral("no"));
    EXPECT_EQ(list->cell(2, 3), QStringLiteral("Ghost")) << "no animal has its id: the row's own name";
}

} // namespace
