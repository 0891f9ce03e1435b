// The stand-in tables of the Health section: treatments, diet and the health
// notes.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "data/animalrelations.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <vector>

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

// Every animal, by title name, to tick the ones treated.
void fillAnimalList(QListWidget* list)
{
    const QHash<QString, QString> names = animalrelations::titleNames();
    std::vector<std::pair<QString, QString>> animals(names.keyValueBegin(), names.keyValueEnd());
    std::sort(animals.begin(), animals.end(), [](const auto& a, const auto& b) {
        return a.second.compare(b.second, Qt::CaseInsensitive) < 0;
    });
    list->clear();
    for (const auto& [id, name] : animals) {
        auto* row = new QListWidgetItem(name, list);
        row->setData(Qt::UserRole, id);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
}

// Editing one stored treatment: the controls for choosing animals and a
// repeat schedule have no part in it.
constexpr const char* choosingControls[] = {"lblFilter", "optCStock", "imgHeart", "cboGroup", "cboCage",
                                            "SearchList", "btnSelectAll", "btnClearAll", "fmeSchedule"};

void prepareVaccination(EditWindow& window)
{
    fillAnimalList(window.list(QStringLiteral("SearchList")));
    window.field(QStringLiteral("txtVacsDate"))->setToolTip(standins::dateHint());
    const bool editing = window.mode() == Mode::Edit;
    for (const char* name : choosingControls) window.showControl(QString::fromLatin1(name), !editing);
    window.label(QStringLiteral("lblInfo"))
        ->setText(editing ? language::gl(QStringLiteral("Edit the date and treatment.")) + QLatin1Char('\n')
                                + language::gl(QStringLiteral("Click 'Done' if the treatment has been administered."))
                          : QString());
}

const StandInTable vaccination{
    .name = "frmAddVaccination",
    .defaultTitle = "Add Treatment",
    .controls = vaccinationControls,
    .optionCombo = "cboVaccinationOptions",
    .list = TabList::Treatments,
    .saveButton = "cmdSave",
    .deleteButton = "cmdDelete",
    .prepare = prepareVaccination,
};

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

const std::array<const StandInTable*, 3> tables{&vaccination, &diet, &health};

} // namespace

std::span<const StandInTable* const> healthStandIns()
{
    return tables;
}

} // namespace editwindows
