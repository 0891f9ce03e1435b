// The calculator's list views (stored coefficients, averages by year), its
// toolbar commands and the list's behaviour: row clicks, the back arrow and
// the formula's hover text.
#include "windows/calculator/frmcalculator.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/pictures.h"
#include "data/db/database.h"
#include "data/animals/lookups.h"
#include "data/herd/herd.h"
#include "data/lists/storedcoefficients.h"
#include "engine/pedigree/inbreedingrun.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "engine/reports/listpdf.h"
#include "widgets/recordlistsource.h"
#include "widgets/runinbackground.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "windows/exportlist.h"
#include "windows/frmmulticoi.h"
#include "windows/reports/pdffiles.h"

#include <QAction>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include "data/db/readonlyfile.h"

namespace {

using language::gl;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

const QString rowHint = QStringLiteral("Select a row to view individual calculation");

} // namespace

// ---- Stored coefficients ----

void frmCalculator::formatListAll()
{
    if (lstCoefficient->externalModel() != &coiResults)
        lstCoefficient->setExternalModel(&coiResults, CoiResultsModel::TagRole);
    lstCoefficient->setHeadingVisible(true);
    lstCoefficient->setColumnWidthsText(QStringLiteral("0,*,150,100,0,100,200,150"));
    lstCoefficient->sortByColumn(CoiResultsModel::Coefficient, Qt::DescendingOrder);
    setOrderShown(true);
    setGenerationsShown(false);
}

void frmCalculator::listStored()
{
    // Emptied first: the heading's sort would otherwise reorder the old rows.
    coiResults.clear();
    formatListAll();
    const bool myStock = ListContents.compare(gl("My Stock"), Qt::CaseInsensitive) == 0;
    setDescription(myStock ? QStringLiteral("List of coefficients saved for my stock.")
                           : QStringLiteral("List of all coefficients saved."));
    if (!herdOpen()) return;
    // The rows keep the listing's order; the heading shows the layout's sort.
    const std::optional<double> average = coiResults.showStoredList(
        herd()->connection(), herd()->user(), myStock, lists::storedCoefficients::orderOf(cboOrder->currentText()));
    if (!average) return;
    setDescription(gl("Average inbreeding coefficient") + QStringLiteral(": ")
                   + mysystem::formatCoiAsPercentage(*average, QString()) + QLatin1Char('\n') + rowHint);
}

void frmCalculator::cboOrder_Change()
{
    quietly("frmCalculator.cboOrder_Change", [this] { listStored(); });
}

// ---- Averages by year ----

void frmCalculator::formatListAverages()
{
    lstCoefficient->setExternalModel(nullptr);
    lstCoefficient->setColumnCount(3);
    lstCoefficient->setHeadings({gl("Year Born"), gl("Average (All Records)"), gl("Average (My Breeding)")});
    lstCoefficient->setColumnWidthsText(QStringLiteral("100,200,200"));
    setOrderShown(false);
}

void frmCalculator::listAverageCoi()
{
    if (!herdOpen()) return;
    const lists::storedCoefficients::Averages averages = lists::storedCoefficients::averages(herd()->connection());
    formatListAverages();
    lstCoefficient->clearRows();
    std::vector<QStringList> rows;
    for (const lists::storedCoefficients::YearAverage& year : averages.years) {
        if (year.year.isEmpty()) continue;
        rows.push_back({year.year, mysystem::formatCoiAsPercentage(0, year.all),
                        mysystem::formatCoiAsPercentage(0, year.myBreeding)});
    }
    lstCoefficient->setRows(std::move(rows));
    setDescription(gl("Average COI of all records: ")
                   + mysystem::formatCoiAsPercentage(averages.overall, QString()));
}

// ---- Toolbar ----

void frmCalculator::showopenToolbar()
{
    struct Item {
        const char* name;
        const char* caption;
        const QPixmap& (*picture)();
    };
    const Item items[] = {
        {"btnAll", "All", pictures::pedigree},          {"My Stock", "My Stock", pictures::heart},
        {"Update All", "Update All", pictures::calculator}, {"Update New", "Update New", pictures::calculator},
        {"Compare", "Compare", pictures::compare},      {"Average", "Average", pictures::calendar},
        {"Export", "Export", pictures::csv},            {"Pdf", "Pdf", pictures::pdf},
        {"Print", "Print", pictures::printer},
    };
    for (const Item& item : items)
        mysystem::AddToolItem(Toolbar11, false, QString::fromLatin1(item.name), gl(item.caption),
                              QIcon(item.picture()));
}

