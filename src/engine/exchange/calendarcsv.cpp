#include "engine/exchange/calendarcsv.h"

#include "base/csv.h"
#include "engine/exchange/listcsv.h"
#include "engine/reports/listsource.h"

#include <QStringList>

namespace exchange {
namespace {

// The list's text as the file holds it: without the sex markers, and marked
// where a spreadsheet would run it as a formula.
QString shownText(QString text)
{
    text.remove(QStringLiteral("%m"));
    text.remove(QStringLiteral("%f"));
    return csv::spreadsheetCell(text);
}

} // namespace

QString calendarHeading()
{
    return QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,Private");
}

QString calendarStartDate(const QString& sqlDate, const QString& shown)
{
    const QDate date = QDate::fromString(sqlDate.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : shown;
}

QByteArray calendarFileText(const ListSource& events)
{
    QString out = calendarHeading() + fileLineEnd();
    const QString yes = QStringLiteral("True");
    for (int row = 0; row < events.rowCount(); ++row) {
        const QString start =
            csv::spreadsheetCell(calendarStartDate(events.cell(row, EventSqlDate), events.cell(row, EventDateShown)));
        const QStringList fields = {shownText(events.cell(row, EventName)),
                                    start, QString(), QString(), QString(), yes,
                                    shownText(events.cell(row, EventDescription)), QString(), yes};
        out += csv::line(fields) + fileLineEnd();
    }
    return out.toUtf8();
}

QString calendarFileName(const QString& title, const QDate& today)
{
    return suggestedFileName(title, today);
}

} // namespace exchange
