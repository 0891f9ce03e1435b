#pragma once
// The heat cycles the Heat Cycle page lists: the recorded cycles with their
// females' names and own stage lengths, newest proestrus first.

#include "data/lists/breedinglists.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

namespace db {
class Connection;
}

namespace lists::heats {

enum class Filter { LastTwelveMonths, All, Animal };

struct Request {
    Filter filter = Filter::All;
    QString animalId; // the female whose cycles Animal lists
    QDateTime now;    // the moment the last twelve months end at
};

constexpr int stageCount = 4;

// One recorded cycle.
struct HeatCycle {
    QString id;
    std::array<QString, stageCount> dates; // proestrus to anestrus, as the user wrote them
    breeding::StoredName female;
    QString cycle; // her own stage lengths, as stored ("9.9.60.150")

    friend bool operator==(const HeatCycle&, const HeatCycle&) = default;
};

// The cycles of a request that have a proestrus date, newest first as the
// stored dates order. A stored proestrus date the program cannot read leaves
// its cycle out under the last twelve months, with a line in the error log.
// Animal without an animal id lists none.
// A refused query is logged; the cycles read until then are listed.
std::vector<HeatCycle> cycles(db::Connection& connection, const Request& request);

} // namespace lists::heats
