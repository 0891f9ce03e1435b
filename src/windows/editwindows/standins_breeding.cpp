// The stand-in tables of the Breeding section: matings, clutches, bulk
// matings and heat cycles.
#include "windows/editwindows/standins_sections.h"

#include "windows/editwindows/editwindow.h"

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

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
};

// ---- frmAddBulkMating ----

constexpr ControlRow bulkControls[] = {
    {"lblMaleTitle", K::Label, "Father"},
    {"picFather", K::NameChooser},
    {"txtMated", K::TextField, "Date Mated"},
    {"lstFemales", K::List, "Females"},
    {"cmdSave", K::Button, "Save"},
};

// Keeps no option of its own: it refills the list with the one shown as it closes.
const StandInTable bulkMating{
    .name = "frmAddBulkMating",
    .defaultTitle = "Add Bulk Matings",
    .controls = bulkControls,
    .optionCombo = "cboBreedOptions",
    .list = TabList::Matings,
    .rereadOptionOnClose = true,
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
};

const std::array<const StandInTable*, 4> tables{&breed, &clutch, &bulkMating, &heat};

} // namespace

std::span<const StandInTable* const> breedingStandIns()
{
    return tables;
}

} // namespace editwindows
