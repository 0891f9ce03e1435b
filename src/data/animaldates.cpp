#include "data/animaldates.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/animal.h"
#include "data/dataconnect.h"
#include "data/publicvar.h"
#include "data/user.h"

#include <cmath>

namespace mysystem {

QString getDateAdded(const Animal* animal)
{
    if (!animal) return QString();
    try {
        QString text = language::gl(QStringLiteral("Record")) + QStringLiteral(" #") + animal->id;
        if (animal->dateAdded && animal->dateAdded->isValid()) {
            text += QStringLiteral(" - ") + language::gl(QStringLiteral("Added ")) + QLatin1Char(' ')
                + cShortDate(animal->dateAdded);
        }
        return text;
    } catch (...) {
        return QString();
    }
}

namespace {

// The date plus a length in whole days (a text read as a number), as a short
// date; empty when the date is none.
QString addLength(const QString& date, const QString& lengthText)
{
    try {
        const double length = std::trunc(textnumbers::plainReading(lengthText));
        if (!std::isfinite(length) || std::fabs(length) > 1e12) return QString();
        const Date next = DateAdd(QStringLiteral("d"), qint64(length), date);
        if (!next) return QString();
        return cShortDate(next);
    } catch (...) {
        return QString();
    }
}

QString breedersAnestrus()
{
    return publicVar.U ? publicVar.U->anestrus : QString();
}

} // namespace

QString getNextHeat(const QString& date)
{
    const std::shared_ptr<Animal> animal = publicVar.A;
    if (!animal) return QString();
    QString lengthText = animal->anestrus;
    if (lengthText.isEmpty()) {
        if (!publicVar.U) return QString();
        lengthText = publicVar.U->anestrus;
    }
    return addLength(date, lengthText);
}

QString getNextHeatOf(const QString& femaleId, const QString& date)
{
    QString lengthText;
    if (!femaleId.isEmpty()) {
        const auto row = dataConnect::GetRecordset(QStringLiteral("SELECT cycle FROM tree WHERE id = ?"), {femaleId});
        lengthText = dataConnect::GetFieldString(row.get(), QStringLiteral("cycle")).section(QLatin1Char('.'), 3, 3);
    }
    if (lengthText.isEmpty()) lengthText = breedersAnestrus();
    return addLength(date, lengthText);
}

} // namespace mysystem
