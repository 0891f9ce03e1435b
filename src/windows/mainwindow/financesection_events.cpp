// The Finance lists' events: a row click picks the record the buttons act
// on, date headings sort by their stored twins, the filter combos refill
// their lists, "Create Group" groups the search list's animals, the For Sale
// double click starts a sale record; and the finance CSV file.
#include "windows/mainwindow/financesection.h"
#include "data/db/user.h"

#include "base/atomicfile.h"
#include "base/choosers.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/groups.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/namechooser.h"
#include "widgets/rowpainting.h"
#include "widgets/userquestions.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/financerows.h"
#include "windows/weightchart/weightchart.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QSignalBlocker>

namespace {

using language::gl;

// The item's text is what the action handler recognises: not translated.
const QString createGroupItem = QStringLiteral("Create Group");

struct SortKey {
    int shown;
    int key;
};

void sortByTwins(RecordList* list, std::initializer_list<SortKey> keys)
{
    list->setSortOrderPerColumn(true);
    for (const SortKey& key : keys) list->setSortKeyColumn(key.shown, key.key);
}

#ifdef Q_OS_WIN
const QString lineEnd = QStringLiteral("\r\n");
#else
const QString lineEnd = QStringLiteral("\n");
#endif

} // namespace

void FinanceSection::connectListEvents()
{
    sortByTwins(lstPurchases, {{4, 5}, {8, 9}});
    sortByTwins(lstForSale, {{3, 4}, {9, 10}});
    sortByTwins(lstSold, {{4, 5}, {8, 9}});
    sortByTwins(lstProduce, {{4, 3}});
    sortByTwins(lstExpenditure, {{2, 1}});
    sortByTwins(lstWaiting, {{1, 13}, {3, 2}, {8, 7}, {14, 13}});
    lstWaiting->setColumnMarks(1, {{financerows::receivedMark, QStringLiteral(" \u2713"), QColor(50, 200, 50)},
                                   {financerows::notReceivedMark, QStringLiteral(" X"), QColor(255, 0, 0)}});
    for (RecordList* list : {lstPurchases, lstForSale, lstSold, lstProduce, lstExpenditure, lstWaiting}) {
        list->setRowBackgrounds(displayGraphics::paintRows);
        connect(list, &RecordList::cellClick, this, [this, list](int row, int, int, int) { rowClicked(list, row); });
    }
    for (RecordList* list : {lstPurchases, lstForSale, lstSold, lstProduce}) {
        connect(list, &RecordList::constructContextualMenu, this,
                [this](QMenu* menu, int, int) { addCreateGroupItem(menu); });
        connect(list, &RecordList::contextualMenuAction, this,
                [this](QAction* action) { createGroupChosen(action); });
    }
    // The record bar opens a row with a sale record; this starts one, after
    // the bar has passed over the row (its Edit marks the next window as an
    // edit, and this window adds). It goes by the row double-clicked: by the
    // time it runs, the window the bar opened may have closed and cleared
    // the row's ids.
    connect(lstForSale, &RecordList::doubleClick, this, [this] {
        QMetaObject::invokeMethod(
            this, [this, soldId = currentSoldId, animalId = currentSoldNameId] { lstForSale_DoubleClick(soldId, animalId); },
            Qt::QueuedConnection);
    });
}

void FinanceSection::connectComboEvents()
{
    const auto refillOn = [this](ComboBox* combo, auto fill) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, fill] { (this->*fill)(combo->currentIndex()); });
    };
    refillOn(cboPurchaseOptions, &FinanceSection::FillPurchaseList);
    refillOn(cboForSaleOptions, &FinanceSection::FillForSaleList);
    refillOn(cboSaleOptions, &FinanceSection::FillSoldList);
    refillOn(cboProduceOptions, &FinanceSection::FillProduceList);
    refillOn(cboFinanceOptions, &FinanceSection::FillExpenditureList);
    refillOn(cboWaitingOptions, &FinanceSection::FillWaitingList);

    const auto refillWith = [this](ComboBox* combo, ComboBox* options, auto fill) {
        connect(combo, &QComboBox::currentTextChanged, this,
                [this, options, fill] { (this->*fill)(options->currentIndex()); });
    };
    refillWith(cboYearPurchased, cboPurchaseOptions, &FinanceSection::FillPurchaseList);
    refillWith(cboYearSold, cboSaleOptions, &FinanceSection::FillSoldList);
    refillWith(cboYearProduce, cboProduceOptions, &FinanceSection::FillProduceList);
    refillWith(cboYearExpend, cboFinanceOptions, &FinanceSection::FillExpenditureList);
    refillWith(cboYearFiscal, cboFinanceOptions, &FinanceSection::FillExpenditureList);
    refillWith(cboCategory, cboFinanceOptions, &FinanceSection::FillExpenditureList);
    refillWith(cboYearWaiting, cboWaitingOptions, &FinanceSection::FillWaitingList);

    // The chart follows the product chosen; no option chosen lists the animal's.
    connect(cboProduce, &QComboBox::currentTextChanged, this, [this](const QString& product) {
        produceChart->setProduct(product);
        const int option = cboProduceOptions->currentIndex();
        FillProduceList(option < 0 ? 2 : option);
        produceChart->refresh();
    });

    // Choices refilled as their lists open, keeping what was chosen.
    // A product typed in an entry is offered beside the defined ones.
    connect(cboProduce, &ComboBox::mouseDown, this, [this](int, int) {
        const QSignalBlocker quiet(cboProduce);
        lists::GetListOfBoth(host_.openHerd().get(), records::Table::Products, QStringLiteral("productName"), records::Table::Produce,
                             QStringLiteral("product"), cboProduce);
    });
    connect(cboCategory, &ComboBox::mouseDown, this, [this](int, int) {
        const QSignalBlocker quiet(cboCategory);
        const QString chosen = cboCategory->currentText();
        lists::GetList(host_.openHerd().get(), records::Table::Expenditure, QStringLiteral("category"), cboCategory);
        cboCategory->addItem(QString());
        cboCategory->setCurrentText(chosen);
    });
    {
        const QSignalBlocker quiet(cboYearFiscal);
        cboLoadFinancialYears();
    }
    connect(cboYearFiscal, &ComboBox::mouseDown, this, [this](int, int) {
        const QSignalBlocker quiet(cboYearFiscal);
        const QString chosen = cboYearFiscal->currentText();
        cboLoadFinancialYears();
        if (cboYearFiscal->findText(chosen) >= 0) cboYearFiscal->setCurrentText(chosen);
    });
}

