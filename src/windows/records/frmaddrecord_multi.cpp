// The record window's multi-edit face: the inputs that belong to one animal
// go, the NOT boxes come, and Save (also each group command) applies the
// window to every animal selected in the search list, at once.

#include "windows/records/frmaddrecord.h"

#include "base/language.h"
#include "base/messages.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QLabel>

#include <utility>

namespace {

constexpr const char* groupHints[] = {
    "Cannot display in multi edit mode.",
    "Use buttons to add and remove groups",
    "for all selected animals in Search list.",
};
// Heat Cycle goes before Notes/Awards, so each index names its page.
constexpr int heatCyclePage = 4;
constexpr int notesPage = 3;

QString directions()
{
    return language::gl(QStringLiteral("Changes will update all animals you have selected in the Search list.")) +
           QLatin1Char('\n') +
           language::gl(QStringLiteral(
               "Boxes left blank will not delete existing information. Enter the letter 'x' to clear the box."));
}

} // namespace

frmAddRecord* frmAddRecord::openForMultiEdit()
{
    if (frmAddRecord* open = sharedIfOpen(); open && open->mode_ != records::RecordMode::MultiEdit) {
        if (!open->mayDropInput()) return nullptr;
        closeShared();
    }
    frmAddRecord* window = shared();
    window->mode_ = records::RecordMode::MultiEdit;
    window->fillfrmAdd();
    return window;
}

frmAddRecord::MultiEditSave& frmAddRecord::multiEditSave()
{
    static MultiEditSave save;
    return save;
}

frmAddRecord::MultiEditSave frmAddRecord::setMultiEditSave(MultiEditSave save)
{
    return std::exchange(multiEditSave(), std::move(save));
}

bool frmAddRecord::updateRecordMulti()
{
    const MultiEditSave& save = multiEditSave();
    return save ? save(*this) : false;
}

// The window stays open either way. A queued group is applied once: the
// queues start again empty after a save that worked, so a later save does not
// apply them a second time; after a failure they stay for the next try.
bool frmAddRecord::saveMultiEdit()
{
    // Without a multi-edit save nothing failed: the user learns what is missing.
    if (!multiEditSave()) {
        messages::msgBox(language::gl(
            QStringLiteral("Saving many records at once is not available in this version of the program.")));
        return false;
    }
    saved_ = true;
    if (!updateRecordMulti()) {
        messages::msgBox(language::gl(QStringLiteral("Failed to update multiple records")));
        return false;
    }
    addGroupsToMulti.clear();
    removeGroupsFromMulti.clear();
    messages::msgBox(language::gl(QStringLiteral("Updates saved")));
    return true;
}

// The face lasts as long as the window; a second fill changes nothing more.
void frmAddRecord::prepareMultiEdit()
{
    if (multiEditPrepared_) return;
    multiEditPrepared_ = true;
    for (Label* label : {lblDirections, lblStatusDirections}) {
        label->setText(directions());
        textFit::fitText(label, textFit::smallestTextSize);
    }
    hideSingleAnimalInputs();
    removeSingleAnimalPages();
    for (QCheckBox* box : {chkNotBreeder, chkNotOwner, chkNotLeased, chkNotRetired, chkNotForSale}) box->show();
    lstGroups->clearRows();
    for (const char* hint : groupHints) lstGroups->addRow({language::gl(QString::fromLatin1(hint))});
}

void frmAddRecord::hideSingleAnimalInputs()
{
    const std::initializer_list<QWidget*> singleAnimalInputs = {
        lblName, txtName, lblCallName, txtCallName, lblMicrochip, txtMicrochip, lblSex, cboSex, lblTag, txtTag,
        btnInsertGeneratedNumber, btnInsertRecNum, cmdAddSimilar, chkPurchased,
    };
    for (QWidget* input : singleAnimalInputs) input->hide();
}

void frmAddRecord::removeSingleAnimalPages()
{
    TabAddRecord->removePage(heatCyclePage);
    TabAddRecord->removePage(notesPage);
}
