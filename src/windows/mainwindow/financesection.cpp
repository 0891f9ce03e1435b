// The Finance section: purchases, for sale, sold, produce, expenditure and
// waiting list. Each page's loader sets its headings and option combo and
// fills its list once; each filler lists one option's records from one query.
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/stoppedlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "engine/finance/produceaverages.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "data/animals/lookups.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/financerows.h"
#include "windows/weightchart/weightchart.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

using namespace lists::finance;

namespace {

using language::gl;

// Indexes into the produce chart's comparison radio buttons, as optCompare() takes them.
// FillProduceList picks the second for options 3 and 5, which are not held to one animal, and the
// first for the rest.
constexpr int currentComparison = 0;
constexpr int allRecordsComparison = 3;

// Sixteen widths, one for each heading LoadFinanceWaiting sets, in the same order. The zeros at
// columns 0, 2, 7 and 13 hide the id and the three SQL dates, so a column added there needs a
// width here.
const QString waitingWidths = QStringLiteral("0,20,0,60,120,120,120,0,60,120,60,100,60,0,60,200");

// The open herd's connection, held by the window for as long as the file is open.
db::Connection* openDatabase(const mainwindow::OpenHerd& window)
{
    // The local shared_ptr ends with this function, so the raw pointer lasts only as long as the
    // window holds the herd. A herd whose connection is closed counts as none: callers need one
    // null test for both.
    const std::shared_ptr<Herd> herd = window.openHerd();
    return herd && herd->connection().isOpen() ? &herd->connection() : nullptr;
}

// An empty heading when no herd is open; the column itself stays, so later column numbers do not
// shift.
QString motherWord(const Herd* herd)
{
    return herd ? herd->user().mother : QString();
}

QString fatherWord(const Herd* herd)
{
    return herd ? herd->user().father : QString();
}

// The program texts through the language file, joined as the heading row.
QStringList translated(std::initializer_list<const char*> texts)
{
    // The order given is the order of the columns, and fills, sort keys and row clicks address
    // columns by number: a text put in the middle moves every column after it.
    QStringList shown;
    for (const char* text : texts) shown << gl(QString::fromUtf8(text));
    return shown;
}

// Shown dates and amounts show whole; other columns keep their widths.
void fitColumns(RecordList* list, std::initializer_list<int> dates, std::initializer_list<int> amounts = {})
{
    // The width is measured on fixed sample texts, not on the rows, so it comes out the same for
    // an empty list. The sample date goes through the short date format and so has the form the
    // cells have.
    const QString date = mysystem::convSqlToShortDate(QStringLiteral("2024-12-28"));
    for (const int column : dates) list->widenColumnToFit(column, date);
    for (const int column : amounts) list->widenColumnToFit(column, QStringLiteral("$8,888.00"));
}

QStringList purchaseHeadings(const Herd* herd)
{
    // Thirteen columns. Dates come in pairs, shown then SQL: 4 and 5 for birth, 8 and 9 for
    // purchase. FillPurchaseList widens 4 and 8, and connectListEvents sorts them by 5 and 9.
    return QStringList{QStringLiteral("id"), gl(QStringLiteral("Name")), motherWord(herd), fatherWord(herd)}
           + translated({"DOB", "SQL DOB", "Breed", "Colour", "Date Purchased", "SQL Date Purchased", "Price",
                         "Purchased From", "Notes"});
}

QStringList saleHeadings(const Herd* herd)
{
    // Laid out column for column like the purchase headings, so the sold list uses the same date
    // pairs, 4 with 5 and 8 with 9.
    return QStringList{QStringLiteral("id"), gl(QStringLiteral("Name")), motherWord(herd), fatherWord(herd)}
           + translated({"DOB", "SQL DOB", "Breed", "Colour", "Date Sold", "SQL Date Sold", "Price", "Sold To",
                         "Notes"});
}

} // namespace

