// The Diet page's list: the stored feedings by day and time, narrowed by the
// page's option.
#include "windows/mainwindow/healthsection.h"

#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/diet.h"
#include "data/lookups.h"
#include "data/publicvar.h"

#include <QDate>

#include <exception>
#include <vector>

namespace {

enum Option { animalToday = 0, animalWeek = 1, allToday = 2 };

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

} // namespace

void HealthSection::fillDietList(int option, bool dayOnEveryRow)
{
    try {
        lstDiet->clearRows();
        const QString today = QString::number(diet::weekdayNumber(QDate::currentDate()));
        const QString animal = currentAnimalId();
        QString filter;
        QVariantList values;
        if ((option == animalToday || option == animalWeek) && !animal.isEmpty()) {
            filter = QStringLiteral(" WHERE nameId = ?");
            values << animal;
            if (option == animalToday) {
                filter += QStringLiteral(" AND day = ?");
                values << today;
            }
        } else if (option == allToday) {
            filter = QStringLiteral(" WHERE day = ?");
            values << today;
        }
        const auto rows =
            dataConnect::GetRecordset(QStringLiteral("SELECT * FROM diet%1 ORDER by day,time DESC").arg(filter), values);
        if (!rows) return;
        std::vector<QStringList> listed;
        QString previousDay;
        for (; !rows->eof(); rows->moveNext()) {
            const QString day = mysystem::extendDay(dataConnect::GetFieldString(rows.get(), QStringLiteral("day")));
            const QString nameId = dataConnect::GetFieldString(rows.get(), QStringLiteral("nameId"), true);
            // The day heads its first row.
            const bool dayShown = dayOnEveryRow || listed.empty() || day != previousDay;
            listed.push_back({dataConnect::GetFieldString(rows.get(), QStringLiteral("id"), true),
                              dayShown ? day : QString(),
                              dataConnect::GetFieldString(rows.get(), QStringLiteral("time")),
                              dataConnect::getCage(nameId),
                              dataConnect::getName(nameId, QStringLiteral("bracketTitleName")),
                              dataConnect::GetFieldString(rows.get(), QStringLiteral("feed"))});
            previousDay = day;
        }
        lstDiet->setRows(std::move(listed));
    } catch (const std::exception&) {
        // The list keeps what it has.
    }
}
