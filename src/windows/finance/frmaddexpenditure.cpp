#include "windows/finance/frmaddexpenditure.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "data/db/database.h"
#include "data/records/financerecords.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>

using editwindows::Mode;

namespace {

const editwindows::WindowSpec expenditureSpec{
    .name = editwindows::recordWindows("frmAddExpenditure"),
    .defaultTitle = "Add Expenditure",
    .layout = expenditurewindow::controls,
    .designWidth = expenditurewindow::designWidth,
    .designHeight = expenditurewindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboFinanceOptions"),
    .list = editwindows::TabList::Expenditure,
    .addTitle = "Expense Record",
    .editTitle = "Expense Record",
    .saveButton = expenditurewindow::expenditureControls("cmdSave"),
    .deleteButton = expenditurewindow::expenditureControls("cmdDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error Updating record - ",
                   .rowGone = "Error Updating record - "},
    .animalChooser = expenditurewindow::expenditureControls("picName"),
};

using language::gl;

} // namespace

const char* const frmAddExpenditure::windowName = editwindows::recordWindows("frmAddExpenditure");

frmAddExpenditure::frmAddExpenditure(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent)
    : EditWindow(expenditureSpec, lists, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    open();
}

void frmAddExpenditure::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_EXPENDITURE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_EXPENDITURE_SETS(OSTREVANE_BIND_SET)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    fitOwnTexts();
}

// The date field shows any date whole.
void frmAddExpenditure::fitOwnTexts()
{
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    textFit::fitSample(txtExpendDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

void frmAddExpenditure::connectHandlers()
{
    connect(chkGeneralExpense, &QCheckBox::toggled, this, &frmAddExpenditure::chkGeneralExpense_Action);
    connect(cboCategory, &ComboBox::mouseEnter, this, &frmAddExpenditure::fillCategories);
    connect(cboCategory, &ComboBox::mouseDown, this, &frmAddExpenditure::fillCategories);
    connect(btnDatePicker, &PictureButton::mouseUp, this, [this] { mysystem::setDatePicker(txtExpendDate); });
}

void frmAddExpenditure::prepareOpen()
{
    const QString animalWord = herd() ? herd()->user().animalType : QString();
    lblInfo->setText(gl("Enter income or expense details for this") + QLatin1Char(' ') + animalWord
                     + QLatin1Char(' ') + gl("or check General Expense"));
    // The breeder's word for the animal may be long: the text shrinks to its box.
    textFit::fitText(lblInfo, textFit::smallestTextSize);
    const QString today = mysystem::cShortDate(QDateTime::currentDateTime());
    txtExpendDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                              + gl("for example - ") + today);
    lblAmountTitle->setText(gl("Amount"));
    if (mode() == Mode::Add) txtExpendDate->setText(today);
}

void frmAddExpenditure::fillCategories()
{
    const ProgramWrite refilling(*this);
    lists::GetList(herd().get(), records::Table::Expenditure, QStringLiteral("Category"), cboCategory);
    const QString shown = cboCategory->currentText();
    cboCategory->addItem(gl("General Expenses"));
    cboCategory->setEditText(shown);
}

void frmAddExpenditure::chkGeneralExpense_Action(bool ticked)
{
    picName->setVisible(!ticked);
    lblName->setVisible(!ticked);
}

// ---- Filled by the program ----

void frmAddExpenditure::showForEdit(const std::optional<financeRecords::StoredRecord>& stored)
{
    const financeRecords::StoredRecord shown = stored.value_or(financeRecords::StoredRecord{});
    {
        const ProgramWrite writing(*this);
        txtID->setText(rowId());
        // A general record names no animal: the box is ticked and the chooser
        // hidden, and a record naming one unticks it and shows the chooser
        // again, so Save keeps the animal whatever the window showed before.
        const bool general = shown.animalId.isEmpty();
        chkGeneralExpense->setChecked(general);
        picName->setVisible(!general);
        lblName->setVisible(!general);
        // The name first, then the id, whose change shows that animal's title name.
        picName->txtName->setText(shown.animalName);
        picName->txtId->setText(shown.animalId);
        if (general) picName->txtName->setText(shown.animalName);
        txtExpendDate->setText(mysystem::convSqlToShortDate(shown.date));
        cboCategory->setCurrentText(shown.category);
        txtExpenditure->setText(shown.details);
        // One amount box shows the record's amount: an expense's, else the income's.
        const bool isExpense = !shown.expense.isEmpty();
        txtAmount->setText(isExpense ? shown.expense : shown.income);
        optFinance[isExpense ? 1 : 0]->setChecked(true);
    }
    forgetChanges();
}

// ---- Checking and storing ----

financeRecords::TypedRecord frmAddExpenditure::shownRecord() const
{
    return {.namesAnimal = !picName->isHidden(),
            .animalName = picName->txtName->text(),
            .animalId = picName->txtId->text(),
            .date = txtExpendDate->text(),
            .details = txtExpenditure->text(),
            .category = cboCategory->currentText(),
            .amount = txtAmount->text(),
            .income = optFinance[0]->isChecked()};
}

bool frmAddExpenditure::findValidateBoxErrors()
{
    {
        const ProgramWrite settling(*this);
        txtAmount->setText(financeRecords::withoutDollar(txtAmount->text()));
    }
    const QString problems = financeRecords::problems(shownRecord());
    if (problems.isEmpty()) return false;
    messages::msgBox(problems);
    return true;
}

void frmAddExpenditure::saveClicked()
{
    if (findValidateBoxErrors()) return;
    if (storedAnew([this] { return UpdateRecord(); }, [this] { return SaveRecord(); })) offerAnother();
}

bool frmAddExpenditure::SaveRecord()
{
    const financeRecords::TypedRecord record = shownRecord();
    return reportWrite(
        onDatabase([&](db::Connection& connection) { return financeRecords::addRecord(connection, settings(), record); }));
}

// A record that went meanwhile fails without a word of its own.
bool frmAddExpenditure::UpdateRecord()
{
    const financeRecords::TypedRecord record = shownRecord();
    const financeRecords::Outcome outcome = onDatabase(
        [&](db::Connection& connection) { return financeRecords::updateRecord(connection, settings(), rowId(), record); });
    if (outcome.result == financeRecords::Result::NoSuchRow) return false;
    return reportWrite(outcome);
}

// The form empties for the next record; Income or Expense stays chosen.
void frmAddExpenditure::offerAnother()
{
    const messages::Answer another =
        messages::askYesNo(gl("Do you want to add another finance record") + QLatin1Char('?'),
                           QStringLiteral("Add Finance Record"), messages::Icon::Question);
    if (another != messages::Answer::Yes) {
        closeSaved();
        return;
    }
    publicVar.editmode = false;
    setRowId(QString());
    {
        const ProgramWrite clearing(*this);
        mysystem::clearForm(this);
    }
    forgetChanges();
}

void frmAddExpenditure::deleteClicked()
{
    if (!confirmed(gl("Are you sure you want to permanently delete this record") + QLatin1Char('?'))) return;
    const financeRecords::Outcome outcome =
        onDatabase([&](db::Connection& connection) { return financeRecords::deleteRecord(connection, settings(), rowId()); });
    // A row another action removed meanwhile is gone all the same.
    if (!outcome.written() && outcome.result != financeRecords::Result::NoSuchRow)
        messages::msgBox(gl("Failed to delete record"));
    closeDone();
}