FinanceSection::FinanceSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent)
    : QObject(parent)
    , host_(window.host)
    , optionCombos_(window.optionCombos)
    , listFills_(window.listFills)
    , recordWindows_(window.recordWindows)
    , clock_([] { return QDateTime::currentDateTime(); })
{
    // The controls are bound first because everything below, connectListEvents and
    // connectComboEvents included, goes through their pointers.
    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_FINANCE_SETS(OSTREVANE_BIND_SET)
    connect(TabStripFinance, &TabPanel::change, this, &FinanceSection::TabStripFinance_Change);
    produceChart->setBackColor(Qt::white);
    // Handed over as a function, so the chart gets the herd open at the time it asks and not the
    // one open when the section was made.
    produceChart->setHerdSource([this] { return host_.openHerd(); });
    connectListEvents();
    connectComboEvents();
}

// The clock must hold a callable: today() calls it without a test, and an empty std::function
// throws. Lists already filled stay as they are until their next fill.
void FinanceSection::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

QDate FinanceSection::today() const
{
    // Read at each fill, so a twelve-month list left open past midnight moves on by a day only
    // when it is refilled.
    return clock_().date();
}

QString FinanceSection::moneyPattern() const
{
    const std::shared_ptr<Herd> herd = host_.openHerd();
    return mysystem::getMoneyFormat(herd ? herd->user().country : QString());
}

QString FinanceSection::currentAnimalId() const
{
    // Fillers pass this on whatever their filter, so it has to give a text even while publicVar.A
    // is null.
    return publicVar.A ? publicVar.A->id : QString();
}

bool FinanceSection::currentAnimalNamed() const
{
    // Asks more than currentAnimalId: an id with an empty name does not count. Loaders open on
    // option 2, the animal's own records, when this holds and on option 0 otherwise; For Sale
    // opens on 0 in either case.
    return publicVar.A && !publicVar.A->name.isEmpty();
}

// The option rows refilled and one chosen without filling the list.
void FinanceSection::loadOptions(ComboBox* combo, int row)
{
    // Without the blocker, setCurrentIndex would reach the handler from connectComboEvents and run
    // a fill of its own. Both guards end with this function, so the loader's fill call right after
    // it goes through.
    const mainwindow::HeldListFills hold(listFills_);
    const QSignalBlocker quiet(combo);
    optionCombos_.cboLoadOptions(combo);
    combo->setCurrentIndex(row);
}

void FinanceSection::setParentWordHeadings()
{
    // Only the headings change; the rows stay. The temporary shared_ptr from openHerd() lives to
    // the end of the statement, which is as long as the raw pointer is needed.
    lstPurchases->setHeadings(purchaseHeadings(host_.openHerd().get()));
    lstSold->setHeadings(saleHeadings(host_.openHerd().get()));
}

// ---- Purchases ----

void FinanceSection::LoadFinancePurchases()
{
    guarded::run("frmTree.LoadFinancePurchases", [&] {
        lstPurchases->setHeadings(purchaseHeadings(host_.openHerd().get()));
        loadOptions(cboPurchaseOptions, currentAnimalNamed() ? 2 : 0);
        FillPurchaseList(cboPurchaseOptions->currentIndex());
    });
}

void FinanceSection::FillPurchaseList(int option)
{
    // Tested before anything else, so a held fill leaves the year combo's visibility alone too.
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.FillPurchaseList", [&] {
        cboYearPurchased->setVisible(option == 1);
        db::Connection* connection = openDatabase(host_);
        if (!connection) return lstPurchases->clearRows();
        PurchaseFilter filter = PurchaseFilter::All;
        DateWindow window;
        // Options 0 and 1 set a date window, 2 goes by the animal. Any other index, -1 for no
        // choice included, keeps All with a window that was given no dates.
        if (option == 0) {
            filter = PurchaseFilter::LastTwelveMonths;
            window = DateWindow::lastTwelveMonths(today());
        } else if (option == 1) {
            filter = PurchaseFilter::Year;
            window = DateWindow::ofYear(cboYearPurchased->currentText());
        } else if (option == 2) {
            filter = PurchaseFilter::Animal;
        }
        const bool filled = mainwindow::fillUnlessStopped(*lstPurchases, [&] {
            return financerows::purchaseRows(purchases(*connection, filter, window, currentAnimalId()));
        });
        // A stopped fill leaves the list with something other than these rows, so neither the
        // widths nor the sort mark are applied.
        if (!filled) return;
        fitColumns(lstPurchases, {4, 8});
        // Column 8 is the shown purchase date, whose text does not sort by time; its sort key is
        // the SQL date in column 9.
        lstPurchases->markSorted(8, Qt::DescendingOrder);
    });
}

