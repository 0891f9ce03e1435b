/*
 * Shows one produce entry in the shared form, checks it and writes it to the database. The
 * constructor binds the controls, connects the signals and then opens the form; showForEdit later
 * overwrites the fields with a stored entry. A save runs from saveClicked through Validate to
 * updateRecord or saveRecord, and all of them read the form through shownEntry, so a new field has
 * to be added there as well as in showForEdit. Writes made by the program are wrapped in a
 * ProgramWrite. The title depends on shared state, the current animal in publicVar.
 */
#include "windows/finance/frmaddproduce.h"

#include "data/lists/choicelists.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/animals/lookups.h"
#include "data/records/produceentries.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/finance/financeparts.h"
#include "windows/finance/productdialogs.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>
#include <QKeyEvent>

using editwindows::Mode;

namespace {

const editwindows::CustomClass produceClasses[] = {financeparts::notesArea()};

// The three failure texts are the same on purpose of the form: whichever write fails, the user
// reads one wording.
const editwindows::WindowSpec produceSpec{
    .name = editwindows::recordWindows("frmAddProduce"),
    .defaultTitle = "Add Produce",
    .layout = producewindow::controls,
    .designWidth = producewindow::designWidth,
    .designHeight = producewindow::designHeight,
    .customClasses = produceClasses,
    .optionCombo = mainwindow::mainWindowControls("cboProduceOptions"),
    .list = editwindows::TabList::Produce,
    .saveButton = producewindow::produceControls("btnSave"),
    .deleteButton = producewindow::produceControls("btnDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error saving record - ",
                   .rowGone = "Error saving record - "},
    .animalChooser = producewindow::produceControls("picName"),
};

using language::gl;

// Empty when no animal is current, so the title then ends after the dash. With an animal named
// Bella it reads "Edit Produce - Bella" in English.
QString currentAnimalName()
{
    return publicVar.A ? publicVar.A->name : QString();
}


} // namespace

// Looked up with the same key as the name in produceSpec; the two have to stay equal.
const char* const frmAddProduce::windowName = editwindows::recordWindows("frmAddProduce");

