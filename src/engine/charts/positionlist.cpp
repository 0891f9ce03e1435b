#include "engine/charts/positionlist.h"

#include <cmath>
#include <limits>

namespace charts {

QString getObjectPositions(std::span<const ChartItem> items)
{
    QString list;
    list.reserve(static_cast<qsizetype>(items.size()) * 10);
    for (const ChartItem& item : items) {
        if (!item.hasPosition()) continue;
        list += QString::number(item.rect.left()) + QLatin1Char(',') + QString::number(item.rect.top()) +
                QLatin1Char(',');
    }
    return list;
}

int positionValue(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace()) ++at;
    const qsizetype start = at;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) ++at;
    while (at < text.size() && text.at(at).isDigit()) ++at;
    if (at < text.size() && text.at(at) == QLatin1Char('.')) {
        ++at;
        while (at < text.size() && text.at(at).isDigit()) ++at;
    }
    bool ok = false;
    const double value = text.sliced(start, at - start).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    if (whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

void AssignObjectPosition(std::span<ChartItem> items, QString& list)
{
    list = list.trimmed();
    qsizetype read = 0;
    for (ChartItem& item : items) {
        if (!item.hasPosition()) continue;
        const qsizetype leftEnd = list.indexOf(QLatin1Char(','), read);
        if (leftEnd < 0) break;
        const qsizetype topEnd = list.indexOf(QLatin1Char(','), leftEnd + 1);
        if (topEnd < 0) break;
        const QStringView text(list);
        item.rect.moveTo(positionValue(text.sliced(read, leftEnd - read)),
                         positionValue(text.sliced(leftEnd + 1, topEnd - leftEnd - 1)));
        read = topEnd + 1;
    }
    list.remove(0, read);
}

} // namespace charts

