/*
 * Moves, scales and recovers the items of a chart by rewriting their places in the model; nothing
 * is drawn here. The column functions look an item up by family and index, while nudging,
 * compressing, scaling and recovery walk the items in control order. A snapshot is a bare list of
 * places in that same order, so it fits only a model with the same items in the same sequence.
 * Subtracted steps and scaled values stop at the ends of the 64-bit range.
 */
#include "engine/charts/chartlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace charts {
namespace {

// value - step, held at the ends of the 64-bit range rather than wrapping.
qint64 subtractPixels(qint64 value, qint64 step)
{
    // The builtin returns true when the exact result does not fit. A difference can pass the top
    // only with a negative step and the bottom only with a positive one, so the step's sign alone
    // tells which end was crossed.
    qint64 difference = 0;
    if (!__builtin_sub_overflow(value, step, &difference)) return difference;
    return step < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// One step towards the middle line: from below it up, from on or above it down.
qint64 towards(qint64 value, qint64 middle, qint64 step)
{
    // The step is not shortened near the line: with the middle at 300 and a step of 10, a value of
    // 304 becomes 294, and the next call takes it back to 304.
    return value > middle ? subtractPixels(value, step) : addPixels(value, step);
}

// A recorded value scaled and cut toward zero, within the 64-bit range.
qint64 scaled(qint64 value, double factor)
{
    const double product = std::trunc(double(value) * factor);
    // The two tests differ on purpose. The largest qint64 is 2^63 - 1, which a double cannot hold,
    // so 2^63 itself must already be caught here; -2^63 is a valid qint64 and may go on to the
    // cast. Casting a double outside the range would be undefined behaviour.
    if (!std::isfinite(product) || product >= 0x1p63) return std::numeric_limits<qint64>::max();
    if (product < -0x1p63) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(product);
}

void setLeft(ChartModel& chart, Family family, int index, qint64 left)
{
    if (ChartItem* item = chart.item(family, index)) item->place.left = left;
}

// The left of each generation's brackets (those leading into it) and boxes
// with its heading, for a number of generations shown; offScreen for a
// generation that is not.
struct ColumnLefts {
    qint64 brackets;
    qint64 boxes;
};
constexpr ColumnLefts hiddenColumn{offScreen, offScreen};
constexpr int mostGenerations = 5;
// The row is the number of generations shown, the column the generation less one.
// columnLefts[3][1] is {500, 530}: with three generations shown, the second has its brackets at
// 500 and its boxes at 530. Row 0 hides all five.
constexpr ColumnLefts columnLefts[mostGenerations + 1][mostGenerations] = {
    {hiddenColumn, hiddenColumn, hiddenColumn, hiddenColumn, hiddenColumn},
    {{250, 280}, hiddenColumn, hiddenColumn, hiddenColumn, hiddenColumn},
    {{500, 530}, {750, 780}, hiddenColumn, hiddenColumn, hiddenColumn},
    {{250, 280}, {500, 530}, {750, 780}, hiddenColumn, hiddenColumn},
    {{200, 230}, {400, 430}, {600, 630}, {800, 830}, hiddenColumn},
    {{180, 210}, {360, 390}, {540, 570}, {700, 730}, {850, 880}},
};
// With few generations the subject moves in beside its parents.
constexpr qint64 nearSubjectLeft = 61;
constexpr int subjectMovesUpTo = 2;

} // namespace

void moveBracket(ChartModel& chart, int bracket, qint64 left) { setLeft(chart, Family::Bracket, bracket, left); }

void moveHeading(ChartModel& chart, int heading, qint64 left) { setLeft(chart, Family::Heading, heading, left); }

void moveLabel(ChartModel& chart, int firstBox, int lastBox, qint64 left)
{
    for (int box = firstBox; box <= lastBox; ++box) setLeft(chart, Family::Box, box, left);
}

void moveLabelsAndBrackets(ChartModel& chart, int generations)
{
    if (ChartItem* title = chart.item(Family::BoldTitle)) {
        title->place.left = 285;
        title->place.top = 50;
    }
    if (ChartItem* name = chart.item(Family::Name)) {
        name->place.left = 285;
        name->place.top = 70;
    }
    // Besides leaving the columns alone, this keeps the row subscript into columnLefts within the
    // table.
    if (generations < 0 || generations > mostGenerations) return;
    if (generations <= subjectMovesUpTo) moveLabel(chart, 0, 0, nearSubjectLeft);
    for (int generation = 1; generation <= mostGenerations; ++generation) {
        const ColumnLefts& lefts = columnLefts[generations][generation - 1];
        // Boxes are numbered generation by generation from the subject at 0, each generation twice
        // as long as the one before. Generation g therefore starts at 2^g - 1 and ends at twice
        // that number: 1 to 2, 3 to 6, and so on up to 31 to 62.
        const int firstBox = (1 << generation) - 1;
        moveLabel(chart, firstBox, 2 * firstBox, lefts.boxes);
        moveHeading(chart, generation - 1, lefts.boxes);
        // The brackets of the previous generation's boxes lead into this one.
        const int firstBracket = (1 << (generation - 1)) - 1;
        // For generation 3 firstBracket is 3, so brackets 3 to 6 move: one for each box of
        // generation 2, standing in front of boxes 7 to 14.
        for (int bracket = firstBracket; bracket <= 2 * firstBracket; ++bracket)
            moveBracket(chart, bracket, lefts.brackets);
    }
}

void compressVertical(ChartModel& chart, qint64 step, int containerHeight)
{
    const qint64 middle = containerHeight / 2;
    for (ChartItem& item : chart.items())
        if (item.hasPosition()) item.place.top = towards(item.place.top, middle, step);
}

void compressHorizontal(ChartModel& chart, qint64 step, int containerWidth)
{
    const qint64 middle = containerWidth / 2;
    for (ChartItem& item : chart.items())
        if (item.hasPosition()) item.place.left = towards(item.place.left, middle, step);
}

void moveLeft(ChartModel& chart, qint64 step)
{
    for (ChartItem& item : chart.items())
        if (item.hasPosition()) item.place.left = addPixels(item.place.left, step);
}

void moveDown(ChartModel& chart, qint64 step)
{
    for (ChartItem& item : chart.items())
        if (item.hasPosition()) item.place.top = addPixels(item.place.top, step);
}

LayoutSnapshot snapshotOf(const ChartModel& chart, const QSize& containerSize)
{
    LayoutSnapshot snapshot{containerSize, {}};
    snapshot.places.reserve(chart.items().size());
    // Lines are recorded too, although nudging and compressing pass them over. Leaving any item
    // out would shift the later places onto the wrong items when they are read back by position.
    for (const ChartItem& item : chart.items()) snapshot.places.push_back(item.place);
    return snapshot;
}

void resizePedigree(ChartModel& chart, const LayoutSnapshot& snapshot, const QSize& containerSize,
                    double acrossFactor)
{
    if (snapshot.size.width() == 0 || snapshot.size.height() == 0) return;
    // The cast makes this a floating-point division. A recorded width of 800 and a current one of
    // 1000 give 1.25 with an acrossFactor of 1, so a left of 285 becomes 356.25 and is cut to 356.
    const double across = double(containerSize.width()) / snapshot.size.width() * acrossFactor;
    const double down = double(containerSize.height()) / snapshot.size.height();
    const auto items = chart.items();
    // Items past the end of the snapshot keep their places, and a snapshot without places changes
    // nothing.
    const std::size_t count = std::min(items.size(), snapshot.places.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Scaling starts from the recorded place, not the live one, so repeated resizes do not add
        // up their rounding. Moves made since the snapshot was taken are overwritten.
        const ItemPlace& recorded = snapshot.places[i];
        items[i].place = {scaled(recorded.left, across), scaled(recorded.top, down), scaled(recorded.width, across),
                          scaled(recorded.height, down)};
    }
}

bool isParkedAway(const ChartItem& item, int containerHeight)
{
    // A left of exactly parkingLeft still counts as on the page, so an item brought back there is
    // no longer off across. Only the place is tested: a label that is invisible but within the
    // page is not parked.
    const bool offAcross = item.place.left > parkingLeft || item.place.left < 0;
    switch (item.kind) {
    case ItemKind::Label: return offAcross || item.place.top < 0 || item.place.top > containerHeight;
    case ItemKind::Canvas: return offAcross;
    case ItemKind::Line: break;
    }
    return false;
}

void showHiddenControls(ChartModel& chart, int containerHeight)
{
    for (ChartItem& item : chart.items()) {
        if (!isParkedAway(item, containerHeight)) continue;
        item.place.left = parkingLeft;
        if (item.kind != ItemKind::Label) continue;
        const int index = item.index == singleIndex ? 0 : item.index;
        item.visible = true;
        // Labels are stacked 10 pixels apart by index, so box 5 lands at top 50. Items of
        // different families with the same index share one spot. The cast widens before
        // multiplying, so a large index cannot overflow an int.
        item.place.top = 10 * qint64(index);
        // The captions name the item for the one who lays the page out: they
        // are not translated.
        const QString number = QString::number(index);
        switch (item.family) {
        case Family::Box:
            item.text = QStringLiteral("Animal ") + number;
            // The Fixed role makes the colour last: ChartModel::recolour hands such an item its
            // own colour back, where another role would have it worked out afresh.
            chart.setColour(item, ColourRole::Fixed, QColor(255, 0, 0));
            break;
        case Family::Heading:
            item.text = QStringLiteral("Title ") + number;
            chart.setColour(item, ColourRole::Fixed, QColor(0, 255, 0));
            break;
        case Family::CustomDetails:
            // A label that already has a text keeps both text and colour; the break leaves the
            // switch, after the label has been shown and moved.
            if (!item.text.isEmpty()) break;
            item.text = QStringLiteral("Custom Detail ") + number;
            chart.setColour(item, ColourRole::Fixed, QColor(0, 0, 255));
            break;
        default:
            if (!item.text.isEmpty()) break;
            item.text = QStringLiteral("Other ") + number;
            chart.setColour(item, ColourRole::Fixed, QColor(100, 100, 100));
            break;
        }
    }
}

} // namespace charts
