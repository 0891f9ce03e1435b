// Edit on the Health pages: a treatment, a feeding and a weighing.
#include "windows/mainwindow/tabrecordfills.h"

#include "data/health/diet.h"
#include "widgets/publicvar.h"
#include "data/health/treatments.h"
#include "data/health/weighings.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddvaccination.h"
#include "windows/weights/frmaddweight.h"

namespace tabrecordfills {

frmAddVaccination* editTreatment(mainwindow::RecordBarHost& host, const QString& id)
{
    publicVar.editmode = true;
    const std::optional<treatments::StoredTreatment> stored =
        host.openHerd() ? treatments::readTreatment(host.openHerd()->connection(), id) : std::nullopt;
    auto* edit = qobject_cast<frmAddVaccination*>(recordfill::reachForEdit(host, frmAddVaccination::windowName, id));
    if (!edit) return nullptr;
    mysystem::centreMe(edit, false);
    // A row gone meanwhile shows as an empty one.
    edit->showForEdit(stored.value_or(treatments::StoredTreatment{}));
    return edit;
}

void editTreatmentRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Treatments);
    if (id.isEmpty()) return;
    editTreatment(host, id);
}

frmAddDiet* editFeeding(mainwindow::RecordBarHost& host, const QString& id, int option)
{
    publicVar.editmode = true;
    // An open window is used as it stands, brought to the front where it is.
    const bool wasOpen = host.recordWindows().find<frmAddDiet>() != nullptr;
    auto* edit = qobject_cast<frmAddDiet*>(recordfill::reachForEdit(host, frmAddDiet::windowName, id));
    if (!edit) return nullptr;
    if (wasOpen) {
        edit->show();
        edit->raise();
        edit->activateWindow();
    }
    const std::optional<diet::StoredFeeding> stored = host.openHerd() ? diet::readFeeding(host.openHerd()->connection(), id) : std::nullopt;
    // A row gone meanwhile shows as an empty one.
    edit->showForEdit(stored.value_or(diet::StoredFeeding{}), option);
    return edit;
}

void editWeightRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Weights);
    if (id.isEmpty()) return;
    const std::optional<weighings::Weighing> stored =
        host.openHerd() ? weighings::read(host.openHerd()->connection(), id) : std::nullopt;
    frmAddWeight* weight = recordfill::reachForEdit<frmAddWeight>(host, id);
    if (!weight) return;
    mysystem::centreMe(weight);
    weight->showForEdit(stored);
}

} // namespace tabrecordfills
