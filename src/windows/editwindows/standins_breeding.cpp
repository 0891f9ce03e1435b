// The stand-in tables of the Breeding section: bulk matings and heat cycles.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/animaldates.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>

namespace editwindows {

namespace {

using K = ControlKind;

// A number of days in the settings, whole days; 0 for no number.
qint64 settingDays(QString User::*setting)
{
    if (!publicVar.U) return 0;
    const double days = std::trunc(textnumbers::plainReading((*publicVar.U).*setting));
    return std::isfinite(days) && std::fabs(days) < 1e6 ? static_cast<qint64>(days) : 0;
}

QString fatherWord()
{
    return publicVar.U ? publicVar.U->father : QStringLiteral("Father");
}

QString motherWord()
{
    return publicVar.U ? publicVar.U->mother : QStringLiteral("Mother");
}

// The parent choosers offer males and females of the user's own stock first.
void limitParents(EditWindow& window)
{
    const std::pair<const char*, const char*> parents[] = {{"picFather", "male"}, {"picMother", "female"}};
    for (const auto& [name, sex] : parents) {
        if (nameChooser* chooser = window.chooser(QString::fromLatin1(name))) {
            chooser->findSex = QString::fromLatin1(sex);
            chooser->listMine = true;
        }
    }
}

void writeParentWords(EditWindow& window)
{
    window.label(QStringLiteral("lblMaleTitle"))->setText(fatherWord());
    if (QLabel* female = window.label(QStringLiteral("lblFemaleTitle"))) female->setText(motherWord());
}

// ---- frmAddBulkMating ----

constexpr ControlRow bulkControls[] = {
    {"lblMaleTitle", K::Label, "Father"},
    {"picFather", K::NameChooser},
    {"txtMated", K::TextField, "Date Mated"},
    {"lstFemales", K::List, "Females"},
    {"cmdSave", K::Button, "Save"},
};

void prepareBulkMating(EditWindow& window)
{
    writeParentWords(window);
    window.caption(QStringLiteral("lstFemales"))->setText(motherWord());
    window.field(QStringLiteral("txtMated"))->setText(standins::today());
    limitParents(window);
}

// Keeps no option of its own: it refills the list with the one shown as it closes.
const StandInTable bulkMating{
    .name = "frmAddBulkMating",
    .defaultTitle = "Add Bulk Matings",
    .controls = bulkControls,
    .optionCombo = "cboBreedOptions",
    .list = TabList::Matings,
    .rereadOptionOnClose = true,
    .prepare = prepareBulkMating,
};

// ---- frmAddHeat ----

constexpr ControlRow heatControls[] = {
    {"lblInfo", K::Label},
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtHeatDate", K::TextFieldSet, "Proestrus\nEstrus\nDiestrus\nAnestrus", "", 4},
    {"lblNextHeat", K::Label},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

constexpr int heatStages = 4; // proestrus, estrus, diestrus, anestrus

// The stage the user dated fixes the others by the settings' stage lengths:
// later stages forward, earlier ones back. Then the next heat follows the
// anestrus date.
void deriveStages(EditWindow& window, int dated)
{
    const QString name = QStringLiteral("txtHeatDate");
    const mysystem::Date start = mysystem::CDate(window.field(name, dated)->text());
    if (!start) return;
    const qint64 proestrus = settingDays(&User::proestrus);
    const qint64 estrus = settingDays(&User::estrus);
    const qint64 diestrus = settingDays(&User::diestrus);
    const std::array<qint64, heatStages> fromProestrus{0, proestrus, proestrus + estrus,
                                                       proestrus + estrus + diestrus};
    const QDateTime first = start->addDays(-fromProestrus[static_cast<size_t>(dated)]);
    for (int stage = 0; stage < heatStages; ++stage) {
        if (stage == dated) continue;
        window.field(name, stage)->setText(mysystem::cShortDate(first.addDays(fromProestrus[static_cast<size_t>(stage)])));
    }
    window.label(QStringLiteral("lblNextHeat"))
        ->setText(mysystem::nextHeatOf(window.chooser(QStringLiteral("picName"))->txtId->text(),
                                       window.field(name, heatStages - 1)->text()));
}

void prepareHeat(EditWindow& window)
{
    window.chooser(QStringLiteral("picName"))->findSex = QStringLiteral("female");
    window.label(QStringLiteral("lblInfo"))->setText(standins::enterYour("Heat Cycle"));
    // Only the user's own typing derives: a record filled in keeps its dates.
    for (int stage = 0; stage < heatStages; ++stage) {
        QLineEdit* date = window.field(QStringLiteral("txtHeatDate"), stage);
        date->setToolTip(standins::dateHint());
        QObject::connect(date, &QLineEdit::textEdited, &window, [&window, stage] { deriveStages(window, stage); });
    }
}

const StandInTable heat{
    .name = "frmAddHeat",
    .defaultTitle = "Add Heat Cycle",
    .controls = heatControls,
    .optionCombo = "cboHeatOptions",
    .list = TabList::Heat,
    .addTitle = "Add Heat Cycle",
    .editTitle = "Edit Heat Cycle",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareHeat,
};

const std::array<const StandInTable*, 2> tables{&bulkMating, &heat};

} // namespace

std::span<const StandInTable* const> breedingStandIns()
{
    return tables;
}

} // namespace editwindows