void frmCalculator::Toolbar11_Action(QAction* item)
{
    if (!item) return;
    const QString name = item->objectName();
    if (sameText(name, "btnAll") || sameText(name, "My Stock")) {
        quietly("frmCalculator.Toolbar11_Action", [&] {
            ListContents = sameText(name, "btnAll") ? gl("Show All") : gl("My Stock");
            listStored();
            setOrderShown(true);
        });
    } else if (sameText(name, "Update All")) {
        updateAll(false);
    } else if (sameText(name, "Update New")) {
        updateAll(true);
    } else if (sameText(name, "Compare")) {
        compare();
    } else if (sameText(name, "Average")) {
        quietly("frmCalculator.listAverageCoi", [this] { listAverageCoi(); });
    } else if (sameText(name, "Export")) {
        if (outputs.exportCsv) outputs.exportCsv(gl("COI"), lstCoefficient);
    } else if (sameText(name, "Pdf")) {
        pdfCommand();
    } else if (sameText(name, "Print")) {
        printCommand();
    }
}

void frmCalculator::updateAll(bool onlyNew)
{
    if (herd() && db::readOnlyFile::refused(herd()->connection())) return;
    // The lock holds for the whole run, which goes on while events come in.
    disableButtons();
    clearForm();
    coiRun_ = coiWaitWindow::run(inbreeding1, herd() ? herd()->sharedConnection() : nullptr,
                                 programSettings::databaseKey(), onlyNew, this,
                                 [this](CoiRunResult run) { runEnded(std::move(run)); });
}

void frmCalculator::runEnded(CoiRunResult run)
{
    if (closeAfterRun_) {
        // Closed during the run: nothing more is written into it.
        close();
        return;
    }
    if (run.end != CoiRunResult::End::NotStarted) setDescription(run.description);
    if (run.end == CoiRunResult::End::Completed) showRunResults(std::move(run.results));
    resetButtons();
    tellOutcomeBeforeTheFileGoes(run);
}

// A file handed over meanwhile closes this window as soon as the run has
// told its outcome: the description would go with it unseen, so the outcome
// is said in a message the user answers first. (A failure has said itself.)
void frmCalculator::tellOutcomeBeforeTheFileGoes(const CoiRunResult& run) const
{
    if (!background::fileChangeWaiting()) return;
    if (run.end == CoiRunResult::End::Completed)
        messages::msgBox(coirun::foundText(run.found, run.sum, run.total));
    else if (run.end == CoiRunResult::End::Interrupted)
        messages::msgBox(run.description);
}

void frmCalculator::showRunResults(CoiResults results)
{
    if (!herdOpen()) return;
    // The run read every cell on its own connection, in its order (highest
    // first, then name), and the generations in its pedigree.
    coiResults.showStoredList(herd()->connection(), herd()->user(), std::move(results.rows), std::move(results.depths));
}

void frmCalculator::compare()
{
    MultiCoiCalculator calculator;
    calculator.engine = &inbreeding1;
    calculator.results = &coiResults;
    calculator.formatListAll = [this] { formatListAll(); };
    calculator.disableButtons = [this] { disableButtons(); };
    calculator.resetButtons = [this] { resetButtons(); };
    calculator.clearNames = [this] {
        picName_1->txtName->clear();
        picName_2->txtName->clear();
    };
    calculator.setDescription = [this](const QString& text) { setDescription(text); };
    calculator.generations = [this] { return generationsChosen(); };
    frmMultiCOI::showWindow(herd(), calculator, this);
}

void frmCalculator::pdfCommand()
{
    const QString description = lblDescription->text();
    const QString first = picName_1->txtName->text();
    const QString second = picName_2->txtName->text();
    const QString title = first.isEmpty() || second.isEmpty()
                              ? description + gl("(Wright's Formula)") + QStringLiteral(" - ") + first
                                    + QLatin1Char(' ') + second
                              : description + QLatin1Char(' ') + gl("(test mating using Wright's formula)")
                                    + QStringLiteral(" - ") + first + QStringLiteral(" / ") + second;
    if (!outputs.pdfList) return;
    const QString written = outputs.pdfList(lstCoefficient, title, pdfFileTitle());
    if (!written.isEmpty() && outputs.showPdf) outputs.showPdf(written);
}

