// Saving the animal record window: the driver that adds, updates or hands
// a new parent back, as the window's own mode says.

#include "windows/records/frmaddrecord.h"

#include "data/herd/herd.h"
#include "windows/records/formbinding.h"
#include "windows/records/recordevents.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/records/animalsave.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/formhelpers.h"
#include "widgets/longtext.h"
#include "widgets/namechooser.h"
#include "widgets/picturechooser.h"
#include "widgets/picturequestions.h"
#include "widgets/userquestions.h"
#include "windows/frmswappics.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr int photosPage = 5;

} // namespace

AnimalForm frmAddRecord::currentForm() const
{
    return records::readForm(*this, localGroupList);
}

animalRecord::ValidationContext frmAddRecord::loadedAnimal() const
{
    return {.ownId = id_, .oldPrefix = oldRecordPrefix, .oldName = oldRecordName_, .oldSuffix = oldRecordSuffix,
            .savedAsNew = mode_ != records::RecordMode::Edit};
}

bool frmAddRecord::validateForm() const
{
    return animalRecord::validate(herd_->connection(), settings(), currentForm(), loadedAnimal(),
                                  userQuestions::confirm);
}

std::optional<QString> frmAddRecord::insertNewAnimal()
{
    const std::optional<animalRecord::ChildLink> link = childLinkToMake();
    std::optional<QString> newId = animalRecord::insertAnimal(herd_->connection(), settings(), currentForm(), link);
    if (!newId) return std::nullopt;
    saved_ = true;
    if (mode_ == records::RecordMode::Add && !link && !workingCopy_)
        Q_EMIT RecordEvents::instance().addedAnimalChosen(*newId);
    Q_EMIT RecordEvents::instance().animalAdded(*newId, pageToRefresh);
    if (link) {
        // Done: a further animal added in this window is no parent of the child.
        linkRecordafterSave.clear();
        Q_EMIT RecordEvents::instance().parentLinked();
    }
    return newId;
}

bool frmAddRecord::promptSave(bool silent)
{
    if (refusesNewRecords(herd_)) return false;
    // Every check, question and save sees one-line values as stored.
    mysystem::cleanOneLineFields(this);
    if (mode_ == records::RecordMode::MultiEdit) return saveMultiEdit();
    // Save is greyed meanwhile (showReadState): no part of a form is saved.
    if (readingForm_ || longText::lacksTyping(*txtAwards)) {
        messages::msgBox(language::gl(QStringLiteral("The note is still loading.")));
        return false;
    }
    // While a long write holds the file the Save is refused before anything
    // is asked: a question answered first would only lead to the refusal.
    if (herd_->connection().writerElsewhere()) {
        messages::msgBox((mode_ == records::RecordMode::Edit ? QStringLiteral("Error updating record - ")
                                                             : QStringLiteral("Error saving to file - "))
                         + QStringLiteral("A long write to this file is running."));
        return false;
    }
    if (!validateForm()) return false;
    switch (mode_) {
    case records::RecordMode::AddParent: return saveNewParent();
    case records::RecordMode::Edit: return saveEdit();
    case records::RecordMode::Add:
    case records::RecordMode::MultiEdit: break;
    }
    return saveNewAnimal(silent);
}

// A window made for a missing parent inserts it and hands it, by its new
// id, to the window whose New button made it; the child's own Save stores
// the link.
bool frmAddRecord::saveNewParent()
{
    const std::optional<QString> newId = insertNewAnimal();
    if (!newId) return false;
    childId = *newId;
    if (parentRequester_) parentRequester_->takeNewParent(linkRecordafterSave, *newId);
    closeDone();
    return true;
}

bool frmAddRecord::saveEdit()
{
    const AnimalForm form = currentForm();
    const animalRecord::DeleteMarks marks{.sale = promptSaleDelete, .purchase = promptPurchaseDelete};
    const bool renameConfirmed = userQuestions::goesOn(animalRecord::renameQuestion(form, loadedAnimal()));
    const User& settings = this->settings();
    switch (animalRecord::updateAnimal(herd_->connection(), settings, {herd_->pictures(), herd_->folders().documents},
                                       form, loadedAnimal(), marks, renameConfirmed,
                                       pictureQuestions::confirmOverwriteFile)) {
    case animalRecord::SaveOutcome::Cancelled:
        txtName->setText(oldRecordName_);
        records::setComboText(cboPrefix, oldRecordPrefix);
        return false;
    case animalRecord::SaveOutcome::Failed: return false;
    case animalRecord::SaveOutcome::Saved: break;
    }
    saved_ = true;
    Q_EMIT RecordEvents::instance().animalUpdated(id_, pageToRefresh);
    closeDone();
    return true;
}