void FinanceSection::rowClicked(RecordList* list, int row)
{
    using enum mainwindow::RecordButton;
    const QString id = list->cell(row, 0);
    mainwindow::RecordButtons buttons = {Add, Edit, Delete, Pdf, Print};
    if (list == lstPurchases) currentPurchaseId = id;
    if (list == lstSold) currentSoldId = id;
    if (list == lstForSale) {
        currentSoldId = id;
        currentSoldNameId = list->cell(row, 1);
    }
    if (list == lstProduce) {
        currentProduceId = id;
        buttons = {Add, Edit, Delete, Pdf, PdfChart, Print};
    }
    if (list == lstExpenditure) currentExpenditureId = id;
    if (list == lstWaiting) {
        currentWaitId = id;
        buttons = {Add, Edit, Delete, Done, NotDone, Pdf, Print};
    }
    host_.showRecordButtons(buttons);
}

void FinanceSection::addCreateGroupItem(QMenu* menu)
{
    menu->addAction(createGroupItem);
}

// The group is made of the animals picked in the search list, not of the
// finance rows.
void FinanceSection::createGroupChosen(const QAction* action)
{
    if (action && action->text() == createGroupItem)
        lists::createGroup(*(host_.openHerd() ? host_.openHerd()->sharedConnection() : std::make_shared<db::Connection>()),
                           host_.openHerd() ? host_.openHerd()->user() : User(), host_.searchListSelection(), true, userQuestions::askText(lists::newGroupPrompt()));
}

void FinanceSection::lstForSale_DoubleClick(const QString& soldId, const QString& animalId)
{
    // A row with a sale record opens through the record bar.
    if (!soldId.isEmpty() || animalId.isEmpty()) return;
    const QString question = gl(QStringLiteral("No Sale or For Sale record has been created.")) + lineEnd
                             + gl(QStringLiteral("Do you want to create a record now and enter some details"))
                             + QLatin1Char('?');
    if (messages::askYesNo(question, QStringLiteral("Create Sales record?"), messages::Icon::Question)
        != messages::Answer::Yes)
        return;
    openSaleForAnimal(animalId);
}

void FinanceSection::openSaleForAnimal(const QString& animalId)
{
    publicVar.editmode = false;
    // A new window: nothing of the sale it showed before reaches this one.
    QWidget* window = recordWindows_.recordWindows().forNewRecord(QStringLiteral("frmAddSold"));
    editwindows::EditWindow* sale = editwindows::EditWindowRegistry::asEditWindow(window);
    if (!sale) return;
    sale->forSaleOnly = true;
    if (nameChooser* chooser = sale->animalChooser()) {
        const editwindows::EditWindow::ProgramWrite writing(*sale);
        chooser->txtId->setText(animalId);
        chooser->txtName->setText(dataConnect::getName(host_.openHerd()->connection(), animalId, QStringLiteral("titlename")));
    }
    mysystem::centreMe(window, false);
}

void FinanceSection::paintExpenditureColours()
{
    lstExpenditure->setColumnTextColours(6, {{QString(), QColor(255, 0, 0), QColor(255, 255, 255)}});
    const QColor green(0, 128, 0);
    lstExpenditure->setColumnTextColours(3, {{gl(QStringLiteral("General Expense")), green, green}});
}

void FinanceSection::exportFinanceCSV()
{
    const QString suggested = QDir(publicVar.VelmoranFolder)
                                  .filePath(gl(QStringLiteral("Export_Finance")) + QLatin1Char('_')
                                            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QString path = choosers::chooseSaveFile(gl(QStringLiteral("Save CSV File")), suggested,
                                            QStringLiteral("CSV Files (*.csv *.txt)"));
    if (path.isEmpty()) return;
    if (!path.contains(QLatin1String(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
    std::vector<QStringList> shown;
    shown.reserve(static_cast<size_t>(lstExpenditure->rowCount()));
    for (int row = 0; row < lstExpenditure->rowCount(); ++row) {
        QStringList cells;
        for (int column = 2; column <= 7; ++column) cells << lstExpenditure->cell(row, column);
        shown.push_back(cells);
    }
    const atomicFile::WriteResult written =
        atomicFile::writeFile(path, financerows::financeCsv(shown, lineEnd).toUtf8());
    if (!written) {
        messages::msgBox(gl(QStringLiteral("The file could not be saved")) + QStringLiteral(": ") + path
                         + lineEnd + written.error);
        return;
    }
    desktop::showWrittenFile(path);
}