// ---- For Sale ----

void FinanceSection::LoadFinanceForSale()
{
    guarded::run("frmTree.LoadFinanceForSale", [&] {
        // "id", "SQL" and "Price" stand as they are, whatever the language.
        const QStringList shown = translated({"NameId", "Name", "For Sale"});
        // Translated in two parts because untranslated headings stand between them. The result is
        // twelve columns: For Sale and its SQL date at 3 and 4, Paid and its SQL date at 9 and 10.
        // rowClicked reads the animal's id from column 1.
        const QStringList rest = translated({"Buyer", "Deposit", "Owing", "Paid"});
        lstForSale->setHeadings(QStringList{QStringLiteral("id")} + shown
                                + QStringList{QStringLiteral("SQL For Sale"), QStringLiteral("Price")} + rest
                                + QStringList{QStringLiteral("SQL Paid"), gl(QStringLiteral("Notes"))});
        loadOptions(cboForSaleOptions, 0);
        FillForSaleList(0);
    });
}

void FinanceSection::FillForSaleList(int option)
{
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.FillForSaleList", [&] {
        db::Connection* connection = openDatabase(host_);
        if (!connection) return lstForSale->clearRows();
        // Options 0 and 1 list the same records. An index outside 0 to 2 asks for Nothing, unlike
        // the purchase list, which falls back to All.
        const ForSaleFilter filter = option == 0 || option == 1 ? ForSaleFilter::MarkedForSale
                                     : option == 2              ? ForSaleFilter::FutureAvailable
                                                                : ForSaleFilter::Nothing;
        const bool filled = mainwindow::fillUnlessStopped(*lstForSale, [&] {
            return financerows::forSaleRows(forSale(*connection, filter, today()), moneyPattern());
        });
        if (!filled) return;
        fitColumns(lstForSale, {3, 9});
    });
}

// ---- Sold ----

void FinanceSection::LoadFinanceSales()
{
    guarded::run("frmTree.LoadFinanceSales", [&] {
        lstSold->setHeadings(saleHeadings(host_.openHerd().get()));
        loadOptions(cboSaleOptions, currentAnimalNamed() ? 2 : 0);
        FillSoldList(cboSaleOptions->currentIndex());
    });
}

void FinanceSection::FillSoldList(int option)
{
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.FillSoldList", [&] {
        cboYearSold->setVisible(option == 1);
        if (!openDatabase(host_)) return lstSold->clearRows();
        // Nothing is the starting point, so an index without a case, -1 included, lists no sales.
        SoldFilter filter = SoldFilter::Nothing;
        DateWindow window;
        switch (option) {
        case 0:
            filter = SoldFilter::Sales;
            window = DateWindow::lastTwelveMonths(today());
            break;
        case 1:
            filter = SoldFilter::Sales;
            window = DateWindow::ofYear(cboYearSold->currentText());
            break;
        case 2: filter = SoldFilter::Animal; break;
        case 3: filter = SoldFilter::Offspring; break;
        // The same filter as options 0 and 1 but with the window left without dates, so neither a
        // year nor the last twelve months is picked out.
        case 4: filter = SoldFilter::Sales; break;
        default: break;
        }
        // The list keeps this herd's connection to read its animals from as
        // its rows are shown.
        const bool filled = mainwindow::fillUnlessStopped(*lstSold, [&] {
            return financerows::soldRows(sales(host_.openHerd()->sharedConnection(), filter, window, currentAnimalId()),
                                         moneyPattern());
        });
        if (!filled) return;
        fitColumns(lstSold, {4, 8});
        lstSold->markSorted(8, Qt::DescendingOrder);
    });
}

