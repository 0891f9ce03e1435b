// Each handled event of a control reaches the window's method named after the
// control and the event.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/openpage.h"

#include "widgets/lineageviews.h"

#include <QButtonGroup>

void frmTree::connectHandlers()
{
    connect(Canvas2, &PictureButton::mouseEnter, this, &frmTree::Canvas2_MouseEnter);
    connect(Canvas2, &PictureButton::mouseExit, this, &frmTree::Canvas2_MouseExit);
    connect(sldFontSize, &QSlider::valueChanged, this, [this]() { sldFontSize_ValueChanged(); });
    connect(sldFontSize, &Slider::mouseMove, this, [this](int x, int y) { sldFontSize_MouseMove(x, y); });
    connect(tabstripIndividual, &TabPanel::change, this, &frmTree::tabstripIndividual_Change);
    connect(imSplitJournal, &uxSplitter::open, this, &frmTree::imSplitJournal_Open);
    connect(imSplitIndividual, &uxSplitter::open, this, &frmTree::imSplitIndividual_Open);
    connect(optTreeGenGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optTreeGen_Action(index);
    });
    connect(openPage().lblVelmoranFolder, &Label::mouseDown, this, [this](int x, int y) { lblVelmoranFolder_MouseDown(x, y); });
    connect(openPage().lblVelmoranFolder, &Label::mouseMove, this, [this](int x, int y) { lblVelmoranFolder_MouseMove(x, y); });
    connect(openPage().lblVelmoranFolder, &Label::mouseExit, this, &frmTree::lblVelmoranFolder_MouseExit);
    connect(openPage().btnDefaultFolder, &PictureButton::mouseUp, this, [this](int x, int y) { btnDefaultFolder_MouseUp(x, y); });
    connect(openPage().btnDefaultFolder, &PictureButton::mouseDown, this, [this](int x, int y) { btnDefaultFolder_MouseDown(x, y); });
    connect(openPage().btnDefaultFolder, &PictureButton::mouseEnter, this, &frmTree::btnDefaultFolder_MouseEnter);
    connect(openPage().btnDefaultFolder, &PictureButton::mouseExit, this, &frmTree::btnDefaultFolder_MouseExit);
    connect(optDescendantViewGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optDescendantView_Action(index);
    });
    connect(TabStripHealth, &TabPanel::change, this, &frmTree::TabStripHealth_Change);
    connect(imSplitWeights, &uxSplitter::open, this, &frmTree::imSplitWeights_Open);
    connect(TabStripFinance, &TabPanel::change, this, &frmTree::TabStripFinance_Change);
    connect(TabStripBreeding, &TabPanel::change, this, &frmTree::TabStripBreeding_Change);
}

void frmTree::runOpenEvents()
{
    for (uxSplitter* bar : findChildren<uxSplitter*>()) Q_EMIT bar->open();
    openPage().fmeLinks_Open();
    recordBar().buttonContainer_Open();
}