frmAddProduce::frmAddProduce(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(produceSpec, lists, std::move(herd), parent)
{
    // The order matters: connectHandlers uses the control pointers that bindControls sets, and the
    // form opens only once both are done.
    bindControls();
    connectHandlers();
    open();
}

void frmAddProduce::bindControls()
{
    // This local is there for the binding macro on the next line, its only user here.
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_PRODUCE_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    // Without this, Enter in the editable box would add the typed text to the list as if it were a
    // product.
    cboProduce->setInsertPolicy(QComboBox::NoInsert);
    fitOwnTexts();
}

// The date field shows any date whole.
void frmAddProduce::fitOwnTexts()
{
    // A sample with a two-digit day and month: 28 December needs more room than 2 January where
    // the system format leaves out leading zeros.
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    textFit::fitSample(txtDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

void frmAddProduce::connectHandlers()
{
    // Entering the box with the pointer and pressing it both refill the list, so a product added
    // or deleted since the last look is taken into account.
    connect(cboProduce, &ComboBox::mouseEnter, this, &frmAddProduce::fillProducts);
    connect(cboProduce, &ComboBox::mouseDown, this, &frmAddProduce::fillProducts);
    cboProduce->installEventFilter(this);
    // lineEdit() is null for a box that is not editable, hence the test.
    if (QLineEdit* typed = cboProduce->lineEdit()) typed->installEventFilter(this);
    connect(cmdNewProduct, &QPushButton::clicked, this, &frmAddProduce::cmdNewProduct_Action);
    connect(btnDeleteProduct, &QPushButton::clicked, this, &frmAddProduce::btnDeleteProduct_Action);
    offerEditItems(txtNotes);
}

// The title names the main window's animal, whichever entry is edited.
QString frmAddProduce::titleByMode() const
{
    return gl(mode() == Mode::Edit ? "Edit Produce" : "New Produce Entry") + QStringLiteral(" - ") + currentAnimalName();
}

void frmAddProduce::prepareOpen()
{
    const QString today = mysystem::cShortDate(QDateTime::currentDateTime());
    txtDate->setText(today);
    txtDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                        + gl("for example - ") + today);
    lblInfo->setText(gl("Enter Produce details"));
    // The list is filled before the unit is looked up, because the lookup goes by the text the box
    // shows at that moment.
    lists::fillSingleChoiceCombo(herd().get(), records::Table::Products, QStringLiteral("productName"), cboProduce);
    lblProductMeasure->setText(herd() ? dataConnect::getProductMeasure(herd()->connection(), cboProduce->currentText())
                                            : QString());
}

void frmAddProduce::showForEdit(const std::optional<produceEntries::TypedEntry>& stored)
{
    // An entry that is gone becomes an empty one, so every field below is still overwritten and
    // nothing of an earlier entry stays on the form.
    const produceEntries::TypedEntry shown = stored.value_or(produceEntries::TypedEntry{});
    {
        // The inner block ends the guard before forgetChanges runs.
        const ProgramWrite writing(*this);
        txtID->setText(stored ? rowId() : QString());
        // The id's change shows that animal's title name, read by the chooser
        // from the window's herd (the stored entry names no animal); the same
        // id keeps the name it shows.
        picName->txtId->setText(shown.animalId);
        txtDate->setText(mysystem::convSqlToShortDate(shown.date));
        // Set before the unit label below, which is looked up from this box's text.
        cboProduce->setEditText(shown.product);
        txtAmount->setText(shown.amount);
        txtNotes->setPlainText(shown.notes);
        lblProductMeasure->setText(
            herd() ? dataConnect::getProductMeasure(herd()->connection(), cboProduce->currentText()) : QString());
    }
    // Comes after all the writes, so that the values just filled in are not taken for changes by
    // the user.
    forgetChanges();
}

void frmAddProduce::fillProducts()
{
    // This runs when the pointer merely enters the box, which must not count as an edit.
    const ProgramWrite refilling(*this);
    lists::GetList(herd().get(), records::Table::Products, QStringLiteral("productName"), cboProduce);
}

// Products are chosen or made with New: a key that would type says so,
// empties the box and types nothing. Typed keys reach the combo box (its line
// edit's focus proxy), which hands them to the line edit past that one's
// filters; a key sent to the line edit itself is caught there.
bool frmAddProduce::eventFilter(QObject* watched, QEvent* event)
{
    const bool productBox = watched == cboProduce || watched == cboProduce->lineEdit();
    // The event type is tested before the cast: only a key press may be treated as a QKeyEvent.
    // Keys that type no text go on to the base class.
    if (event->type() == QEvent::KeyPress && productBox && financeparts::typesText(*static_cast<QKeyEvent*>(event))) {
        messages::msgBox(gl("Please click the NEW button to add a product"));
        cboProduce->setEditText(QString());
        return true;
    }
    return EditWindow::eventFilter(watched, event);
}

void frmAddProduce::cmdNewProduct_Action()
{
    frmAddProduct::reach(this);
}

void frmAddProduce::btnDeleteProduct_Action()
{
    frmDeleteProduct::reach(this);
}

void frmAddProduce::takeNewProduct(const QString& name)
{
    // Sets the text only. The list itself takes in the new product at the next fillProducts.
    cboProduce->setEditText(name);
}

// ---- Checking and storing ----

produceEntries::TypedEntry frmAddProduce::shownEntry() const
{
    return {.animalName = picName->txtName->text(),
            .animalId = picName->txtId->text(),
            .date = txtDate->text(),
            .product = cboProduce->currentText(),
            .amount = txtAmount->text(),
            .notes = txtNotes->toPlainText()};
}

bool frmAddProduce::Validate() const
{
    const produceEntries::TypedEntry entry = shownEntry();
    // Problems are collected rather than reported one by one, and the product check below adds its
    // own line. Without a herd that check fails before any connection is touched, so nothing
    // passes.
    QString problems = produceEntries::problems(entry, herd() ? herd()->user().animalType : QString());
    // An entry is listed under its product: one no list offers could never be shown again.
    if (!herd() || !lists::offersProduct(herd()->connection(), entry.product))
        problems += gl("Please click the NEW button to add a product") + QLatin1Char('\n');
    if (problems.isEmpty()) return true;
    messages::msgBox(problems);
    return false;
}

// A refusal has said why: the failed-save message is for a failed write.
void frmAddProduce::saveClicked()
{
    if (!Validate()) return;
    // The update goes first and the insert second. Both have the same form, so swapping them would
    // still build but write the wrong way.
    if (storedAnew([this] { return updateRecord(); }, [this] { return saveRecord(); })) offerAnother();
}

bool frmAddProduce::saveRecord()
{
    // The lambda holds this entry by reference, so it has to run before the method returns.
    const produceEntries::TypedEntry entry = shownEntry();
    return reportWrite(
        onDatabase([&](db::Connection& connection) { return produceEntries::addEntry(connection, settings(), entry); }));
}

bool frmAddProduce::updateRecord()
{
    const produceEntries::TypedEntry entry = shownEntry();
    // The row is chosen by the window's own rowId(), not by the text in txtID.
    return reportWrite(onDatabase(
        [&](db::Connection& connection) { return produceEntries::updateEntry(connection, settings(), rowId(), entry); }));
}

// The animal, date, product and notes stay for the next amount.
void frmAddProduce::offerAnother()
{
    const messages::Answer another = messages::askYesNo(gl("Do you want to add another produce entry") + QLatin1Char('?'),
                                                        gl("Add Produce"), messages::Icon::Question);
    // Closing the question without an answer counts as No.
    if (another != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    publicVar.editmode = false;
    {
        const ProgramWrite clearing(*this);
        // After 12 litres of milk for one animal, for example, the form still shows that animal,
        // date and product, and waits for the next amount.
        txtAmount->clear();
    }
    forgetChanges();
}

void frmAddProduce::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    const rowWrite::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return produceEntries::deleteEntry(connection, settings(), rowId()); });
    // Whatever the reason, an outcome that is not written leaves the window open with the entry on
    // it.
    if (!outcome.written()) {
        messages::msgBox(gl("Failed to delete record"));
        return;
    }
    closeDone();
}