// ---- Produce ----

void FinanceSection::LoadFinanceProduce()
{
    guarded::run("frmTree.LoadFinanceProduce", [&] {
        {
            // The inner block ends these guards before the one fill below. FillProduceList does
            // not look at the hold, so it is the two blockers that keep the combo changes from
            // filling the list several times over.
            const mainwindow::HeldListFills hold(listFills_);
            const QSignalBlocker quietProduct(cboProduce);
            const QSignalBlocker quietOptions(cboProduceOptions);
            produceChart->setMode(QStringLiteral("produce"));
            produceChart->setSubjectAnimalId(currentAnimalId());
            lists::fillSingleChoiceCombo(host_.openHerd().get(), records::Table::Products, QStringLiteral("productName"), cboProduce);
            // Without a defined product, the one typed in the first entry.
            if (cboProduce->currentText().isEmpty())
                lists::fillSingleChoiceCombo(host_.openHerd().get(), records::Table::Produce, QStringLiteral("product"), cboProduce);
            // The blocker also silences the handler that passes a new product to the chart, so it
            // is passed here by hand.
            produceChart->setProduct(cboProduce->currentText());
            optionCombos_.cboLoadOptions(cboProduceOptions);
            cboProduceOptions->setCurrentIndex(currentAnimalNamed() ? 2 : 0);
        }
        // FillProduceList leaves the chart alone when no herd is open, the option is out of range
        // or the fill is stopped. Choosing here first makes sure the chart is refreshed for the
        // new animal and product in those cases too.
        chooseChartComparison(currentComparison);
        FillProduceList(cboProduceOptions->currentIndex());
    });
}

void FinanceSection::chooseChartComparison(int comparison)
{
    // The chart is refreshed even when it has no such button, since callers also count on this for
    // a new product or list.
    if (QRadioButton* compare = produceChart->optCompare(comparison)) compare->setChecked(true);
    produceChart->refresh();
}

void FinanceSection::FillProduceList(int option)
{
    guarded::run("frmTree.FillProduceList", [&] {
        cboYearProduce->setVisible(option == 1);
        // Done before the early returns below, so Edit and Delete match the option even when the
        // list ends up empty.
        showProduceEditing(option);
        db::Connection* connection = openDatabase(host_);
        const QString product = cboProduce->currentText();
        if (!connection || option < 0 || option > 5) {
            lstProduce->clearRows();
            return;
        }
        // Options 4 and 5 show calculated averages, for the animal or for all, as plain text rows.
        // They leave before the date column is widened and marked, as those steps belong to the
        // entry list.
        if (option == 4 || option == 5) {
            const bool filled = mainwindow::fillUnlessStopped(*lstProduce, [&] {
                const calc_produce::Averages averages =
                    option == 4 ? calc_produce::getProduceAverage(*connection, currentAnimalId(), product, today())
                                : calc_produce::getProduceAverageAll(*connection, product, today());
                std::vector<QStringList> rows;
                rows.reserve(averages.rows.size());
                for (const calc_produce::ListRow& row : averages.rows) rows.emplace_back(row.begin(), row.end());
                return rows;
            });
            if (filled) chooseChartComparison(option == 4 ? currentComparison : allRecordsComparison);
            return;
        }
        DateWindow window;
        // Options 2 and 3 keep a window without dates: 2 is narrowed to the animal by the flag in
        // the query call, 3 takes the product's entries of all animals.
        if (option == 0) window = DateWindow::lastTwelveMonths(today());
        if (option == 1) window = DateWindow::ofYear(cboYearProduce->currentText());
        const bool filled = mainwindow::fillUnlessStopped(*lstProduce, [&] {
            const QString unit = dataConnect::getProductMeasure(*connection, product);
            return financerows::produceRows(
                lists::finance::produce(*connection, product, window, option == 2, currentAnimalId()), unit);
        });
        if (!filled) return;
        fitColumns(lstProduce, {4});
        // Here the hidden SQL date comes before the shown one: column 4 sorts by column 3.
        lstProduce->markSorted(4, Qt::DescendingOrder);
        chooseChartComparison(option == 3 ? allRecordsComparison : currentComparison);
    });
}

