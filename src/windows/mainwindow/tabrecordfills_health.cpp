// Edit on the Health pages: a treatment and a weighing.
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

void editTreatmentRecord(frmTree& window)
{
    const QString id = window.healthSection().currentVaccinationId;
    if (id.isEmpty()) return;
    frmAddVaccination::openForEdit(id);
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
