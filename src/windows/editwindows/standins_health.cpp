// The stand-in tables of the Health section: treatments, diet, weights and
// the health notes.
#include "windows/editwindows/standins_sections.h"

#include "windows/editwindows/editwindow.h"

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

// ---- frmAddVaccination ----

constexpr ControlRow vaccinationControls[] = {
    {"lblInfo", K::Label},
    {"lblFilter", K::Label, "Animals"},
    {"optCStock", K::Check, "My Stock"},
    {"imgHeart", K::Label},
    {"cboGroup", K::Combo, "Group"},
    {"cboCage", K::Combo, "Cage"},
    {"SearchList", K::List},
    {"btnSelectAll", K::Button, "Select All"},
    {"btnClearAll", K::Button, "Clear"},
    {"txtID", K::TextField, "", "", 1, false},
    {"txtVacsDate", K::TextField, "Date"},
    {"cboVaccination", K::Combo, "Treatment"},
    {"cboCategory", K::Combo, "Category"},
    {"chkDone", K::Check, "Done"},
    {"txtNotes", K::TextArea, "Notes"},
    {"fmeSchedule", K::Group, "Repeat"},
    {"txtVacsEvery", K::TextField, "Every", "fmeSchedule"},
    {"txtVacsUntil", K::TextField, "Until", "fmeSchedule"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable vaccination{
    .name = "frmAddVaccination",
    .defaultTitle = "Add Treatment",
    .controls = vaccinationControls,
    .optionCombo = "cboVaccinationOptions",
    .list = TabList::Treatments,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddDiet ----

constexpr ControlRow dietControls[] = {
    {"txtID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"cboDay", K::Combo, "Day"},
    {"cboHour", K::Combo, "Hour"},
    {"cboMinutes", K::Combo, "Minutes"},
    {"cboFeed", K::Combo, "Feed"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable diet{
    .name = "frmAddDiet",
    .defaultTitle = "Add Schedule",
    .controls = dietControls,
    .optionCombo = "cboDietOptions",
    .list = TabList::Diet,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
};

// ---- frmAddWeight ----

constexpr ControlRow weightControls[] = {
    {"lblInfo", K::Label},
    {"txtWeightID", K::TextField, "", "", 1, false},
    {"picName", K::NameChooser, "Name"},
    {"txtWeightDate", K::TextField, "Date"},
    {"txtWeightTime", K::TextField, "Time"},
    {"txtWeight", K::TextField, "Weight"},
    {"txtPounds", K::TextField, "Pounds"},
    {"txtOunces", K::TextField, "Ounces"},
    {"lblMeasure", K::Label},
    {"chkPregnant", K::Check, "Pregnant"},
    {"txtNotes", K::TextArea, "Notes"},
    {"cmdSave", K::Button, "Save"},
    {"cmdDelete", K::Button, "Delete"},
};

const StandInTable weight{
    .name = "frmAddWeight",
    .defaultTitle = "Add Weight",
    .controls = weightControls,
    .optionCombo = "cboWeightOptions",
    .list = TabList::Weights,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .rereadOptionOnClose = true,
};

// ---- frmAddHealth ----

constexpr ControlRow healthControls[] = {
    {"picName", K::NameChooser, "Name"},
    {"txtHealth", K::TextArea, "Health Notes"},
    {"cmdSave", K::Button, "Save"},
};

// The notes belong to the animal's own record: closing reloads the page.
const StandInTable health{
    .name = "frmAddHealth",
    .defaultTitle = "Add Health Notes",
    .controls = healthControls,
    .list = TabList::Individual,
    .clearsRowId = false,
};

const std::array<const StandInTable*, 4> tables{&vaccination, &diet, &weight, &health};

} // namespace

std::span<const StandInTable* const> healthStandIns()
{
    return tables;
}

} // namespace editwindows
