/*
 * Turns the constant design tables into live items and does the arithmetic on their places. Stored
 * layouts can put items close to the limits of an int or beyond, so sums are held at the ends of
 * the 64-bit range and conversions to the toolkit's integers are clamped.
 */
#include "engine/charts/chartitems.h"

#include <algorithm>
#include <limits>

namespace charts {

std::vector<std::pair<Family, int>> expandOrder(std::span<const OrderSpan> order)
{
    std::vector<std::pair<Family, int>> members;
    for (const OrderSpan& run : order) {
        const int step = run.last < run.first ? -1 : 1;
        // The end is tested after the member is added, so both ends are included: a run from 2 to
        // 0 gives 2, 1, 0, and one from singleIndex to singleIndex gives a single member.
        for (int index = run.first;; index += step) {
            members.emplace_back(run.family, index);
            if (index == run.last) break;
        }
    }
    return members;
}

const char* familyName(Family family)
{
    switch (family) {
    case Family::Box: return "lblCavy";
    case Family::Bracket: return "bracket";
    case Family::Heading: return "lblAnimal";
    case Family::CustomDetails: return "lblCustomDetails";
    case Family::PlainText: return "lblPlainText";
    case Family::Association: return "lblAssociation";
    case Family::Signed: return "lblSigned";
    case Family::Details: return "lblDetails";
    case Family::Name: return "lblName";
    case Family::BoldTitle: return "lblBoldTitle";
    case Family::Picture: return "cvsPicture";
    case Family::Logo: return "cvsLogo";
    case Family::Line: return "LineTree";
    }
    return "";
}

bool isCertificateLabel(Family family)
{
    switch (family) {
    case Family::CustomDetails:
    case Family::PlainText:
    case Family::Association:
    case Family::Signed:
    case Family::Details:
    case Family::Name:
    case Family::BoldTitle: return true;
    default: return false;
    }
}

qint64 addPixels(qint64 value, qint64 step)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(value, step, &sum)) return sum;
    // A sum can overflow only in the direction of the step, so its sign tells which end to hold:
    // the largest value plus 5 stays the largest value.
    return step > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

bool ItemPlace::contains(const QPoint& point) const
{
    // The right and bottom edges are outside: left 10 and width 5 cover x from 10 to 14. Items
    // that share an edge never both contain a point, and a width or height of zero contains none.
    return point.x() >= left && point.x() < addPixels(left, width) && point.y() >= top &&
           point.y() < addPixels(top, height);
}

QRectF ItemPlace::toRectF() const
{
    return {double(left), double(top), double(width), double(height)};
}

QRect ItemPlace::toRect() const
{
    const auto held = [](qint64 value) {
        // Half the int range, so that left plus width still fits an int when QRect works out its
        // right edge. A left of -2147482645 becomes -1073741824.
        return int(std::clamp<qint64>(value, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
    };
    return {held(left), held(top), held(width), held(height)};
}

ChartItem fromDesign(const ItemSpec& spec)
{
    ChartItem item;
    // The item keeps a pointer to the entry, so the entry must outlive it; a temporary ItemSpec
    // would leave it dangling.
    item.design = &spec;
    item.family = spec.family;
    item.index = spec.index;
    item.kind = spec.kind;
    item.place = {spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height};
    item.text = QString::fromUtf8(spec.text);
    item.tooltip = QString::fromUtf8(spec.tooltip);
    item.colour = QColor::fromRgb(spec.colour);
    item.colourRole = ColourRole::Design;
    item.fontSize = spec.font.size;
    item.bold = spec.font.bold;
    item.visible = spec.visible;
    return item;
}

} // namespace charts
