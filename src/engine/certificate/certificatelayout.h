#pragma once
// The certificate's layout as the page renderer reads it: a copy of the
// layout surface (the five-generation chart in print mode) taken at the
// moment of drawing, so the renderer works on values and never on widgets.
// Objects keep the chart's control order, which stored layouts follow.

#include "engine/charts/chartitems.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

namespace charts {
class ChartModel;
}

namespace certificate {

// One object of the surface: a label (box, heading, certificate label), a
// canvas (bracket, picture and logo frame) or the line.
struct LayoutObject {
    charts::Family family = charts::Family::Box;
    int index = charts::singleIndex;
    charts::ItemKind kind = charts::ItemKind::Label;
    charts::ItemPlace place;  // in layout units, 64-bit
    bool visible = true;
    QString text;
    QColor colour;            // the text colour
    QString animalId;         // a box's animal (`tree` id); empty for none
};

struct SurfaceSnapshot {
    // The surface's size in layout units.
    qint64 width = 0;
    qint64 height = 0;
    // In control order.
    std::vector<LayoutObject> objects;

    // The member of a family, or null.
    const LayoutObject* find(charts::Family family, int index = charts::singleIndex) const;
};

// The surface's objects with lines left out (the 109 objects of the
// five-generation chart), each box with its animal, and its size.
SurfaceSnapshot snapshotOf(const charts::ChartModel& surface, const QSize& surfaceSize);

// The generation column of a box number: 0 for 0, 1 for 1-2, 2 for 3-6, 3
// for 7-14, 4 for 15-30, 5 for 31-62 and for every other number.
int getGenerationColumn(qint64 position);

// The position text ("left,top," per object) of the labels, and of the
// canvases, in control order; empty for none.
QString getLabelPositions(const SurfaceSnapshot& surface);
QString getCanvasPositions(const SurfaceSnapshot& surface);

} // namespace certificate
