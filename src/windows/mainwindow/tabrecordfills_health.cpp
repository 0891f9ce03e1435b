// Edit on the Health pages: a treatment, a feeding and a weighing.
#include "windows/mainwindow/tabrecordfills.h"

#include "data/diet.h"
#include "data/publicvar.h"
#include "data/treatments.h"
#include "data/weighings.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddvaccination.h"
#include "windows/weights/frmaddweight.h"

namespace tabrecordfills {

frmAddVaccination* editTreatment(frmTree& window, const QString& id)
{
    publicVar.editmode = true;
    const std::optional<treatments::StoredTreatment> stored =
        publicVar.db ? treatments::readTreatment(*publicVar.db, id) : std::nullopt;
    auto* edit = qobject_cast<frmAddVaccination*>(recordfill::reachForEdit(window, frmAddVaccination::windowName, id));
    if (!edit) return nullptr;
    mysystem::centreMe(edit, false);
    // A row gone meanwhile shows as an empty one.
    edit->showForEdit(stored.value_or(treatments::StoredTreatment{}));
    return edit;
}

void editTreatmentRecord(frmTree& window)
{
    const QString id = window.healthSection().currentVaccinationId;
    if (id.isEmpty()) return;
    editTreatment(window, id);
}

frmAddDiet* editFeeding(frmTree& window, const QString& id, int option)
{
    publicVar.editmode = true;
    // An open window is used as it stands, brought to the front where it is.
    const bool wasOpen = window.editWindows().find<frmAddDiet>() != nullptr;
    auto* edit = qobject_cast<frmAddDiet*>(recordfill::reachForEdit(window, frmAddDiet::windowName, id));
    if (!edit) return nullptr;
    if (wasOpen) {
        edit->show();
        edit->raise();
        edit->activateWindow();
    }
    const std::optional<diet::StoredFeeding> stored = publicVar.db ? diet::readFeeding(*publicVar.db, id) : std::nullopt;
    // A row gone meanwhile shows as an empty one.
    edit->showForEdit(stored.value_or(diet::StoredFeeding{}), option);
    return edit;
}

void editWeightRecord(frmTree& window)
{
    const QString id = window.healthSection().currentWeightId;
    if (id.isEmpty()) return;
    const std::optional<weighings::Weighing> stored =
        publicVar.db ? weighings::read(*publicVar.db, id) : std::nullopt;
    frmAddWeight* weight = recordfill::reachForEdit<frmAddWeight>(window, id);
    if (!weight) return;
    mysystem::centreMe(weight);
    weight->showForEdit(stored);
}

} // namespace tabrecordfills
