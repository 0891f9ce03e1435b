// The Weight page: the stored weighings, newest first, and the chart below
// them comparing the current animal with what the option lists.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/stoppedlist.h"
#include "windows/mainwindow/healthrows.h"
#include "windows/mainwindow/weightrows.h"

#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/rowpainting.h"
#include "windows/weightchart/weightchart.h"

#include <QSignalBlocker>

namespace {

enum Column { IdColumn = 0, SqlDateColumn = 2, DateColumn = 3, AgeColumn = 4, WeightColumn = 5, PregnantColumn = 6 };
constexpr int currentComparison = 0;
constexpr int allRecordsComparison = 3;

const QString namedWidths = QStringLiteral("0,0,0,150,150,150,80,*");
const QString otherWidths = QStringLiteral("0,150,0,150,150,150,80,*");

QString currentAnimalId()
{
    return publicVar.A ? publicVar.A->id : QString();
}

bool inPounds(const Herd* herd)
{
    return herd && herd->user().weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive);
}

} // namespace

void HealthSection::connectWeightHandlers()
{
    connect(cboWeightOptions, &QComboBox::currentIndexChanged, this,
            [this] { fillWeightList(cboWeightOptions->currentIndex()); });
    connect(cboYearWeight, &QComboBox::currentTextChanged, this,
            [this] { fillWeightList(cboWeightOptions->currentIndex()); });
    connect(lstWeight, &RecordList::cellClick, this, [this](int row, int, int, int) { lstWeight_CellClick(row); });
    // A typed text is no new option.
    cboWeightOptions->setInsertPolicy(QComboBox::NoInsert);
    lstWeight->setSortKeyColumn(DateColumn, SqlDateColumn);
    lstWeight->setRowBackgrounds(displayGraphics::paintRows);
    lstWeight->setColumnMarks(PregnantColumn, {{QStringLiteral("yes"), QStringLiteral("\u2713"), QColor(50, 200, 50)}});
}

void HealthSection::LoadHealthWeights()
{
    // On a failure the page keeps what it has.
    guarded::run("frmTree.LoadHealthWeights", [&] {
        {
            // The loader fills once, after choosing its option.
            const mainwindow::HeldListFills hold(listFills_);
            const QSignalBlocker quiet(cboWeightOptions);
            optionCombos_.cboLoadOptions(cboWeightOptions);
            const bool named = publicVar.A && !publicVar.A->name.isEmpty();
            cboWeightOptions->setCurrentIndex(named ? 0 : 1);
        }
        picChart->setMode(QStringLiteral("weight"));
        fillWeightList(cboWeightOptions->currentIndex());
        picChart->setSubjectAnimalId(currentAnimalId());
        picChart->refresh();
    });
}

void HealthSection::fillWeightList(int option)
{
    // On a failure the list keeps what it has.
    guarded::run("frmTree.fillWeightList", [&] {
        cboYearWeight->setVisible(option == 2);
        weightrows::Request request;
        request.option = option;
        request.animalId = currentAnimalId();
        request.yearText = cboYearWeight->currentText();
        const std::shared_ptr<Herd> herd = host_.openHerd();
        request.inPounds = inPounds(herd.get());
        const weightrows::Mode mode = weightrows::modeFor(option, !request.animalId.isEmpty());
        lstWeight->setColumnWidthsText(mode == weightrows::Mode::Name ? namedWidths : otherWidths);
        if (!herd || !herd->connection().isOpen())
            lstWeight->clearRows();
        else if (!mainwindow::fillUnlessStopped(*lstWeight, [&] { return weightrows::rows(herd->connection(), request); }))
            return;
        lstWeight->widenColumnToFit(DateColumn, mysystem::convSqlToShortDate(QStringLiteral("2024-12-28"))
                                                    + QStringLiteral("  (00:00)"));
        lstWeight->widenColumnToFit(AgeColumn, healthrows::longAgeSample());
        // The unit and the mark's word show whole in their headings.
        for (const int column : {WeightColumn, PregnantColumn})
            lstWeight->widenColumnToFit(column, lstWeight->headings().value(column));
        const int comparison = mode == weightrows::Mode::AllRecords ? allRecordsComparison : currentComparison;
        if (QRadioButton* compare = picChart->optCompare(comparison)) compare->setChecked(true);
        // The rows come newest first.
        lstWeight->markSorted(DateColumn, Qt::DescendingOrder);
    });
}

void HealthSection::lstWeight_CellClick(int row)
{
    currentWeightId = lstWeight->cell(row, IdColumn);
    using enum mainwindow::RecordButton;
    host_.showRecordButtons({Add, Edit, Delete, Pdf, Print});
}
