#include "data/animals/animaldates.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "data/animals/lookups.h"
#include "data/db/user.h"

#include <cmath>

namespace mysystem {

// These texts stand in labels: a failure gives an empty text and no message,
// but it is written to the error log. A date that cannot be read is no
// failure; it gives the empty text by the checks below.

QString getDateAdded(const Animal* animal)
{
    if (!animal) return QString();
    return guarded::valueOr("mysystem.getDateAdded", QString(), [animal] {
        QString text = language::gl(QStringLiteral("Record")) + QStringLiteral(" #") + animal->id;
        if (animal->dateAdded && animal->dateAdded->isValid()) {
            text += QStringLiteral(" - ") + language::gl(QStringLiteral("Added ")) + QLatin1Char(' ')
                + cShortDate(animal->dateAdded);
        }
        return text;
    });
}

namespace {

// The date plus the anestrus length in whole days, as a short date; the
// breeder's length stands in for an empty own one.
QString afterAnestrus(const User& settings, const QString& ownLength, const QString& date)
{
    return guarded::valueOr("mysystem.getNextHeat", QString(), [&settings, &ownLength, &date]() -> QString {
        const QString lengthText = ownLength.isEmpty() ? settings.anestrus : ownLength;
        const double length = std::trunc(textnumbers::plainReading(lengthText));
        if (!std::isfinite(length) || std::fabs(length) > 1e12) return QString();
        const Date next = DateAdd(QStringLiteral("d"), qint64(length), date);
        if (!next) return QString();
        return cShortDate(next);
    });
}

} // namespace

QString getNextHeat(const User& settings, const Animal* animal, const QString& date)
{
    if (!animal) return QString();
    return afterAnestrus(settings, animal->anestrus, date);
}

QString nextHeatOf(db::Connection& connection, const User& settings, const QString& femaleId, const QString& date)
{
    return nextHeatFromCycle(settings, femaleId.isEmpty() ? QString() : dataConnect::getCycle(connection, femaleId),
                             date);
}

QString nextHeatFromCycle(const User& settings, const QString& cycle, const QString& date)
{
    // A text of fewer than four parts has no anestrus of her own.
    return afterAnestrus(settings, cycle.split(QLatin1Char('.')).value(3), date);
}

} // namespace mysystem
