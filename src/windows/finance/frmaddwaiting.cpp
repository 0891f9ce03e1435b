/*
 * Shows one waiting-list entry, keeps its money fields in step while they change, and checks and
 * stores it. A change of price or deposit recalculates the owing box, whose own change signal then
 * refreshes the owing label; filling the form for an edit uses the same chain. A save goes from
 * findValidateBoxErrors to UpdateRecord or SaveRecord, both working on what shownEntry reads. The
 * form can be filled from a stored entry by showForEdit or from a model animal by showModel. The
 * money labels depend on moneyFormat_, which prepareOpen sets.
 */
#include "windows/finance/frmaddwaiting.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/money.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/records/waitinglist.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/finance/financeparts.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>

using editwindows::Mode;

namespace {

const editwindows::CustomClass waitingClasses[] = {financeparts::notesArea()};

// The chosen entry stays chosen after the window closes, so Edit opens it
// again; the list comes back with the option shown as the window closes.
const editwindows::WindowSpec waitingSpec{
    .name = editwindows::recordWindows("frmAddWaiting"),
    .defaultTitle = "Add to Waiting list",
    .layout = waitingwindow::controls,
    .designWidth = waitingwindow::designWidth,
    .designHeight = waitingwindow::designHeight,
    .compact = waitingwindow::compactArrangement,
    .customClasses = waitingClasses,
    .optionCombo = mainwindow::mainWindowControls("cboWaitingOptions"),
    .list = editwindows::TabList::Waiting,
    .clearsRowId = false,
    .addTitle = "Add Waiting Information",
    .editTitle = "Edit Waiting Information",
    .saveButton = waitingwindow::waitingControls("cmdSave"),
    .deleteButton = waitingwindow::waitingControls("cmdDelete"),
    .rereadOptionOnClose = true,
};

using language::gl;

// Takes a pointer to a User field, so one helper serves the country and the father and mother
// words. Without a herd the word is empty.
QString settingsWord(const Herd* herd, QString User::*word)
{
    return herd ? herd->user().*word : QString();
}


} // namespace

const char* const frmAddWaiting::windowName = editwindows::recordWindows("frmAddWaiting");

