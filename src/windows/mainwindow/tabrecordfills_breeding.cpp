// Edit on the Breeding pages: a mating or clutch, and a heat cycle.
#include "windows/mainwindow/tabrecordfills.h"

#include "data/records/breedingrecords.h"
#include "data/records/heatcycles.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "windows/breeding/breedingwindow.h"
#include "windows/heat/frmaddheat.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"

#include <optional>

namespace tabrecordfills {

namespace {

bool laysEggs(const Herd* herd)
{
    return herd && herd->user().egglayer.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The species decides between the mating and the clutch window; the row
// is read before either is reached, and a row that is gone shows as an
// empty one.
void editMatingRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Matings);
    if (id.isEmpty()) return;
    const breeding::BreedingSpec& spec = laysEggs(host.openHerd().get()) ? breeding::clutchSpec() : breeding::matingSpec();
    const std::optional<breedingRecords::Form> row =
        host.openHerd() ? breedingRecords::read(host.openHerd()->connection(), id) : std::nullopt;
    auto* edit = qobject_cast<breeding::BreedingWindow*>(recordfill::reachForEdit(host, spec.window.name, id));
    if (!edit) return;
    edit->showForEdit(row.value_or(breedingRecords::Form{}));
}

void editHeatRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Heat);
    if (id.isEmpty()) return;
    const std::optional<heatCycles::Cycle> stored = host.openHerd() ? heatCycles::read(host.openHerd()->connection(), id) : std::nullopt;
    // The heat window stays where it is: an edit neither moves nor raises it.
    if (frmAddHeat* heat = recordfill::reachForEdit<frmAddHeat>(host, id)) heat->showForEdit(stored);
}

} // namespace tabrecordfills