QString frmCalculator::pdfFileTitle() const
{
    // Named as the other lists' files are: what it holds, then whom.
    QStringList names;
    for (const QString& name : {picName_1->txtName->text(), picName_2->txtName->text()})
        if (!name.isEmpty()) names << name;
    if (names.isEmpty() && publicVar.A) names << publicVar.A->titleName;
    names.removeAll(QString());
    const QString title = gl("Inbreeding Coefficients");
    return names.isEmpty() ? title : title + QStringLiteral(" - ") + names.join(QStringLiteral(" / "));
}

void frmCalculator::printCommand()
{
    const QString title = gl("Inbreeding Coefficients") + QStringLiteral(" - ")
                          + mysystem::cShortDate(QDateTime::currentDateTime());
    if (outputs.printList) outputs.printList(*lpListboxPrinter1, lstCoefficient, title);
}

frmCalculator::Outputs frmCalculator::programOutputs()
{
    Outputs outputs;
    outputs.exportCsv = [](const QString& title, RecordList* list) {
        static_cast<void>(Export::exportCSV(title, list, QString(), QString()));
    };
    outputs.pdfList = [this](RecordList* list, const QString& title, const QString& fileTitle) {
        const RecordListSource source(*list);
        return Print::printPdfList(pdfFiles::askingTarget(herd().get(), publicVar.A), source, title, fileTitle);
    };
    outputs.showPdf = [](const QString& path) { pdfFiles::showWritten(path); };
    outputs.printList = [](lpListboxPrinter& printer, RecordList* list, const QString& title) {
        printer.Print(*list, title, true, false);
    };
    return outputs;
}

// ---- The list's behaviour ----

void frmCalculator::lstCoefficient_CellClick(int row)
{
    savedScrollPosition = lstCoefficient->verticalScrollBar()->value();
    const QString id = lstCoefficient->rowTag(row).toString();
    if (id.isEmpty()) return;
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(herd()->connection(), id);
    const bool male = animal.sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
    (male ? picName_1 : picName_2)->setChosen(animal.titleName(), id);
    cvsBack->show();
    calculateInbreeding();
}

void frmCalculator::cvsBack_MouseDown()
{
    quietly("frmCalculator.cvsBack_MouseDown", [this] {
        listStored();
        // The rows are laid out before the position is given back.
        lstCoefficient->doItemsLayout();
        lstCoefficient->verticalScrollBar()->setValue(savedScrollPosition);
        cvsBack->hide();
        lstCoefficient->setToolTip(QStringLiteral("Select to view individual calculation"));
    });
}

QString frmCalculator::formulaText()
{
    return QStringList{
        QStringLiteral("Wright's formula - FX = \u2211 [(1/2)^n+1(1+FA)]"),
        QStringLiteral("FX   - Inbreeding coefficient of individual."),
        QStringLiteral("\u2211      - Summation sign, indicating that the values in the brackets are to be added "
                       "together."),
        QStringLiteral("^n+1  - To the power of (number of generations between the sire and dam in each separate "
                       "path through the common ancestor + 1)."),
        QStringLiteral("FA  - Inbreeding coefficient of the common ancestor in each separate ancestry path."),
    }.join(QLatin1Char('\n'));
}

void frmCalculator::lstCoefficient_MouseMove(int x)
{
    if (cvsBack->isHidden()) {
        lstCoefficient->setToolTip(rowHint);
        return;
    }
    const bool rightQuarter = x > 0.75 * lstCoefficient->viewport()->width();
    lstCoefficient->setToolTip(rightQuarter ? formulaText() : QString());
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (lstCoefficient && watched == lstCoefficient->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            lstCoefficient_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        } else if (event->type() == QEvent::ToolTip) {
            // The list's own text, not a cell's.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (lstCoefficient->toolTip().isEmpty()) QToolTip::hideText();
            else QToolTip::showText(help->globalPos(), lstCoefficient->toolTip(), lstCoefficient->viewport());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
