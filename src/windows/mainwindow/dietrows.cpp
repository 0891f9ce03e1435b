#include "windows/mainwindow/dietrows.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/diet.h"
#include "windows/mainwindow/healthrows.h"

namespace dietrows {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, Day, Time, Feed, AnimalColumns };
enum Cell { IdCell, DayCell, TimeCell, CageCell, NameCell, FeedCell, CellCount };

} // namespace

QString separatorText()
{
    return QString(164, QLatin1Char('.'));
}

QString weekdayNumber(const QDate& date)
{
    return QString::number(diet::weekdayNumber(date));
}

Query query(const Request& request)
{
    Query asked;
    asked.sql = QStringLiteral("SELECT d.id, d.day, d.time, d.feed, ") + healthrows::animalColumns()
                + QStringLiteral(" FROM diet d") + healthrows::animalJoin(QStringLiteral("d"));
    const bool animal = !request.animalId.isEmpty();
    switch (request.option) {
    case 0:
        if (!animal) break;
        asked.sql += QStringLiteral(" WHERE d.nameId = ? AND d.day = ?");
        asked.values << request.animalId << weekdayNumber(request.today);
        break;
    case 1:
        if (!animal) break;
        asked.sql += QStringLiteral(" WHERE d.nameId = ?");
        asked.values << request.animalId;
        break;
    case 2:
        asked.sql += QStringLiteral(" WHERE d.day = ?");
        asked.values << weekdayNumber(request.today);
        break;
    default:
        break;
    }
    asked.sql += QStringLiteral(" ORDER BY d.day, d.time DESC, d.id");
    return asked;
}

std::vector<QStringList> rows(db::Connection& connection, const Request& request)
{
    std::vector<QStringList> listed;
    const Query asked = query(request);
    db::Statement statement = connection.prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) return listed;
    const QStringList blank(CellCount);
    QString previousDay;
    while (statement.step() == db::Statement::Step::Row) {
        const QString day = mysystem::extendDay(validate::rpa(statement.text(Day)));
        listed.push_back(blank);
        if (day != previousDay && listed.size() > 1) {
            // The row just added stays blank between the two days.
            listed.push_back(QStringList(CellCount, separatorText()));
            listed.push_back(blank);
            listed.back()[DayCell] = day;
        } else if (listed.size() == 1) {
            listed.back()[DayCell] = day;
        }
        const healthrows::JoinedAnimal animal = healthrows::readAnimal(statement, AnimalColumns);
        QStringList& row = listed.back();
        row[IdCell] = statement.text(Id);
        if (request.dayOnEveryRow) row[DayCell] = day;
        row[TimeCell] = validate::rpa(statement.text(Time));
        row[CageCell] = healthrows::cage(animal);
        row[NameCell] = healthrows::bracketTitleName(animal);
        row[FeedCell] = validate::rpa(statement.text(Feed));
        previousDay = day;
    }
    return listed;
}

} // namespace dietrows
