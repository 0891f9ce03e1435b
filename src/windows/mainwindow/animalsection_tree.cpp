// The Tree tab: the current animal's pedigree chart of five or six
// generations, moved under its background by two scroll bars, with a way back
// through the animals reached by clicking chart boxes.

#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/backhistory.h"
#include "data/db/guarded.h"

#include "base/darkmode.h"
#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/describe/animaltexts.h"
#include "widgets/ccpedigree.h"
#include "widgets/frmlargemessage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Every chart is laid out at this size, far larger than its background.
constexpr QSize chartSize(1221, 1116);
constexpr int fiveGenerations = 5;

// A bar that moves `contentLength` pixels of chart through `viewLength` pixels
// of background: its largest value shows the chart's far edge.
void fitBar(QScrollBar* bar, int contentLength, int viewLength)
{
    bar->setRange(0, std::max(0, contentLength - viewLength));
    bar->setPageStep(std::max(1, viewLength));
}

} // namespace

void AnimalSection::connectTreeHandlers()
{
    connect(cboTreeView, &QComboBox::currentIndexChanged, this, &AnimalSection::cboTreeView_Change);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &AnimalSection::ScrollBar1_ValueChanged);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &AnimalSection::ScrollBar2_ValueChanged);
    connect(cvsBack, &PictureButton::mouseDown, this, &AnimalSection::cvsBack_MouseDown);
    connect(cmdFillFamily, &QPushButton::clicked, this, &AnimalSection::cmdFillFamily_Action);
    for (ccPedigree* chart : {static_cast<ccPedigree*>(familyTree_Five), static_cast<ccPedigree*>(familyTree_Six)}) {
        connect(chart, &ccPedigree::animalClicked, this, &AnimalSection::chartBoxClicked);
        chart->setHerdSource([this] { return links_.host.openHerd(); });
        connectChartMenu(*chart);
        chart->resize(chartSize);
    }
    canvasTreeBackground->installEventFilter(this);
    applyTreeBackground();
    updateTreeScrollRanges();
}

bool AnimalSection::eventFilter(QObject* watched, QEvent* event)
{
    // A new font sends the box a resize of its own size: only a new width counts.
    if (watched == grpIndividual && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<const QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) fitIndividualHeading();
    }
    if (watched == canvasTreeBackground) {
        switch (event->type()) {
        case QEvent::Resize: updateTreeScrollRanges(); break;
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange: applyTreeBackground(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

ccPedigree* AnimalSection::chosenChart() const
{
    const QAbstractButton* five = optTreeGenGroup_->button(fiveGenerations);
    if (five && five->isChecked()) return familyTree_Five;
    return familyTree_Six;
}

// The bars' values are the chart's offset under the background, so every part
// of the chart can be brought into view whatever the background's size.
void AnimalSection::updateTreeScrollRanges()
{
    const QSize view = canvasTreeBackground->size();
    fitBar(ScrollBar1, chartSize.height(), view.height());
    fitBar(ScrollBar2, chartSize.width(), view.width());
    placeChosenChart();
}

void AnimalSection::placeChosenChart()
{
    chosenChart()->move(-ScrollBar2->value(), -ScrollBar1->value());
}

void AnimalSection::applyTreeBackground()
{
    canvasTreeBackground->setFill(darkmode::isDark(canvasTreeBackground->palette()) ? Qt::black : Qt::white);
}

void AnimalSection::ShowTree()
{
    // The charts keep the state they reached.
    guarded::run("AnimalSection.ShowTree", [this] { LoadTree(); });
}

void AnimalSection::LoadTree()
{
    ccPedigree* shown = chosenChart();
    ccPedigree* other = shown == familyTree_Five ? static_cast<ccPedigree*>(familyTree_Six) : familyTree_Five;
    familyTree_Five->resize(chartSize);
    familyTree_Six->resize(chartSize);
    updateTreeScrollRanges();
    shown->show();
    other->hide();
    shown->hidedetails();
    shown->processTree(currentAnimalId());
}

void AnimalSection::optTreeGen_Action(int)
{
    // A new chart starts at its top left.
    ScrollBar1->setValue(ScrollBar1->minimum());
    ScrollBar2->setValue(ScrollBar2->minimum());
    LoadTree();
}

// The chart reads the view while it fills: nothing moves.
void AnimalSection::cboTreeView_Change()
{
    chosenChart()->processTree(currentAnimalId());
}

void AnimalSection::ScrollBar1_ValueChanged()
{
    placeChosenChart();
}

void AnimalSection::ScrollBar2_ValueChanged()
{
    placeChosenChart();
}

bool AnimalSection::cvsBack_MouseDown(int, int)
{
    BackHistory& history = links_.backHistory;
    const QString id = history.take();
    if (history.isEmpty()) cvsBack->hide();
    if (id.isEmpty()) return false;
    links_.currentAnimal.SetCurrentAnimal(id);
    links_.pages.refreshTab();
    return false;
}

void AnimalSection::chartBoxClicked(const QString& id)
{
    if (id.isEmpty()) return;
    links_.backHistory.push(currentAnimalId());
    cvsBack->setVisible(!links_.backHistory.isEmpty());
    links_.currentAnimal.SetCurrentAnimal(id);
    links_.pages.refreshTab();
}

void AnimalSection::cmdFillFamily_Action()
{
    frmLargeMessage* results = frmLargeMessage::instance();
    // Not translated: the title is shown as it stands.
    results->setWindowTitle(QStringLiteral("Same Family Tree"));
    const std::shared_ptr<Herd> herd = links_.host.openHerd();
    results->txtDisplay->setPlainText(
        publicVar.A && herd ? animalText::getSiblings(*herd, publicVar.frmPrintIsOpen, *publicVar.A) : QString());
}
