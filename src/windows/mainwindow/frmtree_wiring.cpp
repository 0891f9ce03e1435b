// Each handled event of a control reaches the window's method named after the
// control and the event.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"

// Reads controls of the open page and the record bar, so both must exist before this runs. With
// the window as context object, the connections end when it is destroyed.
void frmTree::connectHandlers()
{
    // The lambda drops the slider's new value, as the handler takes no argument.
    connect(sldFontSize, &QSlider::valueChanged, this, [this]() { sldFontSize_ValueChanged(); });
    connect(sldFontSize, &Slider::mouseMove, this, [this](int x, int y) { sldFontSize_MouseMove(x, y); });
    connect(openPage().lblVelmoranFolder, &Label::mouseDown, this, [this](int x, int y) { lblVelmoranFolder_MouseDown(x, y); });
    connect(openPage().lblVelmoranFolder, &Label::mouseMove, this, [this](int x, int y) { lblVelmoranFolder_MouseMove(x, y); });
    connect(openPage().lblVelmoranFolder, &Label::mouseExit, this, &frmTree::lblVelmoranFolder_MouseExit);
    connect(openPage().btnDefaultFolder, &PictureButton::mouseUp, this, [this](int x, int y) { btnDefaultFolder_MouseUp(x, y); });
    connect(openPage().btnDefaultFolder, &PictureButton::mouseDown, this, [this](int x, int y) { btnDefaultFolder_MouseDown(x, y); });
    connect(openPage().btnDefaultFolder, &PictureButton::mouseEnter, this, &frmTree::btnDefaultFolder_MouseEnter);
    connect(openPage().btnDefaultFolder, &PictureButton::mouseExit, this, &frmTree::btnDefaultFolder_MouseExit);
    connect(recordBar().btnGenericSwapPics, &QPushButton::clicked, this, &frmTree::showSwap);
    recordBar().connectRecordActions();
    // The tab lists' year combos: filled now, refilled as their list opens.
    wireYearCombos();
}

void frmTree::runOpenEvents()
{
    // The splitters learn which controls they move from the slots on this signal, such as
    // HealthSection::imSplitWeights_Open. Those slots must be connected before this runs, since a
    // signal without a listener is lost. The search reaches nested children, so splitters inside
    // panels are included.
    for (uxSplitter* bar : findChildren<uxSplitter*>()) Q_EMIT bar->open();
    openPage().fmeLinks_Open();
    recordBar().buttonContainer_Open();
}
