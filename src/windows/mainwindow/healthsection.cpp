// The Health section: which page shows, its key and record buttons. Each
// page has a file of its own.
#include "windows/mainwindow/healthsection.h"

#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "base/language.h"
#include "windows/weightchart/weightchart.h"

#include <QRadioButton>

// Only the references inside the Window are kept, so the struct may be temporary, but the objects
// it refers to must outlive the section.
HealthSection::HealthSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent)
    : QObject(parent), host_(window.host), currentAnimal_(window.currentAnimal), pageRefresh_(window.pageRefresh),
      optionCombos_(window.optionCombos), listFills_(window.listFills), recordWindows_(window.recordWindows)
{
    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_HEALTH_SETS(OSTREVANE_BIND_SET)
    setClock({});
    // The two macros above must have bound the controls first, since this and the lines below
    // dereference them.
    connectHandlers();
    picChart->setBackColor(Qt::white);
    // The herd is asked for each time the chart calls this, not fixed now, so one opened after
    // construction is found.
    picChart->setHerdSource([this] { return host_.openHerd(); });
    connectNotesEvents();
}

void HealthSection::setClock(Clock clock)
{
    // An empty clock stands for the system time, so clock_ can be called without a check; the
    // constructor passes {} for that reason.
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

// Loads the page the panel shows. The untranslated key in publicVar.activeTab is set before the
// page's loader runs.
void HealthSection::LoadHealth()
{
    using enum mainwindow::RecordButton;
    // The page's loader fills its own list; the other fillers wait until it
    // ends, and fill again afterwards however the loading ended.
    const mainwindow::HeldListFills hold(listFills_);
    // What was done before a failure (the key, the buttons) stays.
    guarded::run("frmTree.LoadHealth", [&] {
        lblNotes->setText(language::gl(QStringLiteral("Notes")));
        switch (TabStripHealth->value()) {
        case 1:
            publicVar.activeTab = QStringLiteral("Diet");
            host_.showRecordButtons({Add, Pdf, Export, Print, HtmlList});
            LoadHealthDiet();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Weights");
            LoadHealthWeights();
            host_.showRecordButtons({Add, Pdf, Export, Print, PdfChart, HtmlList});
            // Goes back to the first comparison after the load; the chart may have no such button,
            // hence the null check.
            if (QRadioButton* current = picChart->optCompare(0)) current->setChecked(true);
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Health Notes");
            host_.showRecordButtons({Add, Edit, Pdf, Print});
            LoadHealthNotes();
            break;
        // Treatments is page 0 and also the fallback for a value outside 1 to 3.
        default:
            publicVar.activeTab = QStringLiteral("Treatments");
            host_.showRecordButtons({Add, Calendar, Pdf, Export, HtmlList});
            LoadHealthTreatments();
            break;
        }
    });
}

// Page changes made by code arrive here too, unless the panel's signals are blocked, as
// chooseTabHeading does before its own load.
void HealthSection::TabStripHealth_Change()
{
    LoadHealth();
}

void HealthSection::imSplitWeights_Open()
{
    // The flag tells the sides of the bar apart: true for the list before it, false for the chart
    // after it.
    imSplitWeights->AddControl(lstWeight, true);
    imSplitWeights->AddControl(picChart, false);
}
