// The stand-in tables of the Health section: diet and the health notes.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"


#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

// ---- frmAddDiet ----

// Adding chooses the animals in the list; editing keeps the row's animal
// and shows nothing of it.
constexpr ControlRow dietControls[] = {
    {"SearchList", K::List},
    {"txtId", K::TextField, "", "", 1, false},
    {"cboDay", K::Combo, "Day"},
    {"cboHour", K::Combo, "Hour"},
    {"cboMinutes", K::Combo, "Minutes"},
    {"txtDiet", K::TextArea, "Feed"},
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

const std::array<const StandInTable*, 2> tables{&diet, &health};

} // namespace

std::span<const StandInTable* const> healthStandIns()
{
    return tables;
}

} // namespace editwindows