frmAddWaiting::frmAddWaiting(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(waitingSpec, lists, std::move(herd), parent)
{
    // Binding comes first because the connections use the control pointers; opening comes last,
    // when price and deposit changes already reach their handlers.
    bindControls();
    connectHandlers();
    open();
}

void frmAddWaiting::bindControls()
{
    // Used only by the binding macro below.
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_WAITING_CONTROLS(OSTREVANE_BIND_CONTROL)
    for (nameChooser* parent : {picFather, picMother}) {
        // Both parent choosers get the same settings here; they differ only in findSex, set in
        // prepareOpen.
        parent->listMine = false;
        parent->multiselect = false;
    }
    // Keeps Enter from adding typed text to the status list.
    cboStatus->setInsertPolicy(QComboBox::NoInsert);
    fitOwnTexts();
}

// The date fields show any date whole.
void frmAddWaiting::fitOwnTexts()
{
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    for (TextField* date : {txtDateApplied, txtDateDue, txtDateReceived})
        textFit::fitSample(date, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

void frmAddWaiting::connectHandlers()
{
    // The labels follow the program's writes too: an Edit fill relies on them.
    connect(txtPrice, &QLineEdit::textChanged, this, &frmAddWaiting::showPrice);
    connect(txtDeposit, &QLineEdit::textChanged, this, &frmAddWaiting::showDeposit);
    // Also fires when showOwingOf writes the box, so no other method has to refresh the owing
    // label.
    connect(txtOwing, &QLineEdit::textChanged, this, &frmAddWaiting::showOwing);
    connect(cboStatus, &ComboBox::mouseEnter, this, &frmAddWaiting::fillStatusChoices);
    connect(cboStatus, &ComboBox::mouseDown, this, &frmAddWaiting::fillStatusChoices);
    if (QLineEdit* typed = cboStatus->lineEdit()) typed->installEventFilter(this);
    // Each picker button hands over its own date field, so a new date needs its own connection.
    connect(btnDatePickerApplied, &PictureButton::mouseUp, this, [this] { mysystem::setDatePicker(txtDateApplied); });
    connect(btnDatePickerDue, &PictureButton::mouseUp, this, [this] { mysystem::setDatePicker(txtDateDue); });
    connect(btnDatePickerReceived, &PictureButton::mouseUp, this,
            [this] { mysystem::setDatePicker(txtDateReceived); });
    connect(cmdAddContact, &QPushButton::clicked, this, &frmAddWaiting::cmdAddContact_Action);
    offerEditItems(txtNotes);
}

void frmAddWaiting::prepareOpen()
{
    // Has to be set before showPrice and showDeposit below, which format with it.
    moneyFormat_ = mysystem::getMoneyFormat(settingsWord(herd().get(), &User::country));
    // These words are search values for the choosers and stay untranslated, unlike the texts
    // passed through gl.
    picFather->findSex = QStringLiteral("male");
    picMother->findSex = QStringLiteral("female");
    // Only a new entry starts with today's date; an edit gets its stored date from showForEdit.
    if (mode() == Mode::Add) txtDateApplied->setText(mysystem::cShortDate(QDateTime::currentDateTime()));
    // Called directly because textChanged is silent while the text stays the same: the labels
    // would otherwise not be drawn in the current money format.
    showPrice(txtPrice->text());
    showDeposit(txtDeposit->text());
    txtDateApplied->setFocus();
}

// ---- Money ----

void frmAddWaiting::showPrice(const QString& price)
{
    // The new price comes from the signal and the deposit from its box. With a price of 500 and a
    // deposit of 120, the owing box gets 380.
    showOwingOf(price, txtDeposit->text());
    lblmnyPrice->setText(Money::read(price).shown(moneyFormat_));
}

void frmAddWaiting::showDeposit(const QString& deposit)
{
    showOwingOf(txtPrice->text(), deposit);
    lblmnyDeposit->setText(Money::read(deposit).shown(moneyFormat_));
}

// What is owing follows each change of the price and of the deposit, in
// whichever order they are typed.
void frmAddWaiting::showOwingOf(const QString& price, const QString& deposit)
{
    // Written as plain text because showOwing reads it back as money; the country's pattern goes
    // to the label only. The difference is not held at zero: a price of 100 with a deposit of 150
    // gives minus 50. If price and deposit both rise by 100, the box ends on the value it had
    // before.
    txtOwing->setText((Money::read(price) - Money::read(deposit)).plainText());
}

void frmAddWaiting::showOwing(const QString& owing)
{
    lblmnyOwing->setText(Money::read(owing).shown(moneyFormat_));
}

// ---- Status ----

void frmAddWaiting::fillStatusChoices()
{
    const ProgramWrite refilling(*this);
    // Read before clear(), which empties the text as well as the list.
    const QString shown = cboStatus->currentText();
    cboStatus->clear();
    for (const char* choice : {"Unpaid", "Deposit paid", "Paid in full"}) cboStatus->addItem(gl(choice));
    // Adding to an empty box selects its first item, so "Unpaid" would appear chosen. Index -1
    // undoes that, and since it also blanks the text, the saved text goes back last, even when it
    // is none of the three choices.
    cboStatus->setCurrentIndex(-1);
    cboStatus->setEditText(shown);
}

// A status typed in rather than chosen: the user is asked to choose, and
// the key then types as usual.
bool frmAddWaiting::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, since the cast holds only for key events.
    if (event->type() == QEvent::KeyPress && watched == cboStatus->lineEdit()
        && financeparts::typesText(*static_cast<QKeyEvent*>(event)))
        messages::msgBox(gl("Please choose the status from the list"));
    return EditWindow::eventFilter(watched, event);
}

void frmAddWaiting::cmdAddContact_Action()
{
    frmAddContact::addFor(herd(), picBuyer, QStringLiteral("Add New Contact"), gl("Buyer"));
}

// ---- Checking and storing ----

waitingList::TypedEntry frmAddWaiting::shownEntry() const
{
    // The owing amount is left out because it follows from price and deposit. Dates and money are
    // passed as the text shown; buyer and parents go as both id and name.
    return {.buyerName = picBuyer->txtName->text(),
            .contactId = picBuyer->txtId->text(),
            .applied = txtDateApplied->text(),
            .price = txtPrice->text(),
            .status = cboStatus->currentText(),
            .deposit = txtDeposit->text(),
            .due = txtDateDue->text(),
            .received = txtDateReceived->text(),
            .father = picFather->txtId->text(),
            .fatherName = picFather->txtName->text(),
            .mother = picMother->txtId->text(),
            .motherName = picMother->txtName->text(),
            .offspringName = txtOffpringName->text(),
            .notes = txtNotes->toPlainText()};
}

bool frmAddWaiting::findValidateBoxErrors() const
{
    const QString problems =
        waitingList::problems(shownEntry(), settingsWord(herd().get(), &User::father), settingsWord(herd().get(), &User::mother));
    // False means the entry may be stored, so callers stop on true.
    if (problems.isEmpty()) return false;
    messages::msgBox(problems);
    return true;
}

// A refusal has said why: the failed-save message is for a failed write.
// A buyer typed but not chosen from the list cannot be kept on an update.
void frmAddWaiting::saveClicked()
{
    if (findValidateBoxErrors()) return;
    // Only an edit is stopped here; a new entry is not held back by this test when the buyer has
    // no contact id.
    if (mode() == editwindows::Mode::Edit && picBuyer->txtId->text().isEmpty()) {
        messages::msgBox(gl("Failed to find waiting record, please select a name from the list"));
        return;
    }
    // The update is the first argument and the insert the second. A true result closes the window,
    // with no offer of another entry.
    if (storedAnew([this] { return UpdateRecord(); }, [this] { return SaveRecord(); })) closeSaved();
}

bool frmAddWaiting::SaveRecord()
{
    const waitingList::TypedEntry entry = shownEntry();
    return reportWrite(
        onDatabase([&](db::Connection& connection) { return waitingList::addEntry(connection, settings(), entry); }));
}

bool frmAddWaiting::UpdateRecord()
{
    const waitingList::TypedEntry entry = shownEntry();
    // The row comes from the window's rowId(), not from the txtID box.
    const waitingList::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return waitingList::updateEntry(connection, settings(), rowId(), entry); });
    if (outcome.result == waitingList::Result::NoSuchRow) return false;
    return reportWrite(outcome);
}

