#include "base/laterroads.h"

#include <QObject>

#include <utility>

void LaterRoads::add(QObject* context, std::function<void()> road)
{
    roads_.push_back({context, context != nullptr, std::move(road)});
}

void LaterRoads::runOrAdd(bool underWay, QObject* context, std::function<void()> road)
{
    if (underWay) add(context, std::move(road));
    else road();
}

void LaterRoads::runAll()
{
    std::vector<Road> due = std::exchange(roads_, {});
    for (Road& next : due) {
        if (next.hadContext && !next.context) continue;
        next.road();
    }
}
