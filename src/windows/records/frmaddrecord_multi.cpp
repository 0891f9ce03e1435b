// The record window's multi-edit face: the inputs that belong to one animal
// go, the NOT boxes come, and Save (also each group command) applies the
// window to every animal selected in the search list, at once.

#include "windows/records/frmaddrecord.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/records/animalsave.h"
#include "data/settings/customfields.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/textfit.h"
#include "widgets/userquestions.h"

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

multiEdit::GroupAction groupActionOf(const QString& action)
{
    if (action == QLatin1String("join")) return multiEdit::GroupAction::Join;
    if (action == QLatin1String("leave")) return multiEdit::GroupAction::Leave;
    if (action == QLatin1String("new")) return multiEdit::GroupAction::New;
    return multiEdit::GroupAction::None;
}

QString directions()
{
    return language::gl(QStringLiteral("Changes will update all animals you have selected in the Search list.")) +
           QLatin1Char('\n') +
           language::gl(QStringLiteral(
               "Boxes left blank will not delete existing information. Enter the letter 'x' to clear the box."));
}

} // namespace

frmAddRecord* frmAddRecord::openForMultiEdit(std::shared_ptr<Herd> herd, SelectedIds selected)
{
    // Nothing but typing to be saved: refused before the window opens.
    if (refusesNewRecords(herd)) return nullptr;
    if (frmAddRecord* open = sharedIfOpen(); open && open->mode_ != records::RecordMode::MultiEdit) {
        if (!open->mayDropInput() || !closeShared()) return nullptr;
    }
    frmAddRecord* window = shared(std::move(herd));
    if (!window) return nullptr;
    window->mode_ = records::RecordMode::MultiEdit;
    window->selectedIds_ = std::move(selected);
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
    if (const MultiEditSave& save = multiEditSave()) return save(*this);
    // The entries and the selection as they stand at this moment.
    const QStringList ids = selectedIds_ ? selectedIds_() : QStringList();
    return multiEdit::saveSelected(herd_->connection(), settings(),
                                   {herd_->pictures(), herd_->folders().documents}, multiEditEntries(), ids);
}

multiEdit::Entries frmAddRecord::multiEditEntries() const
{
    const AnimalForm form = currentForm();
    multiEdit::Entries entries{
        .prefix = form.prefix,
        .suffix = form.suffix,
        .colour = form.colour,
        .breed = form.breed,
        .dob = form.dob,
        .cage = form.cage,
        .fatherId = form.fatherId,
        .fatherName = form.fatherName,
        .motherId = form.motherId,
        .motherName = form.motherName,
        .breederId = form.breederId,
        .ownerId = form.ownerId,
        .breeder = {form.breeder, chkNotBreeder->isChecked()},
        .owner = {form.owner, chkNotOwner->isChecked()},
        .leased = {form.leased, chkNotLeased->isChecked()},
        .retired = {form.retired, chkNotRetired->isChecked()},
        .forSale = {form.forSale, chkNotForSale->isChecked()},
        .deceased = form.deceased,
        .dateDeceased = form.dateDeceased,
        .deceasedReason = form.deceasedReason,
        .sold = form.sold,
        .dateSold = form.dateSold,
        .soldPrice = form.soldPrice,
        .customFields = form.customFields,
        .groupAction = groupActionOf(groupAction),
        .joinList = addGroupsToMulti,
        .leaveList = removeGroupsFromMulti,
    };
    // A field without a name is hidden: whatever its box holds reaches no animal.
    const QStringList names = herd_ ? lists::storedCustomFieldNames(herd_->connection()) : QStringList();
    for (std::size_t n = 0; n < entries.customFields.size(); ++n)
        if (names.value(static_cast<qsizetype>(n)).isEmpty()) entries.customFields[n].clear();
    return entries;
}

// The window stays open either way. A queued group is applied once: the
// queues start again empty after a save that worked, so a later save does not
// apply them a second time; after a failure they stay for the next try.
bool frmAddRecord::saveMultiEdit()
{
    // Refused dates are said alone: "Failed ..." is for a save that failed.
    if (!multiEdit::datesAccepted(multiEditEntries())) return false;
    // A parent born after one of the animals is linked only when the user says so.
    if (herd_) {
        const QStringList ids = selectedIds_ ? selectedIds_() : QStringList();
        for (const userAnswers::YesNoQuestion& question : multiEdit::parentAgeQuestions(herd_->connection(), multiEditEntries(), ids))
            if (!userQuestions::confirm(question)) return false;
    }
    saved_ = true;
    if (!updateRecordMulti()) {
        messages::msgBox(language::gl(QStringLiteral("Failed to update multiple records")));
        return false;
    }
    addGroupsToMulti.clear();
    removeGroupsFromMulti.clear();
    // What the window shows is stored: closing it now loses nothing.
    rememberShownInput();
    messages::msgBox(language::gl(QStringLiteral("Updates saved")));
    return true;
}

// The face lasts as long as the window; a second fill changes nothing more.
void frmAddRecord::prepareMultiEdit()
{
    if (multiEditPrepared_) return;
    multiEditPrepared_ = true;
    // Not the current animal's name: Save changes every selected animal.
    setWindowTitle(language::gl(QStringLiteral("Edit")) + QStringLiteral(": ") +
                   language::gl(QStringLiteral("Selected Animals")));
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

// Neutered and the birth estimate are no part of the multi-edit save: shown,
// a tick there would be taken for stored on every selected animal.
void frmAddRecord::hideSingleAnimalInputs()
{
    const std::initializer_list<QWidget*> singleAnimalInputs = {
        lblName, txtName, lblCallName, txtCallName, lblMicrochip, txtMicrochip, lblSex, cboSex, lblTag, txtTag,
        btnInsertGeneratedNumber, btnInsertRecNum, cmdAddSimilar, chkPurchased,
        chkNeutered, chkEstimated, cmdEstimate, fmeEstimate,
    };
    for (QWidget* input : singleAnimalInputs) input->hide();
}

void frmAddRecord::removeSingleAnimalPages()
{
    TabAddRecord->removePage(heatCyclePage);
    TabAddRecord->removePage(notesPage);
}
