// The stand-in table of the Breeding section: bulk matings.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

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

const std::array<const StandInTable*, 1> tables{&bulkMating};

} // namespace

std::span<const StandInTable* const> breedingStandIns()
{
    return tables;
}

} // namespace editwindows
