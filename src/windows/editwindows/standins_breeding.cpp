// The stand-in tables of the Breeding section: matings, clutches and bulk
// matings.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

// ---- frmAddBreed ----

constexpr ControlRow breedControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"cboBreed", K::Combo, "Breed"},
    {"lblMaleTitle", K::Label, "Father"},
    {"picFather", K::NameChooser},
    {"lblFemaleTitle", K::Label, "Mother"},
    {"picMother", K::NameChooser},
    {"txtMated", K::TextField, "Date Mated"},
    {"lblEstimates", K::Label},
    {"chkMatingUnsuccessful", K::Check, "Not pregnant"},
    {"fmeLitterDetails", K::Group, "Births"},
    {"TxtBorn", K::TextField, "Date Born", "fmeLitterDetails"},
    {"txtBoarNum", K::TextField, "Males", "fmeLitterDetails"},
    {"txtSowNum", K::TextField, "Females", "fmeLitterDetails"},
    {"txtStillBorn", K::TextField, "Stillborn", "fmeLitterDetails"},
    {"txtUndefined", K::TextField, "Undefined", "fmeLitterDetails"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

// "Due" and the mating date plus the gestation days; empty for no date.
void showDueDate(EditWindow& window)
{
    QLabel* estimates = window.label(QStringLiteral("lblEstimates"));
    const mysystem::Date mated = mysystem::CDate(window.field(QStringLiteral("txtMated"))->text());
    if (!mated) {
        estimates->clear();
        return;
    }
    estimates->setText(language::gl(QStringLiteral("Due")) + QLatin1Char(' ')
                       + mysystem::cShortDate(mated->addDays(settingDays(&User::gestation))));
}

void prepareBreed(EditWindow& window)
{
    QLineEdit* mated = window.field(QStringLiteral("txtMated"));
    QCheckBox* unsuccessful = window.check(QStringLiteral("chkMatingUnsuccessful"));
    QGroupBox* litter = window.group(QStringLiteral("fmeLitterDetails"));
    // Both react to the program's writes too: a fill relies on them.
    QObject::connect(mated, &QLineEdit::textChanged, &window, [&window] { showDueDate(window); });
    QObject::connect(unsuccessful, &QCheckBox::toggled, litter, [litter](bool ticked) { litter->setVisible(!ticked); });
    litter->setVisible(!unsuccessful->isChecked());
    writeParentWords(window);
    mated->setText(standins::today());
    limitParents(window);
    window.combo(QStringLiteral("cboBreed"))->setFocus();
}

const StandInTable breed{
    .name = "frmAddBreed",
    .defaultTitle = "Add Mating",
    .controls = breedControls,
    .optionCombo = "cboBreedOptions",
    .list = TabList::Matings,
    .addTitle = "Add Mating",
    .editTitle = "Edit Mating",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareBreed,
};

// ---- frmAddClutch ----

constexpr ControlRow clutchControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"cboBreed", K::Combo, "Breed"},
    {"lblMaleTitle", K::Label, "Father"},
    {"picFather", K::NameChooser},
    {"lblFemaleTitle", K::Label, "Mother"},
    {"picMother", K::NameChooser},
    {"txtLayed", K::TextField, "Date Laid"},
    {"txtEggNum", K::TextField, "Number of Eggs"},
    {"txtInfertile", K::TextField, "Infertile"},
    {"TxtHatched", K::TextField, "Date Hatched"},
    {"txtMales", K::TextField, "Males"},
    {"txtFemales", K::TextField, "Females"},
    {"txtDead", K::TextField, "Dead"},
    {"txtUndefined", K::TextField, "Undefined"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

void prepareClutch(EditWindow& window)
{
    writeParentWords(window);
    for (const char* date : {"txtLayed", "TxtHatched"})
        window.field(QString::fromLatin1(date))->setToolTip(standins::dateHint());
    limitParents(window);
    window.combo(QStringLiteral("cboBreed"))->setFocus();
}

const StandInTable clutch{
    .name = "frmAddClutch",
    .defaultTitle = "Add Clutch",
    .controls = clutchControls,
    .optionCombo = "cboBreedOptions",
    .list = TabList::Matings,
    .addTitle = "Add Clutch",
    .editTitle = "Edit Clutch",
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareClutch,
};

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

const std::array<const StandInTable*, 3> tables{&breed, &clutch, &bulkMating};

} // namespace

std::span<const StandInTable* const> breedingStandIns()
{
    return tables;
}

} // namespace editwindows
