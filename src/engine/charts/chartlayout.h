#pragma once
// Operations that move many items of a chart at once, for laying out a
// pedigree certificate: the columns of a chosen number of generations,
// nudging and compressing the whole layout, scaling it to a new size and
// bringing items parked off the page back within reach. They work on the
// chart model in control order; only a place, and where told a caption,
// colour or visibility, changes. Places are 64-bit and nothing bounds them.

#include "engine/charts/chartmodel.h"

#include <QSize>

#include <vector>

namespace charts {

// Where columns that are not shown go: beyond the area that counts as the
// page, so they count as hidden.
constexpr qint64 offScreen = 4000;
// The right edge of the page's area: an item left of 0 or right of it is
// hidden, and parking puts hidden items at exactly this left.
constexpr qint64 parkingLeft = 800;

// One bracket's, one heading's, or a run of boxes' left (first to last,
// ascending; nothing when last < first). An index without an item is skipped.
void moveBracket(ChartModel& chart, int bracket, qint64 left);
void moveHeading(ChartModel& chart, int heading, qint64 left);
void moveLabel(ChartModel& chart, int firstBox, int lastBox, qint64 left);

// Lays the columns out for 0 to 5 generations of ancestors: each shown
// generation's boxes with its heading and the brackets that lead into it;
// the rest at offScreen. The bold title and the name go to (285, 50) and
// (285, 70) whatever the number, also one outside 0 to 5, which moves
// nothing else.
void moveLabelsAndBrackets(ChartModel& chart, int generations);

// Every label and canvas (never a line) `step` pixels towards the middle line
// of a container of that height (vertical) or width (horizontal): a top
// below the middle moves up, one on or above it down; a negative step moves
// away from the line.
void compressVertical(ChartModel& chart, qint64 step, int containerHeight);
void compressHorizontal(ChartModel& chart, qint64 step, int containerWidth);
// Every label and canvas `step` pixels right (moveLeft) or down (moveDown).
void moveLeft(ChartModel& chart, qint64 step);
void moveDown(ChartModel& chart, qint64 step);

// Every item's place at one paint of the chart, and the container's size then.
struct LayoutSnapshot {
    QSize size;
    std::vector<ItemPlace> places;
};
LayoutSnapshot snapshotOf(const ChartModel& chart, const QSize& containerSize);
// Scales every recorded item from its recorded place to the container's
// current size: across by (current / recorded width) x `acrossFactor`, down
// by current / recorded height, each product cut toward zero. Nothing
// before the first snapshot (a recorded size of 0).
void resizePedigree(ChartModel& chart, const LayoutSnapshot& snapshot, const QSize& containerSize,
                    double acrossFactor);

// Whether an item is off the page of a container of that height: a label left
// of 0, right of parkingLeft, above 0 or below the height; a canvas left of 0
// or right of parkingLeft. Lines never count.
bool isParkedAway(const ChartItem& item, int containerHeight);
// Brings every hidden label and canvas back at left parkingLeft: a label is
// shown at top 10 x its index (0 for an item outside the numbered families)
// and, when it is a box or heading, or another label without a text, takes a
// caption that names it ("Animal 5" red, "Title 2" green, "Custom Detail 1"
// blue, "Other 0" grey). A canvas keeps its top, visibility and look.
void showHiddenControls(ChartModel& chart, int containerHeight);

} // namespace charts
