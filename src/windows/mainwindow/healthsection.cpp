// The Health section: which page shows, its key and record buttons. Each
// page has a file of its own.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/animal.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "base/language.h"
#include "windows/weightchart/weightchart.h"

#include <QRadioButton>

#include <exception>

HealthSection::HealthSection(frmTree& window, const layout::ControlRegistry& controls)
    : QObject(&window), window_(window)
{
    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_HEALTH_SETS(OSTREVANE_BIND_SET)
    setClock({});
    connectHandlers();
    picChart->setBackColor(Qt::white);
    connectNotesEvents();
}

void HealthSection::setClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

void HealthSection::connectHandlers()
{
    connect(TabStripHealth, &TabPanel::change, this, &HealthSection::TabStripHealth_Change);
    connect(imSplitWeights, &uxSplitter::open, this, &HealthSection::imSplitWeights_Open);
    connectTreatmentHandlers();
    connectWeightHandlers();
    connectDietHandlers();
}

void HealthSection::LoadHealth()
{
    RecordBar& bar = window_.recordBar();
    // The page's loader fills its own list; the other fillers wait until it
    // ends, and fill again afterwards however the loading ended.
    const frmTree::ListFillHold hold(window_);
    try {
        lblNotes->setText(language::gl(QStringLiteral("Notes")));
        switch (TabStripHealth->value()) {
        case 1:
            publicVar.activeTab = QStringLiteral("Diet");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericPdf, bar.btnGenericExport, bar.btnGenericPrint,
                             bar.btnGenericHtmlList});
            LoadHealthDiet();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Weights");
            LoadHealthWeights();
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericPdf, bar.btnGenericExport, bar.btnGenericPrint,
                             bar.btnGenericPdfChart, bar.btnGenericHtmlList});
            if (QRadioButton* current = picChart->optCompare(0)) current->setChecked(true);
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Health Notes");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericPdf, bar.btnGenericPrint});
            LoadHealthNotes();
            break;
        default:
            publicVar.activeTab = QStringLiteral("Treatments");
            bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericCalendar, bar.btnGenericPdf, bar.btnGenericExport,
                             bar.btnGenericHtmlList});
            LoadHealthTreatments();
            break;
        }
    } catch (const std::exception& error) {
        // What was done (the key, the buttons) stays.
        Error::writeErrorLog(QStringLiteral("frmTree.LoadHealth"), QString::fromUtf8(error.what()));
    }
}

void HealthSection::TabStripHealth_Change()
{
    LoadHealth();
}

void HealthSection::imSplitWeights_Open()
{
    imSplitWeights->AddControl(lstWeight, true);
    imSplitWeights->AddControl(picChart, false);
}