// The monthly averages list no single record: Edit and Delete have none to
// act on. The bar's buttons are the page's only while it is the one shown.
void FinanceSection::showProduceEditing(int option)
{
    // These two must stay equal to the options FillProduceList treats as averages.
    constexpr int monthlyForAnimal = 4;
    constexpr int monthlyForAll = 5;
    // LoadFinance writes this key before it calls the page's loader, so the test already holds
    // during the page's first fill.
    if (publicVar.activeTab.compare(QLatin1String("Produce"), Qt::CaseInsensitive) != 0) return;
    using enum mainwindow::RecordButton;
    host_.enableRecordButtons({Edit, Delete}, option != monthlyForAnimal && option != monthlyForAll);
}

// ---- Expenditure ----

void FinanceSection::LoadFinanceExpenditure()
{
    guarded::run("frmTree.LoadFinanceExpenditure", [&] {
        cboYearExpend->hide();
        cboYearFiscal->hide();
        {
            // A change of category refills the list through its handler. Blocked, the old option
            // is not listed once more just before the new one is chosen.
            const QSignalBlocker quiet(cboCategory);
            cboCategory->setCurrentText(QString());
        }
        loadOptions(cboFinanceOptions, currentAnimalNamed() ? 2 : 0);
        FillExpenditureList(cboFinanceOptions->currentIndex());
    });
}

QString FinanceSection::getFinancialStartDate(const QString& yearEnd)
{
    // Takes the digits at the start of the combo's text and ignores what follows them. Without
    // digits the year becomes 0, and the text built from it is no valid yyyy-MM-dd date.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(cboYearExpend->currentText());
    const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
    struct End {
        const char* text;
        int yearsBack;
        const char* start;
    };
    // Only a year ending on December 31 starts in the same calendar year. With 2024 in the combo,
    // "December 31" gives 2024-01-01, "June 30" gives 2023-07-01 and "April 5" gives 2023-04-06.
    static constexpr End ends[] = {{"December 31", 0, "-01-01"},
                                   {"June 30", 1, "-07-01"},
                                   {"March 31", 1, "-04-01"},
                                   {"September 30", 1, "-10-01"},
                                   {"April 5", 1, "-04-06"}};
    // The match is exact, case included, so these texts have to stay the same as the untranslated
    // ones cboLoadFinancialYears offers.
    for (const End& end : ends)
        if (yearEnd == QLatin1String(end.text))
            return QString::number(year - end.yearsBack) + QLatin1String(end.start);
    return {};
}

void FinanceSection::cboLoadFinancialYears()
{
    // Clearing and refilling changes the combo's text, which would refill the Expenditure list;
    // callers block its signals first and put the user's choice back afterwards where it matters.
    cboYearFiscal->clear();
    cboYearFiscal->addItems({QStringLiteral("December 31"), QStringLiteral("June 30"), QStringLiteral("March 31"),
                             QStringLiteral("September 30"), QStringLiteral("April 5")});
    cboYearFiscal->setCurrentText(QStringLiteral("December 31"));
}

