#include "engine/certificate/certificatelayout.h"

#include "engine/charts/chartmodel.h"

namespace certificate {

const LayoutObject* SurfaceSnapshot::find(charts::Family family, int index) const
{
    for (const LayoutObject& object : objects)
        if (object.family == family && object.index == index) return &object;
    return nullptr;
}

SurfaceSnapshot snapshotOf(const charts::ChartModel& surface, const QSize& surfaceSize)
{
    SurfaceSnapshot snapshot;
    snapshot.width = surfaceSize.width();
    snapshot.height = surfaceSize.height();
    for (const charts::ChartItem& item : surface.items()) {
        if (!item.hasPosition()) continue;
        LayoutObject object;
        object.family = item.family;
        object.index = item.index;
        object.kind = item.kind;
        object.place = item.place;
        object.visible = item.visible;
        object.text = item.text;
        object.colour = item.colour;
        if (item.family == charts::Family::Box) object.animalId = surface.boxId(item.index);
        snapshot.objects.push_back(object);
    }
    return snapshot;
}

int getGenerationColumn(qint64 position)
{
    if (position == 0) return 0;
    if (position >= 1 && position <= 2) return 1;
    if (position >= 3 && position <= 6) return 2;
    if (position >= 7 && position <= 14) return 3;
    if (position >= 15 && position <= 30) return 4;
    return 5;
}

namespace {

QString positionsOf(const SurfaceSnapshot& surface, charts::ItemKind kind)
{
    QString text;
    for (const LayoutObject& object : surface.objects)
        if (object.kind == kind)
            text += QString::number(object.place.left) + QLatin1Char(',') + QString::number(object.place.top) +
                    QLatin1Char(',');
    return text;
}

} // namespace

QString getLabelPositions(const SurfaceSnapshot& surface)
{
    return positionsOf(surface, charts::ItemKind::Label);
}

QString getCanvasPositions(const SurfaceSnapshot& surface)
{
    return positionsOf(surface, charts::ItemKind::Canvas);
}

} // namespace certificate
