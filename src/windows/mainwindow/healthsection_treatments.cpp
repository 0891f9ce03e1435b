// The Treatments and Reminders page's list: the stored treatments by due
// date, narrowed by the page's option.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/frmtree.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"

#include <QDateTime>
#include <QSignalBlocker>

#include <exception>
#include <vector>

namespace {

enum Option { lastYear = 0, oneYear = 1, forAnimal = 2, notDoneForAnimal = 3, notDone = 4 };

const QString allRows = QStringLiteral("SELECT * FROM vaccinations ORDER BY dueDate");

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

// The animal's name with its prefix; the row's own name when no animal has its id.
QString shownName(const RecordSet* row)
{
    const QString name = dataConnect::getName(dataConnect::GetFieldString(row, QStringLiteral("nameId"), true),
                                              QStringLiteral("bracketTitleName"));
    return name.isEmpty() ? dataConnect::GetFieldString(row, QStringLiteral("name")) : name;
}

QStringList cellsOf(const RecordSet* row)
{
    const QString nameId = dataConnect::GetFieldString(row, QStringLiteral("nameId"), true);
    const QString due = dataConnect::GetFieldString(row, QStringLiteral("dueDate"), true);
    QString age = mysystem::getAge(dataConnect::GetDob(nameId), mysystem::convSqlToDate(due), false);
    if (age.isEmpty()) age = language::gl(QStringLiteral("No DOB"));
    const bool done = dataConnect::GetFieldString(row, QStringLiteral("done")).contains(QLatin1Char('y'), Qt::CaseInsensitive);
    return {dataConnect::GetFieldString(row, QStringLiteral("id"), true),
            due,
            due.isEmpty() ? QString() : mysystem::convSqlToShortDate(due),
            shownName(row),
            dataConnect::GetFieldString(row, QStringLiteral("vaccination")),
            dataConnect::GetFieldString(row, QStringLiteral("category")),
            age,
            done ? QStringLiteral("yes") : QStringLiteral("no"),
            dataConnect::GetFieldString(row, QStringLiteral("notes"))};
}

} // namespace

void HealthSection::FillVaccinationList(int option)
{
    if (window_.dontFillList()) return;
    try {
        cboYearVaccination->setVisible(option == oneYear);
        const QString animal = currentAnimalId();
        std::unique_ptr<RecordSet> rows;
        if ((option == forAnimal || option == notDoneForAnimal) && !animal.isEmpty()) {
            const QString notDoneOnly = option == notDoneForAnimal ? QStringLiteral(" AND done = 'no'") : QString();
            rows = dataConnect::GetRecordset(
                QStringLiteral("SELECT * FROM vaccinations WHERE nameId = ?%1 ORDER BY dueDate").arg(notDoneOnly), {animal});
        } else if (option == notDone) {
            rows = dataConnect::GetRecordset(QStringLiteral("SELECT * FROM vaccinations WHERE done = 'no' ORDER BY dueDate"));
        } else {
            if (option == forAnimal) {
                const QSignalBlocker quiet(cboVaccinationOptions);
                cboVaccinationOptions->setItemText(cboVaccinationOptions->currentIndex(),
                                                   language::gl(QStringLiteral("All Records")));
            }
            rows = dataConnect::GetRecordset(allRows);
        }
        lstReminders->clearRows();
        if (!rows) return;
        const QDateTime yearAgo = QDateTime::currentDateTime().addYears(-1);
        const QString year = cboYearVaccination->currentText();
        std::vector<QStringList> listed;
        for (; !rows->eof(); rows->moveNext()) {
            const mysystem::Date due =
                mysystem::convSqlToDate(dataConnect::GetFieldString(rows.get(), QStringLiteral("dueDate"), true));
            if (option == lastYear && !(due && *due >= yearAgo)) continue;
            if (option == oneYear && QString::number(mysystem::Year(due)) != year) continue;
            listed.push_back(cellsOf(rows.get()));
        }
        lstReminders->setRows(std::move(listed));
    } catch (const std::exception&) {
        // The list keeps what it has.
    }
}