void FinanceSection::FillExpenditureList(int option)
{
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.FillExpenditureList", [&] {
        // With no option chosen the animal's records are listed. Set before the lines below, so
        // the year combos and the filter all follow the replaced value.
        if (option == -1) option = 2;
        cboYearExpend->setVisible(option == 1);
        cboYearFiscal->setVisible(option == 1);
        QString category = cboCategory->currentText();
        // This entry means no particular category, so the query gets the same empty text as for a
        // blank combo. The comparison is with the translated word because the combo holds what the
        // user sees.
        if (category == gl(QStringLiteral("General Expenses"))) category.clear();
        // Options 0 and 1 share All and differ only in their window; 2 and 3 set a filter and
        // leave the window without dates.
        ExpenditureFilter filter = option == 2 ? ExpenditureFilter::Animal
                                   : option == 3 ? ExpenditureFilter::General
                                                 : ExpenditureFilter::All;
        DateWindow window;
        if (option == 0) window = DateWindow::lastTwelveMonths(today());
        if (option == 1) {
            // Without a start the fiscal view lists nothing.
            const QDate start = QDate::fromString(getFinancialStartDate(cboYearFiscal->currentText()),
                                                  QStringLiteral("yyyy-MM-dd"));
            // The second bound is the first day of the next fiscal year: for "June 30" and 2024
            // the window is built from 2023-07-01 and 2024-07-01. An invalid start stays invalid
            // after addYears.
            window = DateWindow::between(start, start.addYears(1));
        }
        // One object for both the list's rows and the totals, so they cannot differ. It is filled
        // inside the callback and from then on kept as const.
        auto listed = std::make_shared<lists::finance::Expenditures>();
        paintExpenditureColours();
        const bool filled = mainwindow::fillUnlessStopped(*lstExpenditure, [&] {
            // Without an open herd the records stay empty and the fill still counts as done: the
            // list has no rows and the totals are zero.
            if (db::Connection* connection = openDatabase(host_))
                *listed = expenditure(*connection, filter, window, currentAnimalId(), category);
            return financerows::expenditureRows(listed, moneyPattern(), gl(QStringLiteral("General Expense")));
        });
        // The totals stand for the rows listed: none while the list says the file is in use.
        expenditureListed_ = filled ? std::move(listed) : nullptr;
        // Called before the return below, so a stopped fill does not leave the previous list's
        // totals on the label.
        getFinanceTotals();
        if (!filled) return;
        fitColumns(lstExpenditure, {2}, {6, 7});
        lstExpenditure->markSorted(2, Qt::DescendingOrder);
    });
}

void FinanceSection::getFinanceTotals()
{
    guarded::run("frmTree.getFinanceTotals", [&] {
        // Without listed rows a default Totals is used, so the label shows zero amounts rather
        // than old ones.
        const financerows::Totals totals =
            expenditureListed_ ? financerows::totalsOf(*expenditureListed_) : financerows::Totals{};
        // The words fill TotalWords by position: income, expenses, total. Another order would put
        // the wrong word beside an amount.
        lblFinanceTotals->setText(financerows::totalsText(
            totals, moneyPattern(), {gl(QStringLiteral("Income")), gl(QStringLiteral("Expenses")), gl(QStringLiteral("Total"))}));
        QPalette palette = lblFinanceTotals->palette();
        // Blue needs a balance above zero. Income of 120.00 against expenses of 120.00 gives 0.00
        // and shows red, as does an empty list.
        palette.setColor(QPalette::WindowText, totals.balance() > Money() ? QColor(0, 0, 255) : QColor(255, 0, 0));
        lblFinanceTotals->setPalette(palette);
    });
}

// ---- Waiting ----

