// Edit on the Health pages: a treatment and a weighing.
#include "windows/mainwindow/tabrecordfills.h"

#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/lookups.h"
#include "data/mysystem_weights.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "data/words.h"
#include "widgets/windowplacement.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordfill.h"

#include <QListWidget>

namespace tabrecordfills {

namespace {

using recordfill::StoredRow;
using recordfill::WindowFill;

// The treatment window saves these texts escaped once more than it reads them.
QString twiceUnescaped(const StoredRow& row, const char* column)
{
    return validate::rpa(row.text(column));
}

bool inPoundsAndOunces()
{
    return publicVar.U && publicVar.U->weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
}

} // namespace

void editTreatmentRecord(frmTree& window)
{
    const QString id = window.healthSection().currentVaccinationId;
    if (id.isEmpty()) return;
    const StoredRow row("vaccinations", id);
    editwindows::EditWindow* edit = recordfill::reachForEdit(window, "frmAddVaccination", id);
    if (!edit) return;
    mysystem::centreMe(edit);
    const WindowFill fill(*edit);
    // An edit keeps the treatment's animal: it is named in the title alone,
    // which stays in these words whatever the language.
    const QString name = dataConnect::getName(row.raw("nameId"), QStringLiteral("bracketTitleName"));
    edit->setWindowTitle(QStringLiteral("Edit treatment for ") + name);
    if (QListWidget* animals = edit->list(QStringLiteral("SearchList"))) animals->setEnabled(false);
    for (const char* filter : {"optCStock", "imgHeart"})
        if (QWidget* control = edit->control(QString::fromLatin1(filter))) control->hide();
    fill.field("txtID", row.raw("id"));
    fill.field("txtVacsDate", mysystem::convSqlToShortDate(row.text("dueDate")));
    fill.comboText("cboVaccination", twiceUnescaped(row, "vaccination"));
    fill.comboText("cboCategory", twiceUnescaped(row, "category"));
    fill.check("chkDone", lists::GetCheckValue(row.text("done")));
    fill.area("txtNotes", twiceUnescaped(row, "notes"));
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
