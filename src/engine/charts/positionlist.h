#pragma once
// Position lists: the stored form of a certificate layout. One entry per
// label and canvas of a chart, in control order: its left, a comma, its top,
// a comma ("20,25,219,111,"). Lines have no entry. The functions work on any
// chart's items, whatever their number.

#include "engine/charts/chartitems.h"

#include <QString>
#include <QStringView>

#include <span>

namespace charts {

// The list of the items' places as they stand now (hidden items included).
QString getObjectPositions(std::span<const ChartItem> items);

// Applies a list to the items in control order and leaves in `list` what was
// not read. The list is trimmed first. Each item takes the next complete
// entry (two values, each ended by a comma); once the list holds no complete
// entry, the remaining items keep their places. Nothing but the place changes.
void AssignObjectPosition(std::span<ChartItem> items, QString& list);

// A stored value as a whole number of pixels: its leading number counts, a
// fraction is cut off toward zero ("12.9" 12, "-3.7" -3) and a text without
// a number reads 0. Whole numbers pass unchanged; only one beyond the 64-bit
// range is held at its end.
qint64 positionValue(QStringView text);

} // namespace charts
