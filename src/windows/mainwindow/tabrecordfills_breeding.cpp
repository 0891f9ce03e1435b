// Edit on the Breeding pages: a mating or clutch, and a heat cycle.
#include "windows/mainwindow/tabrecordfills.h"

#include "base/mysystem_dates.h"
#include "data/animaldates.h"
#include "data/breedingrecords.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "windows/breeding/breedingwindow.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordfill.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>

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

// The species decides between the mating and the clutch window; the row
// is read before either is reached, and a row that is gone shows as an
// empty one.
void editMatingRecord(frmTree& window)
{
    const QString id = window.breedingSection().currentMatingId;
    if (id.isEmpty()) return;
    const breeding::BreedingSpec& spec = laysEggs() ? breeding::clutchSpec() : breeding::matingSpec();
    const std::optional<breedingRecords::Form> row =
        publicVar.db ? breedingRecords::read(*publicVar.db, id) : std::nullopt;
    auto* edit = qobject_cast<breeding::BreedingWindow*>(recordfill::reachForEdit(window, spec.window.name, id));
    if (!edit) return;
    edit->showForEdit(row.value_or(breedingRecords::Form{}));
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
