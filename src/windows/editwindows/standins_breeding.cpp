// The stand-in tables of the Breeding section: matings, clutches and heat
// cycles.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/animaldates.h"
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
    // Until settings are read every length counts as 0 days, so dates derived from it stay on
    // their starting day.
    if (!publicVar.U) return 0;
    // Truncation goes toward zero: a setting read as 63.9 gives 63.
    const double days = std::trunc(textnumbers::plainReading((*publicVar.U).*setting));
    // The range is tested before the cast because converting NaN, an infinity or a value too large
    // for qint64 is undefined. 999999 passes; 1000000 gives 0.
    return std::isfinite(days) && std::fabs(days) < 1e6 ? static_cast<qint64>(days) : 0;
}

// The settings' own word is used as it stands, with English "Father" only while no user is loaded;
// motherWord works the same way.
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
        // A window without a chooser of that name is skipped, so the helper also suits a window
        // with just one parent.
        if (nameChooser* chooser = window.chooser(QString::fromLatin1(name))) {
            chooser->findSex = QString::fromLatin1(sex);
            chooser->listMine = true;
        }
    }
}

// Replaces the fixed "Father" and "Mother" captions from the control table with the words from the
// settings, so it has to run after the controls are made.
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
    // This runs on each change of the mating date, so a date that is emptied or half typed clears
    // the label instead of leaving an estimate for the earlier date.
    if (!mated) {
        estimates->clear();
        return;
    }
    // Mated on 1 March with a gestation of 63, the label shows 3 May. Without a usable gestation
    // setting, settingDays gives 0 and the mating date itself is shown as due.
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
    // With the litter box as context object, the connection ends when the box is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(unsuccessful, &QCheckBox::toggled, litter, [litter](bool ticked) { litter->setVisible(!ticked); });
    // toggled fires only when the tick changes, so the starting visibility has to be set by hand.
    litter->setVisible(!unsuccessful->isChecked());
    writeParentWords(window);
    // This must come after the textChanged connection above: writing today's date is what fills
    // the due date for the first time.
    mated->setText(standins::today());
    limitParents(window);
    window.combo(QStringLiteral("cboBreed"))->setFocus();
}

// Shares its option combo and its list with the clutch window below, so closing either one refills
// the matings list.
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
    // The hint is composed now, so its example date is the day the window was prepared.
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

// Must equal the member count of the txtHeatDate row above and the number of offsets in
// deriveStages, since it bounds the index into both.
constexpr int heatStages = 4; // proestrus, estrus, diestrus, anestrus

// The stage the user dated fixes the others by the settings' stage lengths:
// later stages forward, earlier ones back. Then the next heat follows the
// anestrus date.
void deriveStages(EditWindow& window, int dated)
{
    const QString name = QStringLiteral("txtHeatDate");
    const mysystem::Date start = mysystem::CDate(window.field(name, dated)->text());
    // An unreadable date, as in the middle of typing, leaves the other stages and the next heat as
    // they were.
    if (!start) return;
    const qint64 proestrus = settingDays(&User::proestrus);
    const qint64 estrus = settingDays(&User::estrus);
    const qint64 diestrus = settingDays(&User::diestrus);
    // Days from the start of proestrus to the start of each stage. Lengths of 9, 9 and 60 give 0,
    // 9, 18 and 78; the length of anestrus isn't needed.
    const std::array<qint64, heatStages> fromProestrus{0, proestrus, proestrus + estrus,
                                                       proestrus + estrus + diestrus};
    // Goes back to the proestrus date first, so one forward pass serves whichever stage was dated.
    // With those lengths, estrus dated 10 March gives proestrus 1 March, diestrus 19 March and
    // anestrus 18 May.
    const QDateTime first = start->addDays(-fromProestrus[static_cast<size_t>(dated)]);
    for (int stage = 0; stage < heatStages; ++stage) {
        // The field being typed in is left alone; rewriting it would change the text under the
        // user's cursor.
        if (stage == dated) continue;
        // setText emits textChanged but not textEdited, so these writes don't call deriveStages
        // again for the other stages.
        window.field(name, stage)->setText(mysystem::cShortDate(first.addDays(fromProestrus[static_cast<size_t>(stage)])));
    }
    // Reads the anestrus field back after the loop, so it holds either the derived date or the one
    // just typed.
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
        // The stage is captured by value, since the loop variable is gone by the time the user
        // types. The window is the context object, so the handler can't outlive the reference it
        // holds.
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

// Holds addresses only, so the three tables must stay at namespace scope. A new table needs both
// an entry and a larger size.
const std::array<const StandInTable*, 3> tables{&breed, &clutch, &heat};

} // namespace

std::span<const StandInTable* const> breedingStandIns()
{
    // The span points into the static array and copies nothing, so callers may keep it.
    return tables;
}

} // namespace editwindows