void FinanceSection::LoadFinanceWaiting()
{
    guarded::run("frmTree.LoadFinanceWaiting", [&] {
        // The hidden columns, the mark and "Received" stand as they are.
        lstWaiting->setHeadings(
            QStringList{QStringLiteral("id"), financerows::receivedMark, QStringLiteral("SQLAppliedDate")}
            + translated({"Applied", "Buyer", "Litter Father", "Litter Mother"}) + QStringList{QStringLiteral("SQLDueDate")}
            + translated({"Due", "Name", "Price", "Status", "Deposit"})
            + QStringList{QStringLiteral("SQLReceivedDate"), QStringLiteral("Received"), gl(QStringLiteral("Notes"))});
        lstWaiting->setColumnWidthsText(waitingWidths);
        loadOptions(cboWaitingOptions, currentAnimalNamed() ? 2 : 0);
        FillWaitingList(cboWaitingOptions->currentIndex());
    });
}

void FinanceSection::FillWaitingList(int option)
{
    if (optionCombos_.dontFillList()) return;
    guarded::run("frmTree.FillWaitingList", [&] {
        cboYearWaiting->setVisible(option == 1);
        db::Connection* connection = openDatabase(host_);
        if (!connection) return lstWaiting->clearRows();
        // Options 0 and 1 keep All and set a window; 2 to 4 change the filter and set no dates. An
        // index without a case lists All, where the sold list would show nothing.
        WaitingFilter filter = WaitingFilter::All;
        DateWindow window;
        switch (option) {
        case 0: window = DateWindow::lastTwelveMonths(today()); break;
        case 1: window = DateWindow::ofYear(cboYearWaiting->currentText()); break;
        case 2: filter = WaitingFilter::Parent; break;
        case 3: filter = WaitingFilter::Received; break;
        case 4: filter = WaitingFilter::NotReceived; break;
        default: break;
        }
        const bool filled = mainwindow::fillUnlessStopped(*lstWaiting, [&] {
            return financerows::waitingRows(waiting(*connection, filter, window, currentAnimalId()), moneyPattern());
        });
        if (!filled) return;
        fitColumns(lstWaiting, {3, 8, 14}, {10, 12});
        // The applied date in column 3 sorts by its SQL date in column 2. The mark in column 1 and
        // Received in column 14 share the key in column 13.
        lstWaiting->markSorted(3, Qt::DescendingOrder);
    });
}

// ---- Dispatch ----

void FinanceSection::LoadFinance()
{
    using enum mainwindow::RecordButton;
    // What most pages offer for their list.
    const mainwindow::RecordButtons listButtons = {Add, Edit, Delete, Export, Pdf, Print};
    // Key, buttons, then the page's loader: the loader reads the key.
    switch (TabStripFinance->value()) {
    // The case numbers follow the order of the tabs; a tab moved or inserted needs its case moved
    // with it.
    case 0:
        publicVar.activeTab = QStringLiteral("Purchases");
        host_.showRecordButtons(listButtons);
        LoadFinancePurchases();
        break;
    case 1:
        publicVar.activeTab = QStringLiteral("For Sale");
        host_.showRecordButtons(listButtons);
        LoadFinanceForSale();
        break;
    case 2:
        publicVar.activeTab = QStringLiteral("Sold");
        host_.showRecordButtons(listButtons);
        LoadFinanceSales();
        break;
    case 3:
        publicVar.activeTab = QStringLiteral("Produce");
        host_.showRecordButtons({Add, Edit, Delete, Pdf, Export, PdfChart, Print});
        // Runs after the buttons are shown because its fill may then disable Edit and Delete for a
        // monthly averages option; the other way round, showing the buttons could undo that.
        LoadFinanceProduce();
        break;
    case 4:
        publicVar.activeTab = QStringLiteral("Expenditure");
        host_.showRecordButtons(listButtons);
        LoadFinanceExpenditure();
        break;
    case 5:
        publicVar.activeTab = QStringLiteral("Waiting");
        // Done and NotDone belong to this page alone, and rowClicked offers the same set again for
        // a row of this list.
        host_.showRecordButtons({Add, Edit, Delete, Done, NotDone, Pdf, Print});
        LoadFinanceWaiting();
        break;
    default:
        break; // no such page: nothing changes
    }
}

void FinanceSection::TabStripFinance_Change()
{
    LoadFinance();
}
