#include "windows/trade/frmaddsold.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/money.h"
#include "base/mysystem_dates.h"
#include "data/db/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/records/traderecords.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/trade/tradeforms.h"

#include <QDateTime>
#include <QSignalBlocker>

using editwindows::TabList;

namespace {

const editwindows::WindowSpec saleSpec{
    .name = editwindows::recordWindows("frmAddSold"),
    .defaultTitle = "Add Sold Stock",
    .layout = salewindow::controls,
    .designWidth = salewindow::designWidth,
    .designHeight = salewindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboSaleOptions"),
    .list = TabList::ActiveSaleList,
    .addTitle = "Add Sale Information",
    .editTitle = "Edit Sale Information",
    .saveButton = salewindow::saleControls("cmdSave"),
    .deleteButton = salewindow::saleControls("cmdDelete"),
    .animalChooser = salewindow::saleControls("picName"),
};

using language::gl;

bool activeTabIs(const char* key)
{
    return publicVar.activeTab.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

} // namespace

const char* const frmAddSold::windowName = editwindows::recordWindows("frmAddSold");

frmAddSold::frmAddSold(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(saleSpec, lists, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    open();
}

void frmAddSold::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_SALE_CONTROLS(OSTREVANE_BIND_CONTROL)
    tradeforms::prepareAnimalChooser(*picName);
    tradeforms::prepareNotes(*txtPurchaseNotes);
    fitOwnTexts();
}

void frmAddSold::fitOwnTexts()
{
    for (TextField* date : {txtDateForSale, txtDateSold, txtDateCollected}) tradeforms::fitDate(date);
    // A larger caption would lower the group's frame onto its first row.
    QFont caption = GroupBox1->font();
    if (caption.pointSize() > textFit::standardTextSize) caption.setPointSize(textFit::standardTextSize);
    GroupBox1->setFont(caption);
}

void frmAddSold::connectHandlers()
{
    connect(txtPrice, &QLineEdit::textChanged, this, &frmAddSold::txtPrice_TextChange);
    connect(txtDeposit, &QLineEdit::textChanged, this, &frmAddSold::txtDeposit_TextChange);
    connect(txtOwing, &QLineEdit::textChanged, this, &frmAddSold::txtOwing_TextChange);
    connect(cmdAddContact, &QPushButton::clicked, this, &frmAddSold::cmdAddContact_Action);
    const struct {
        PictureButton* picker;
        TextField* field;
    } pickers[] = {{btnDatePicker2, txtDateForSale}, {btnDatePicker, txtDateSold}, {btnDatePicker1, txtDateCollected}};
    for (const auto& pair : pickers)
        connect(pair.picker, &PictureButton::mouseUp, this, [field = pair.field] { mysystem::setDatePicker(field); });
    offerEditItems(txtPurchaseNotes);
}

void frmAddSold::prepareOpen()
{
    moneyFormat_ = tradeforms::moneyPattern(herd().get());
    tradeforms::showFitted(lblCollectedHelp, gl("When a Paid In Full date is entered the") + QLatin1Char(' ')
                                                 + tradeforms::animalWord(herd().get()) + QLatin1Char(' ')
                                                 + gl("will be marked as sold."));
    // The caption by mode came after the window took the user's text size.
    tradeforms::showFitted(cmdSave, cmdSave->text());
    for (TextField* date : {txtDateForSale, txtDateSold, txtDateCollected}) date->setToolTip(tradeforms::dateTip());
    if (mode() == editwindows::Mode::Add) txtDateForSale->setText(mysystem::cShortDate(QDateTime::currentDateTime()));
    txtDateForSale->setFocus();
}

// In this order: the amount owing and the money labels follow the deposit
// and the owing as they are written.
void frmAddSold::showForEdit(const std::optional<traderecords::Sale>& stored)
{
    const traderecords::Sale shown = stored.value_or(traderecords::Sale{});
    const ProgramWrite writing(*this);
    retainCboIndex = lists().optionIndex(QLatin1String(mainwindow::mainWindowControls("cboSaleOptions")));
    txtID->setText(stored ? rowId() : QString());
    tradeforms::showAnimal(herd()->connection(), *picName, shown.animalId);
    picBuyer->txtName->setText(shown.buyer.name);
    txtPrice->setText(shown.price);
    txtDateForSale->setText(tradeforms::shortDateOrNothing(shown.dateForSale));
    txtDeposit->setText(shown.deposit);
    txtOwing->setText((Money::read(shown.price) - Money::read(shown.deposit)).plainText());
    // A collected text that is no date is shown as the breeder wrote it.
    txtDateCollected->setText(shown.dateCollected);
    txtDateSold->setText(tradeforms::shortDateOrNothing(shown.dateSold));
    if (mysystem::IsDate(shown.dateCollected))
        txtDateCollected->setText(mysystem::convSqlToShortDate(shown.dateCollected));
    txtPurchaseNotes->setPlainText(shown.notes);
}

// ---- the money fields ----

void frmAddSold::showOwing()
{
    txtOwing->setText((Money::read(txtPrice->text()) - Money::read(txtDeposit->text())).plainText());
}

void frmAddSold::txtPrice_TextChange()
{
    const QString price = txtPrice->text();
    tradeforms::showFitted(lblmnyPrice, price.trimmed().isEmpty() ? QString() : Money::read(price).shown(moneyFormat_));
    showOwing();
}

void frmAddSold::txtDeposit_TextChange()
{
    showOwing();
    tradeforms::showFitted(lblmnyDeposit, Money::read(txtDeposit->text()).shown(moneyFormat_));
}

void frmAddSold::txtOwing_TextChange()
{
    tradeforms::showFitted(lblmnyOwing, Money::read(txtOwing->text()).shown(moneyFormat_));
}

void frmAddSold::cmdAddContact_Action()
{
    frmAddContact::addFor(herd(), picBuyer, QStringLiteral("Add New Contact"), gl("Buyer"));
}

// ---- checking and storing ----

traderecords::Sale frmAddSold::shownSale() const
{
    return {.animalId = picName->txtId->text().trimmed(),
            .animalName = picName->txtName->text(),
            .dateForSale = txtDateForSale->text(),
            .dateSold = txtDateSold->text(),
            .dateCollected = txtDateCollected->text(),
            .price = txtPrice->text(),
            .deposit = txtDeposit->text(),
            .buyer = tradeforms::partyOf(*picBuyer),
            .notes = txtPurchaseNotes->toPlainText()};
}

bool frmAddSold::findValidateBoxErrors()
{
    const QString problems = traderecords::problems(shownSale(), tradeforms::animalWord(herd().get()));
    // A collected animal counts as paid in full, and so as Sold.
    if (!txtDateCollected->text().isEmpty() && txtDateSold->text().isEmpty())
        txtDateSold->setText(txtDateCollected->text());
    if (!picBuyer->txtName->text().isEmpty()) picBuyer->txtName->setText(tradeforms::oneLine(picBuyer->txtName->text()));
    if (problems.isEmpty()) return false;
    messages::msgBox(problems);
    return true;
}

void frmAddSold::saveClicked()
{
    if (findValidateBoxErrors()) return;
    switch (tradeforms::saveByAnimal(*this, traderecords::saleOf)) {
    case tradeforms::SaveResult::Updated: closeSaved(); return;
    case tradeforms::SaveResult::Failed: return;
    case tradeforms::SaveResult::Inserted: break;
    }
    if (forSaleOnly) {
        closeSaved();
        return;
    }
    if (messages::askYesNo(gl("Do you want to add another sale") + QLatin1Char('?'), QStringLiteral("Add Sale"),
                           messages::Icon::Question)
        != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    publicVar.editmode = false;
    tradeforms::clearForNext(*this);
    // The amounts of the sale before go with its fields.
    for (Label* shown : {lblmnyPrice, lblmnyDeposit, lblmnyOwing}) shown->clear();
    const QSignalBlocker quiet(txtOwing);
    txtOwing->clear();
}

bool frmAddSold::replaceConfirmed(const QString& storedRow)
{
    const std::optional<traderecords::Sale> stored = traderecords::readSale(herd()->connection(), storedRow);
    if (!stored) return true; // gone meanwhile: nothing of it to lose
    const QString date = tradeforms::shortDateOrNothing(stored->dateSold);
    const QString price = stored->price.trimmed().isEmpty() ? QString() : Money::read(stored->price).shown(moneyFormat_);
    return tradeforms::replaceConfirmed(
        picName->txtName->text(), "sale",
        {date.isEmpty() ? tradeforms::shortDateOrNothing(stored->dateForSale) : date, stored->buyer.name, price},
        "Replace Sale?");
}

QString frmAddSold::paidInFullMessage(const char* ending) const
{
    return gl("Because you have received full payment for this") + QLatin1Char(' ') + tradeforms::animalWord(herd().get())
           + QLatin1Char(' ') + gl(ending);
}

bool frmAddSold::SaveRecord()
{
    const traderecords::Sale sale = shownSale();
    const bool paid = traderecords::paidInFull(sale);
    const bool inserted = tradeforms::insertedForAnimal(sale.animalId, [&] {
        forSaleOnly = !paid;
        return onDatabase([&](db::Connection& connection) {
            return traderecords::insertSale(connection, settings(), sale, tradeforms::moneyPattern(herd().get()));
        });
    });
    if (!inserted) return false;
    // Told once the sale is in the file.
    messages::msgBox(paid ? paidInFullMessage("the record will appear on your SOLD tab")
                          : gl("Because you haven't entered a Date Paid In Full this record will remain on your "
                               "FOR SALE tab"));
    return true;
}

bool frmAddSold::UpdateRecord()
{
    const traderecords::Sale sale = shownSale();
    const bool paid = traderecords::paidInFull(sale);
    forSaleOnly = !paid;
    const rowWrite::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return traderecords::updateSale(connection, settings(), sale); });
    if (!tradeforms::reported(outcome, "Error Updating record - ")) return false;
    if (paid) messages::msgBox(paidInFullMessage("the record will be marked as Sold"));
    return true;
}

void frmAddSold::deleteClicked()
{
    if (!tradeforms::deleteConfirmed("Delete Sale?")) return;
    // The row the window loaded, whatever a field shows.
    const rowWrite::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return traderecords::deleteSale(connection, settings(), rowId()); });
    if (tradeforms::deleted(outcome)) closeSaved();
}

void frmAddSold::runCloseStep()
{
    publicVar.editmode = false;
    if (activeTabIs("Sold")) {
        lists().refillTabList(TabList::Sold, retainCboIndex);
    } else if (activeTabIs("For Sale")) {
        retainCboIndex = lists().optionIndex(QLatin1String(mainwindow::mainWindowControls("cboForSaleOptions")));
        lists().refillTabList(TabList::ForSale, retainCboIndex);
    }
    lists().clearTabRowId(TabList::ActiveSaleList);
}
