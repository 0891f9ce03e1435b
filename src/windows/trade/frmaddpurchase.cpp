#include "windows/trade/frmaddpurchase.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/money.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/records/traderecords.h"
#include "data/db/user.h"
#include "widgets/formhelpers.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/toolwindow/toolwindow.h"
#include "windows/trade/tradeforms.h"

#include <QDateTime>

namespace {

const editwindows::WindowSpec purchaseSpec{
    .name = editwindows::recordWindows("frmAddPurchase"),
    .defaultTitle = "Add Purchased Stock",
    .layout = purchasewindow::controls,
    .designWidth = purchasewindow::designWidth,
    .designHeight = purchasewindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboPurchaseOptions"),
    .list = editwindows::TabList::Purchases,
    .addTitle = "Add Purchase Information",
    .editTitle = "Edit Purchase Information",
    .saveButton = purchasewindow::purchaseControls("cmdSave"),
    .deleteButton = purchasewindow::purchaseControls("cmdDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error Updating record - ",
                   .rowGone = "Error Updating record - "},
    .animalChooser = purchasewindow::purchaseControls("picName"),
};

using language::gl;

} // namespace

const char* const frmAddPurchase::windowName = editwindows::recordWindows("frmAddPurchase");

frmAddPurchase::frmAddPurchase(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(purchaseSpec, lists, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    open();
}

void frmAddPurchase::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_PURCHASE_CONTROLS(OSTREVANE_BIND_CONTROL)
    tradeforms::prepareAnimalChooser(*picName);
    tradeforms::prepareNotes(*txtPurchaseNotes);
    fitOwnTexts();
}

void frmAddPurchase::fitOwnTexts()
{
    tradeforms::fitDate(txtDatePurchased);
}

void frmAddPurchase::connectHandlers()
{
    connect(cmdAddContact, &QPushButton::clicked, this, &frmAddPurchase::cmdAddContact_Action);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddPurchase::btnDatePicker_MouseUp);
    offerEditItems(txtPurchaseNotes);
}

void frmAddPurchase::prepareOpen()
{
    txtDatePurchased->setToolTip(tradeforms::dateTip());
    // The caption by mode came after the window took the user's text size.
    tradeforms::showFitted(cmdSave, cmdSave->text());
}

void frmAddPurchase::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtDatePurchased);
}

void frmAddPurchase::cmdAddContact_Action()
{
    frmAddContact::addFor(herd(), picSeller, QStringLiteral("Add New Contact"), QString());
}

void frmAddPurchase::showForEdit(const std::optional<traderecords::Purchase>& stored)
{
    const traderecords::Purchase shown = stored.value_or(traderecords::Purchase{});
    const ProgramWrite writing(*this);
    retainCboIndex = lists().optionIndex(QLatin1String(mainwindow::mainWindowControls("cboPurchaseOptions")));
    txtID->setText(stored ? rowId() : QString());
    // The id's change shows that animal's title name from the window's herd.
    picName->txtId->setText(shown.animalId);
    picSeller->txtName->setText(shown.seller.name);
    txtPurchaseNotes->setPlainText(shown.notes);
    txtDatePurchased->setText(tradeforms::shortDateOrNothing(shown.date));
    txtPrice->setText(shown.price);
}

traderecords::Purchase frmAddPurchase::shownPurchase() const
{
    return {.animalId = picName->txtId->text().trimmed(),
            .animalName = picName->txtName->text(),
            .date = txtDatePurchased->text(),
            .price = txtPrice->text(),
            .seller = tradeforms::partyOf(*picSeller),
            .notes = txtPurchaseNotes->toPlainText()};
}

bool frmAddPurchase::findValidateBoxErrors()
{
    const QString problems = traderecords::problems(shownPurchase(), tradeforms::animalWord(herd().get()));
    // Whatever the checks found: the seller is someone, on one line.
    const QString seller = tradeforms::oneLine(picSeller->txtName->text());
    picSeller->txtName->setText(seller.isEmpty() ? QStringLiteral("Unknown") : seller);
    if (problems.isEmpty()) return false;
    messages::msgBox(problems);
    return true;
}

void frmAddPurchase::saveClicked()
{
    if (findValidateBoxErrors() || !toolwindow::databaseOpenOrSay(herd())) return;
    switch (tradeforms::saveByAnimal(*this, traderecords::purchaseOf)) {
    case tradeforms::SaveResult::Updated: closeSaved(); return;
    case tradeforms::SaveResult::Failed: return;
    case tradeforms::SaveResult::Inserted: break;
    }
    if (messages::askYesNo(gl("Do you want to add another purchase") + QLatin1Char('?'), QStringLiteral("Add Purchase"),
                           messages::Icon::Question)
        != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    publicVar.editmode = false;
    tradeforms::clearForNext(*this);
}

bool frmAddPurchase::replaceConfirmed(const QString& storedRow)
{
    const std::optional<traderecords::Purchase> stored = traderecords::readPurchase(herd()->connection(), storedRow);
    if (!stored) return true; // gone meanwhile: nothing of it to lose
    const QString price = stored->price.trimmed().isEmpty()
                              ? QString()
                              : Money::read(stored->price).shown(tradeforms::moneyPattern(herd().get()));
    return tradeforms::replaceConfirmed(picName->txtName->text(), "purchase",
                                        {tradeforms::shortDateOrNothing(stored->date), stored->seller.name, price},
                                        "Replace Purchase?");
}

bool frmAddPurchase::SaveRecord()
{
    const traderecords::Purchase purchase = shownPurchase();
    return tradeforms::insertedForAnimal(purchase.animalId, [&] {
        return onDatabase([&](db::Connection& connection) {
            return traderecords::insertPurchase(connection, settings(), purchase, tradeforms::moneyPattern(herd().get()));
        });
    });
}

bool frmAddPurchase::UpdateRecord()
{
    const traderecords::Purchase purchase = shownPurchase();
    const rowWrite::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return traderecords::updatePurchase(connection, settings(), purchase); });
    return reportWrite(outcome);
}

void frmAddPurchase::deleteClicked()
{
    if (!tradeforms::deleteConfirmed("Delete Purchase?")) return;
    // The row the window loaded, whatever a field shows.
    const rowWrite::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return traderecords::deletePurchase(connection, settings(), rowId()); });
    if (tradeforms::deleted(outcome)) closeSaved();
}
