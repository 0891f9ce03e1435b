/*
 * Holds a chart's items in one vector in control order, with a hash from family and index to
 * position for lookups, and a second vector, subscripted by box number, for the animal in each
 * box. The constructor fills all three from the design, and the other methods change only what the
 * entries contain. An item's colour is derived from its role, its text or its box's title, and the
 * dark and print flags, and is stored until setColour or recolour works it out again.
 */
#include "engine/charts/chartmodel.h"

#include "base/namecolours.h"

#include <algorithm>

namespace charts {
namespace {

quint64 key(Family family, int index)
{
    // The family fills the upper 32 bits and the index the lower. Without the quint32 cast a
    // negative index would be sign-extended and overwrite the family.
    return (quint64(family) << 32) | quint32(index);
}

// Boxes of the sixth column (31 to 62) are drawn a point smaller.
const QString& emptyText()
{
    // Callers get a reference, so the empty string must outlive the call.
    static const QString empty;
    return empty;
}

} // namespace

QColor plainTextColour(bool darkDesktop, bool printMode)
{
    return darkDesktop && !printMode ? QColor(255, 255, 255) : QColor(0, 0, 1);
}

ChartModel::ChartModel(std::span<const ItemSpec> design)
{
    items_.reserve(design.size());
    for (const ItemSpec& spec : design) {
        // Taken before push_back, the size is the position the new item is about to get. If a
        // family and index occur twice, both items stay in the vector but lookups find the later
        // one.
        positions_.insert(key(spec.family, spec.index), static_cast<int>(items_.size()));
        items_.push_back(fromDesign(spec));
        if (spec.family == Family::Box) {
            // Boxes may come in any order and with gaps: the vector grows to the highest index,
            // and numbers without an item hold an empty animal. boxCount() is thus the highest box
            // index plus one. A box's index is used as a subscript and must not be negative.
            if (spec.index >= static_cast<int>(boxes_.size())) boxes_.resize(std::size_t(spec.index) + 1);
            boxes_[std::size_t(spec.index)].position = static_cast<int>(items_.size()) - 1;
        }
    }
}

int ChartModel::positionOf(Family family, int index) const
{
    return positions_.value(key(family, index), -1);
}

ChartItem* ChartModel::item(Family family, int index)
{
    const int position = positionOf(family, index);
    // The pointer stays good while the model is neither replaced nor destroyed, since only the
    // constructor adds to items_.
    return position < 0 ? nullptr : &items_[std::size_t(position)];
}

const ChartItem* ChartModel::item(Family family, int index) const
{
    const int position = positionOf(family, index);
    return position < 0 ? nullptr : &items_[std::size_t(position)];
}

int ChartModel::generations() const
{
    // The last box lies in the furthest generation, so its number settles the answer.
    return boxCount() > 0 ? generationOf(boxCount() - 1) : 0;
}

const QString& ChartModel::boxId(int box) const
{
    return box >= 0 && box < boxCount() ? boxes_[std::size_t(box)].id : emptyText();
}

const QString& ChartModel::boxTitle(int box) const
{
    return box >= 0 && box < boxCount() ? boxes_[std::size_t(box)].title : emptyText();
}

void ChartModel::setBoxAnimal(int box, const QString& id, const QString& title)
{
    if (box < 0 || box >= boxCount()) return;
    // The item's text and colour are not touched. A box with the Name role takes its colour from
    // this title, so set the animal before calling setColour or recolour.
    boxes_[std::size_t(box)].id = id;
    boxes_[std::size_t(box)].title = title;
}

int ChartModel::itemAt(const QPoint& point) const
{
    // paintChart draws in control order, so the last match is the one seen on top.
    for (int position = static_cast<int>(items_.size()) - 1; position >= 0; --position) {
        const ChartItem& item = items_[std::size_t(position)];
        if (item.visible && item.kind != ItemKind::Line && item.place.contains(point)) return position;
    }
    return -1;
}

int ChartModel::boxAt(const QPoint& point) const
{
    const int position = itemAt(point);
    if (position < 0) return -1;
    const ChartItem& item = items_[std::size_t(position)];
    // Only the topmost item is considered: a heading or an empty box lying over a filled one gives
    // -1.
    if (item.family != Family::Box || boxId(item.index).isEmpty()) return -1;
    return item.index;
}

void ChartModel::clearTree()
{
    for (ChartItem& item : items_) {
        switch (item.family) {
        case Family::Box:
            item.text.clear();
            item.bold = false;
            break;
        case Family::Bracket:
        case Family::Heading: item.visible = false; break;
        default: break;
        }
    }
    for (BoxAnimal& box : boxes_) {
        box.id.clear();
        box.title.clear();
    }
}

void ChartModel::hidedetails()
{
    for (ChartItem& item : items_)
        if (isCertificateLabel(item.family)) item.visible = false;
}

void ChartModel::setFontSize(int size)
{
    // The size is worked out from the argument, not the current size, so repeated calls do not
    // shrink the text. The floor of 1 matters because itemFont ignores a size of 0 and would fall
    // back to the standard font's own.
    for (ChartItem& item : items_)
        if (item.usesStandardFont()) item.fontSize = std::max(1, size - item.design->font.smallerBy);
}

QColor ChartModel::colourFor(const ChartItem& item, const QColor& fixed) const
{
    switch (item.colourRole) {
    case ColourRole::Plain: return plainTextColour(dark_, print_);
    case ColourRole::Fixed: return fixed;
    case ColourRole::Connector: return dark_ ? QColor(255, 255, 255) : QColor(15, 15, 15);
    case ColourRole::Name:
        // A box is coloured by its animal's title, whatever text it displays; other items by their
        // text.
        return displayGraphics::getNameColor(item.family == Family::Box ? boxTitle(item.index) : item.text, false,
                                             dark_);
    case ColourRole::Design: break;
    }
    const QColor design = item.design ? QColor::fromRgb(item.design->colour) : QColor(Qt::black);
    // Black text would vanish on the dark screen chart.
    if (dark_ && !print_ && design == QColor(Qt::black)) return plainTextColour(dark_, print_);
    return design;
}

void ChartModel::setColour(ChartItem& item, ColourRole role, const QColor& fixed)
{
    // colourFor reads the role from the item, so it has to be stored first.
    item.colourRole = role;
    item.colour = colourFor(item, fixed);
}

void ChartModel::recolour(bool darkDesktop, bool printMode)
{
    // Both flags must be set before the loop, as colourFor reads them. Passing each item its
    // present colour leaves Fixed items unchanged; the other roles ignore it.
    dark_ = darkDesktop;
    print_ = printMode;
    for (ChartItem& item : items_) item.colour = colourFor(item, item.colour);
}

} // namespace charts
