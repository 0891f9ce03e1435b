#include "data/lineage/herdcaches.h"

#include "data/db/database.h"
#include "base/programsettings.h"

void HerdAnimals::load()
{
    loader_.LoadAnimalsFromDb(connection_.isOpen() ? connection_.path() : QString(), programSettings::databaseKey(),
                              dictionary_);
}

HerdCaches::HerdCaches(db::Connection& connection) : connection_(connection), pedigree_(connection) {}

HerdCaches::~HerdCaches() = default;

HerdCaches& HerdCaches::of(db::Connection& connection)
{
    std::shared_ptr<HerdCaches>& held = connection.herdCaches_;
    if (!held) held = std::make_shared<HerdCaches>(connection);
    return *held;
}

HerdAnimals& HerdCaches::animals()
{
    if (!animals_) animals_ = std::make_unique<HerdAnimals>(connection_);
    return *animals_;
}

std::shared_ptr<const PedigreeGraph> currentPedigree(db::Connection* connection)
{
    static const auto none = std::make_shared<const PedigreeGraph>();
    if (!connection || !connection->isOpen()) return none;
    return HerdCaches::of(*connection).pedigree().current();
}
