// Loading a stored animal into the record window.

#include "windows/records/frmaddrecord.h"

#include "windows/records/formbinding.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/lockwait.h"
#include "data/animals/animal.h"
#include "data/records/animalsave.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordlist.h"
#include "widgets/textfit.h"
#include "widgets/windowplacement.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

// Fills the window from a stored animal, either before returning or through readFormAside, whose
// callback also ends in showLoaded. Multi-edit loads no animal and only prepares the window's
// face. False means the user stopped the wait for a held file, and the form is left as it was.
bool frmAddRecord::fillfrmAdd(const QString& id, FormRead read)
{
    if (!workingCopy_) mysystem::centreMe(this, false);
    if (mode_ == records::RecordMode::MultiEdit) {
        prepareMultiEdit();
        return true;
    }
    // An empty id means the current animal.
    const QString wanted = id.isEmpty() && publicVar.A ? publicVar.A->id : id;
    // An earlier aside read finishing late would otherwise put its animal over this one.
    dropFormRead();
    // A working copy reads at once because duplicateRecord uses the form as soon as this returns;
    // for an aside read, true only means it has begun.
    if (read == FormRead::AsideWhenLong && !workingCopy_ && animalRecord::holdsLongNote(herd_->connection(), wanted)) {
        readFormAside(wanted);
        return true;
    }
    const animalRecord::LoadedAnimal loaded = animalRecord::loadAnimalForm(herd_->connection(), settings(), wanted);
    // Another program held the file and the user stopped the wait: nothing
    // was read, and an empty form would pass for the animal.
    if (loaded.id.isEmpty() && db::lockWait::keptOut(herd_->connection().lastErrorCode())) {
        db::lockWait::tellStoppedOnce();
        return false;
    }
    showLoaded(loaded);
    return true;
}

// Leaves the window in Edit mode, so openForSimilar and duplicateRecord switch to Add afterwards.
void frmAddRecord::showLoaded(const animalRecord::LoadedAnimal& loaded)
{

    mode_ = records::RecordMode::Edit;
    id_ = loaded.id;
    // The parent choosers' picker refuses this animal and its descendants.
    setProperty("recordId", id_);
    // Set before fillGroupsList, which puts it in the list heading.
    loadedTitleName_ = loaded.titleName;
    loadedDateDeceased_ = loaded.form.dateDeceased;
    setWindowTitle(language::gl(QStringLiteral("Edit")) + QStringLiteral(": ") + loaded.titleName);
    txtID->setText(id_);

    records::showForm(*this, loaded.form);
    // Validation and the rename question compare against these; a cancelled save puts the prefix
    // and name back from them.
    oldRecordPrefix = loaded.oldPrefix;
    oldRecordName_ = loaded.oldName;
    oldRecordSuffix = loaded.oldSuffix;
    localGroupList = loaded.form.groups;
    fillGroupsList(localGroupList, lstGroups);
    lblDateAdded->setText(loaded.dateAdded);
    textFit::fitText(lblDateAdded, textFit::smallestTextSize);
    // The loading's own unticking of Sold or Purchased deletes nothing.
    promptSaleDelete = false;
    promptPurchaseDelete = false;
    // Taken after the fields are filled, or the loaded values would count as unsaved typing.
    rememberShownInput();
    followNoteFill();
}

// Sorts the caller's own list in place, so localGroupList keeps the new order.
void frmAddRecord::fillGroupsList(QStringList& names, RecordList* list)
{
    if (!list) return;
    list->clearRows();
    if (mode_ == records::RecordMode::MultiEdit) return;
    list->setHeadings({language::gl(QStringLiteral("Groups")) + QStringLiteral(": ") + loadedTitleName_});
    std::sort(names.begin(), names.end());
    for (const QString& name : animalRecord::groupRows(names)) list->addRow({name});
}

QString frmAddRecord::getDateDeceased() const
{
    return loadedDateDeceased_;
}
