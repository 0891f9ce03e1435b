#include "doneflag.h"

namespace doneFlag {

bool isDone(const QString& stored)
{
    const QString word = stored.trimmed();
    return word.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
           || word.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
}

bool isDone(const QVariant& stored) { return !stored.isNull() && isDone(stored.toString()); }

QString sqlIsDone(const QString& column)
{
    return QStringLiteral("lower(trim(ifnull(%1,''))) IN ('yes','y')").arg(column);
}

QString sqlIsNotDone(const QString& column)
{
    return QStringLiteral("lower(trim(ifnull(%1,''))) NOT IN ('yes','y')").arg(column);
}

} // namespace doneFlag