void frmAddWaiting::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    // The delete below uses the herd's connection directly instead of going through onDatabase, so
    // both conditions are checked here.
    if (!herd() || !herd()->connection().isOpen()) return;
    const waitingList::Outcome outcome = waitingList::deleteEntry(herd()->connection(), settings(), rowId());
    // A row another action removed meanwhile is gone all the same, without a word.
    if (!outcome.written() && outcome.result != waitingList::Result::NoSuchRow) {
        messages::msgBox(gl("Failed to delete record"));
        return;
    }
    // Announced only when this call removed the row; closeDone follows in either case.
    if (outcome.written()) messages::msgBox(gl("Deleted") + QStringLiteral(" 1 ") + gl("Waiting entry"));
    closeDone();
}

// ---- Filled by the program ----

void frmAddWaiting::showForEdit(const std::optional<waitingList::StoredEntry>& stored)
{
    // A missing entry becomes an empty one, so each field below is still overwritten.
    const waitingList::StoredEntry shown = stored.value_or(waitingList::StoredEntry{});
    {
        const ProgramWrite writing(*this);
        txtID->setText(rowId());
        // Without a buyer the name goes too, so Save cannot keep an earlier entry's buyer.
        picBuyer->txtName->setText(shown.buyerName);
        picBuyer->txtId->setText(shown.contactId);
        txtDateApplied->setText(mysystem::convSqlToShortDate(shown.applied));
        // The price before the deposit: what is owing follows them as they are written.
        txtPrice->setText(shown.price);
        // The id first: the chooser shows that animal's name, then the name given.
        picFather->txtId->setText(shown.father);
        picFather->txtName->setText(shown.fatherName);
        picMother->txtId->setText(shown.mother);
        picMother->txtName->setText(shown.motherName);
        txtOffpringName->setText(shown.offspringName);
        // The status list may not be filled yet, as that waits for the pointer. In an editable box
        // this call sets the text even when no item matches.
        cboStatus->setCurrentText(shown.status);
        // Completes the owing sum: with 500 written as the price above and 120 here, txtOwing ends
        // at 380.
        txtDeposit->setText(shown.deposit);
        txtDateDue->setText(mysystem::convSqlToShortDate(shown.due));
        txtDateReceived->setText(mysystem::convSqlToShortDate(shown.received));
        txtNotes->setPlainText(shown.notes);
    }
    // Runs after the guard's block has ended, so the filled-in values become the starting point
    // for later changes.
    forgetChanges();
}

void frmAddWaiting::showModel(const QString& modelId)
{
    // Without a herd the model is empty, and the fields below are overwritten with its empty
    // values.
    const waitingList::ModelAnimal model =
        herd() ? waitingList::readModel(herd()->connection(), modelId) : waitingList::ModelAnimal{};
    const ProgramWrite writing(*this);
    txtOffpringName->setText(model.titleName);
    // Hands over name and id together, where showForEdit writes the two boxes one after the other.
    picFather->setChosen(model.fatherName, model.father);
    picMother->setChosen(model.motherName, model.mother);
    // The birth date is formatted directly as a date value; showForEdit has to convert SQL text
    // instead.
    txtDateDue->setText(mysystem::cShortDate(model.born));
}
