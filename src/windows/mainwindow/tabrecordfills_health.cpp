// Edit on the Health pages: a treatment, a feeding and a weighing.
#include "windows/mainwindow/tabrecordfills.h"

#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/lookups.h"
#include "data/mysystem_weights.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/windowplacement.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordfill.h"
#include "data/diet.h"
#include "data/treatments.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddvaccination.h"

namespace tabrecordfills {

namespace {

using recordfill::StoredRow;
using recordfill::WindowFill;

bool inPoundsAndOunces()
{
    return publicVar.U && publicVar.U->weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
}

} // namespace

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
    const StoredRow row("weights", id);
    editwindows::EditWindow* edit = recordfill::reachForEdit(window, "frmAddWeight", id);
    if (!edit) return;
    mysystem::centreMe(edit);
    const WindowFill fill(*edit);
    fill.field("txtWeightID", row.raw("id"));
    const QString animal = row.raw("nameId");
    fill.chooserIdFirst("picName", animal, dataConnect::getName(animal, QStringLiteral("TitleName")));
    fill.field("txtWeightDate", mysystem::convSqlToShortDate(row.raw("weightDate")));
    fill.field("txtWeightTime", row.text("WeightTime"));
    const QString weight = row.raw("weight");
    fill.field("txtWeight", weight);
    fill.check("chkPregnant", mysystem::CBool(row.text("pregnant")));
    // Stored once in the stored form: undone once.
    fill.area("txtNotes", row.text("notes"));
    if (!inPoundsAndOunces()) return;
    fill.field("txtPounds", QString::number(mysystem::ConvertLbs(weight)));
    fill.field("txtOunces", QString::number(mysystem::ConvertOZs(weight)));
}

} // namespace tabrecordfills
