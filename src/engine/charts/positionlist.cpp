#include "engine/charts/positionlist.h"

#include <limits>

namespace charts {

QString getObjectPositions(std::span<const ChartItem> items)
{
    QString list;
    list.reserve(static_cast<qsizetype>(items.size()) * 10);
    for (const ChartItem& item : items) {
        if (!item.hasPosition()) continue;
        list += QString::number(item.place.left) + QLatin1Char(',') + QString::number(item.place.top) +
                QLatin1Char(',');
    }
    return list;
}

qint64 positionValue(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace()) ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+'))) {
        negative = text.at(at) == QLatin1Char('-');
        ++at;
    }
    // The whole part alone: cutting the fraction off toward zero keeps it.
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'); ++at) {
        const int digit = text.at(at).unicode() - '0';
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, negative ? -digit : digit, &value))
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    return value;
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
        item.place.left = positionValue(text.sliced(read, leftEnd - read));
        item.place.top = positionValue(text.sliced(leftEnd + 1, topEnd - leftEnd - 1));
        read = topEnd + 1;
    }
    list.remove(0, read);
}

} // namespace charts