bool frmAddRecord::saveNewAnimal(bool silent)
{
    const bool linksChild = childLinkToMake().has_value();
    const std::optional<QString> newId = insertNewAnimal();
    if (!newId) return false;
    if (linksChild) {
        closeDone();
        return true;
    }
    if (!silent &&
        messages::askYesNo(language::gl(QStringLiteral("Add another record with similar details")) + QLatin1Char('?'),
                           QStringLiteral("Add Record")) == messages::Answer::Yes) {
        addSimilar();
        return true;
    }
    Q_EMIT RecordEvents::instance().refreshTabRequested();
    closeDone();
    return true;
}

// Create Sibling puts a new animal in place of the one shown: typing not
// saved asks first, and No leaves the window as typed.
void frmAddRecord::cmdAddSimilar_Action()
{
    if (refusesNewRecords(herd_) || !mayDropInput()) return;
    addSimilar();
}

void frmAddRecord::addSimilar()
{
    publicVar.editmode = false;
    startAdding();
    setWindowTitle(language::gl(QStringLiteral("Add Record")));
    for (TextField* box : {txtName, txtCallName, txtMicrochip, txtCage, txtTag}) box->clear();
    records::setComboText(cboSex, QString());
    txtAwards->clear();
    for (TextField* box : {txtDateBought, txtPurchasePrice, txtDateSold, txtSoldPrice}) box->clear();
    rememberShownInput();
}

// The next Save adds another animal, whatever this window did before: the
// stored animal it showed is no longer its own.
void frmAddRecord::startAdding()
{
    mode_ = records::RecordMode::Add;
    id_.clear();
    setProperty("recordId", QString());
    txtID->clear();
    // The foot names the stored record shown: a new one has none yet.
    lblDateAdded->clear();
    oldRecordPrefix.clear();
    oldRecordName_.clear();
    oldRecordSuffix.clear();
    promptSaleDelete = false;
    promptPurchaseDelete = false;
}

// The Photos page needs a stored animal: a new one is saved first, and the
// window then edits the new row, so its pictures go to it and a further
// Save updates it instead of adding it again.
void frmAddRecord::TabAddRecord_Change()
{
    if (mode_ == records::RecordMode::MultiEdit || TabAddRecord->value() != photosPage) return;
    reloadPhotos();
    if (mode_ == records::RecordMode::Edit) return;
    const QString question = language::gl(QStringLiteral("You need to save this new record before adding photos.")) +
                             QLatin1Char('\n') + language::gl(QStringLiteral("Do you want to save this record now")) +
                             QLatin1Char('?');
    if (messages::askYesNo(question, QStringLiteral("Save record")) != messages::Answer::Yes) return;
    mysystem::cleanOneLineFields(this);
    if (!validateForm()) return;
    const std::optional<QString> newId = insertNewAnimal();
    if (!newId) {
        messages::msgBox(QStringLiteral("Record failed to save"));
        return;
    }
    becomeEditOf(*newId);
    reloadPhotos();
}

void frmAddRecord::becomeEditOf(const QString& id)
{
    const AnimalForm form = currentForm();
    mode_ = records::RecordMode::Edit;
    id_ = id;
    setProperty("recordId", id_);
    txtID->setText(id_);
    oldRecordPrefix = form.prefix.trimmed();
    oldRecordName_ = form.name.trimmed();
    oldRecordSuffix = form.suffix.trimmed();
    promptSaleDelete = false;
    promptPurchaseDelete = false;
    rememberShownInput();
}

void frmAddRecord::reloadPhotos()
{
    // A new animal, not yet saved, has no pictures to move.
    pictureChooser1->btnSwapPictures()->setEnabled(!id_.isEmpty());
    if (id_.isEmpty()) {
        pictureChooser1->showAnimal(nullptr);
        return;
    }
    auto animal = std::make_shared<Animal>();
    animal->setAnimal(herd_->connection(), settings(), id_, true, herd_->pictures().get());
    pictureChooser1->showAnimal(std::move(animal));
}

// "Move picture" moves the pictures of the animal this window shows, which
// need not be the main window's current animal.
void frmAddRecord::connectPhotoHandlers()
{
    pictureChooser* photos = pictureChooser1;
    photos->btnSwapPictures()->setEnabled(false);
    connect(photos, &pictureChooser::swapWanted, this, [this, photos] {
        const std::shared_ptr<Animal>& shown = photos->animal();
        if (shown && !shown->id.isEmpty()) frmSwapPics::showWindow(herd(), shown);
    });
}

void frmAddRecord::connectSaveHandlers()
{
    // As every record window: a failed undo copy is said before the save.
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // Said before anything is checked or copied: the typing stays.
        if (refusesNewRecords(herd_)) return;
        if (!herd_ || undoData::startOrAsk(herd_->path(), herd_->user(), userQuestions::confirm))
            promptSave(false);
    });
    connect(cmdAddSimilar, &QPushButton::clicked, this, &frmAddRecord::cmdAddSimilar_Action);
    connect(TabAddRecord, &TabPanel::change, this, &frmAddRecord::TabAddRecord_Change);
}
