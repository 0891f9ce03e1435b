// Edit on the Breeding pages: a mating or clutch, and a heat cycle.
#include "windows/mainwindow/tabrecordfills.h"

#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/animaldates.h"
#include "data/breedingrecords.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordfill.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace tabrecordfills {

namespace {

using recordfill::StoredRow;
using recordfill::WindowFill;

bool laysEggs()
{
    return publicVar.U && publicVar.U->egglayer.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString titleName(const QString& id)
{
    return dataConnect::getName(id, QStringLiteral("titleName"));
}

void fillParents(const WindowFill& fill, const StoredRow& row)
{
    const QString father = row.raw("fatherId");
    fill.chooser("picFather", titleName(father), father);
    const QString mother = row.raw("motherId");
    fill.chooser("picMother", titleName(mother), mother);
}

// Born or hatched: an empty one empties what an earlier record left there.
QString bornDate(const StoredRow& row)
{
    return breedingRecords::shownDate(row.text("born"));
}

void fillMating(frmTree& window, const QString& id, const StoredRow& row)
{
    editwindows::EditWindow* edit = recordfill::reachForEdit(window, "frmAddBreed", id);
    if (!edit) return;
    const WindowFill fill(*edit);
    edit->retainCboIndex = window.optionIndex(QStringLiteral("cboBreedOptions"));
    fill.field("txtID", row.raw("id"));
    fill.comboText("cboBreed", row.text("breed"));
    fillParents(fill, row);
    fill.field("txtMated", breedingRecords::shownDate(row.raw("mated")));
    fill.area("txtNotes", row.text("notes"));
    fill.check("chkMatingUnsuccessful", mysystem::CBool(row.text("unsuccessful")));
    fill.field("TxtBorn", bornDate(row));
    fill.field("txtBoarNum", row.raw("numBoars"));
    fill.field("txtSowNum", row.raw("numSows"));
    fill.field("txtStillBorn", row.text("stillBorn"));
    fill.field("txtUndefined", row.text("undefined"));
}

void fillClutch(frmTree& window, const QString& id, const StoredRow& row)
{
    editwindows::EditWindow* edit = recordfill::reachForEdit(window, "frmAddClutch", id);
    if (!edit) return;
    const WindowFill fill(*edit);
    fill.field("txtID", row.raw("id"));
    fill.comboText("cboBreed", row.text("breed"));
    fillParents(fill, row);
    fill.field("txtLayed", breedingRecords::shownDate(row.raw("mated")));
    fill.area("txtNotes", row.text("notes"));
    fill.field("TxtHatched", bornDate(row));
    fill.field("txtEggNum", row.text("numEggs"));
    fill.field("txtMales", row.raw("numBoars"));
    fill.field("txtFemales", row.raw("numSows"));
    fill.field("txtInfertile", row.text("numInfertile"));
    fill.field("txtDead", row.text("stillBorn"));
    fill.field("txtUndefined", row.text("undefined"));
}

// The stage dates as stored: the heat window derives the other stages from a
// date the user picks, never from these writes, so a stored cycle shows (and
// an unchanged Update keeps) its own dates whatever the stage lengths are today.
void fillStages(const WindowFill& fill, const StoredRow& row)
{
    const char* const stages[] = {"proestrusDate", "estrusDate", "diestrusDate", "anestrusDate"};
    for (int index = 0; index < 4; ++index) {
        QLineEdit* stage = fill.window().field(QStringLiteral("txtHeatDate"), index);
        if (!stage) continue;
        const QSignalBlocker quiet(stage);
        stage->setText(mysystem::convSqlToShortDate(row.text(stages[index])));
    }
}

} // namespace

void editMatingRecord(frmTree& window)
{
    const QString id = window.breedingSection().currentMatingId;
    if (id.isEmpty()) return;
    const StoredRow row("breeding", id);
    if (laysEggs())
        fillClutch(window, id, row);
    else
        fillMating(window, id, row);
}

void editHeatRecord(frmTree& window)
{
    const QString id = window.breedingSection().currentHeatId;
    if (id.isEmpty()) return;
    const StoredRow row("heat", id);
    // The heat window stays where it is: an edit neither moves nor raises it.
    editwindows::EditWindow* edit = recordfill::reachForEdit(window, "frmAddHeat", id);
    if (!edit) return;
    const WindowFill fill(*edit);
    fill.field("txtID", id);
    const QString female = row.raw("nameId");
    fill.chooserIdFirst("picName", female, titleName(female));
    fillStages(fill, row);
    const QLineEdit* anestrus = edit->field(QStringLiteral("txtHeatDate"), 3);
    // Her own interval between heats, not the current animal's.
    fill.label("lblNextHeat", mysystem::nextHeatOf(female, anestrus ? anestrus->text() : QString()));
}

} // namespace tabrecordfills
