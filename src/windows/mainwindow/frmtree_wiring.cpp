// Each handled event of a control reaches the window's method named after the
// control and the event.
#include "windows/mainwindow/frmtree.h"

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
    connect(optDescendantViewGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optDescendantView_Action(index);
    });
    connect(fmeLinks, &GroupBox::dropObject, this, [this](const QStringList& p) { fmeLinks_DropObject(p); });
    connect(fmeLinks, &GroupBox::constructContextualMenu, this, [this](QMenu* m, int x, int y) { fmeLinks_ConstructContextualMenu(m, x, y); });
    connect(fmeLinks, &GroupBox::contextualMenuAction, this, [this](QAction* a) { fmeLinks_ContextualMenuAction(a); });
    for (size_t i = 0; i < linkIcon.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(linkIcon[i], &PictureButton::constructContextualMenu, this, [this, index](QMenu* m, int x, int y) { linkIcon_ConstructContextualMenu(index, m, x, y); });
    }
    for (size_t i = 0; i < linkIcon.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(linkIcon[i], &PictureButton::contextualMenuAction, this, [this, index](QAction* a) { linkIcon_ContextualMenuAction(index, a); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseExit, this, [this, index]() { link_MouseExit(index); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseEnter, this, [this, index]() { link_MouseEnter(index); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseDown, this, [this, index](int x, int y) { link_MouseDown(index, x, y); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::constructContextualMenu, this, [this, index](QMenu* m, int x, int y) { link_ConstructContextualMenu(index, m, x, y); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::contextualMenuAction, this, [this, index](QAction* a) { link_ContextualMenuAction(index, a); });
    }
    connect(lblVelmoranFolder, &Label::mouseDown, this, [this](int x, int y) { lblVelmoranFolder_MouseDown(x, y); });
    connect(lblVelmoranFolder, &Label::mouseMove, this, [this](int x, int y) { lblVelmoranFolder_MouseMove(x, y); });
    connect(lblVelmoranFolder, &Label::mouseExit, this, &frmTree::lblVelmoranFolder_MouseExit);
    connect(chkUpdates, &QCheckBox::toggled, this, [this]() { chkUpdates_Action(); });
    connect(btnFindRecent, &PictureButton::mouseUp, this, [this](int x, int y) { btnFindRecent_MouseUp(x, y); });
    connect(btnFindRecent, &PictureButton::mouseExit, this, &frmTree::btnFindRecent_MouseExit);
    connect(btnFindRecent, &PictureButton::mouseEnter, this, &frmTree::btnFindRecent_MouseEnter);
    connect(btnDefaultFolder, &PictureButton::mouseUp, this, [this](int x, int y) { btnDefaultFolder_MouseUp(x, y); });
    connect(btnDefaultFolder, &PictureButton::mouseDown, this, [this](int x, int y) { btnDefaultFolder_MouseDown(x, y); });
    connect(btnDefaultFolder, &PictureButton::mouseEnter, this, &frmTree::btnDefaultFolder_MouseEnter);
    connect(btnDefaultFolder, &PictureButton::mouseExit, this, &frmTree::btnDefaultFolder_MouseExit);
    connect(cmdUpdate, &QPushButton::clicked, this, [this]() { cmdUpdate_Action(); });
    connect(btnRefreshList, &PictureButton::mouseUp, this, [this](int x, int y) { btnRefreshList_MouseUp(x, y); });
    connect(btnRefreshList, &PictureButton::mouseExit, this, &frmTree::btnRefreshList_MouseExit);
    connect(btnRefreshList, &PictureButton::mouseEnter, this, &frmTree::btnRefreshList_MouseEnter);
    connect(cvsFacebook, &PictureButton::mouseUp, this, [this](int x, int y) { cvsFacebook_MouseUp(x, y); });
    connect(cvsFacebook, &PictureButton::mouseExit, this, &frmTree::cvsFacebook_MouseExit);
    connect(cvsFacebook, &PictureButton::mouseEnter, this, &frmTree::cvsFacebook_MouseEnter);
    connect(cvsRequestHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsRequestHelp_MouseUp(x, y); });
    connect(cvsRequestHelp, &PictureButton::mouseExit, this, &frmTree::cvsRequestHelp_MouseExit);
    connect(cvsRequestHelp, &PictureButton::mouseEnter, this, &frmTree::cvsRequestHelp_MouseEnter);
    connect(cvsHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsHelp_MouseUp(x, y); });
    connect(cvsHelp, &PictureButton::mouseExit, this, &frmTree::cvsHelp_MouseExit);
    connect(cvsHelp, &PictureButton::mouseEnter, this, &frmTree::cvsHelp_MouseEnter);
    connect(btnSearch, &PictureButton::mouseUp, this, [this](int x, int y) { btnSearch_MouseUp(x, y); });
    connect(btnSearch, &PictureButton::mouseExit, this, &frmTree::btnSearch_MouseExit);
    connect(btnSearch, &PictureButton::mouseEnter, this, &frmTree::btnSearch_MouseEnter);
    connect(btniCloud, &PictureButton::mouseExit, this, &frmTree::btniCloud_MouseExit);
    connect(btniCloud, &PictureButton::mouseEnter, this, &frmTree::btniCloud_MouseEnter);
    connect(tmrUpdate, &QTimer::timeout, this, [this]() { tmrUpdate_Action(); });
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmTree::Toolbar11_Action);
    connect(Toolbar11, &Toolbar1::dropDownMenuAction, this, [this](QAction* i, QAction* e) { Toolbar11_DropDownMenuAction(i, e); });
    connect(TabStripHealth, &TabPanel::change, this, &frmTree::TabStripHealth_Change);
    connect(imSplitWeights, &uxSplitter::open, this, &frmTree::imSplitWeights_Open);
    connect(TabStripFinance, &TabPanel::change, this, &frmTree::TabStripFinance_Change);
    connect(TabStripBreeding, &TabPanel::change, this, &frmTree::TabStripBreeding_Change);
}

void frmTree::runOpenEvents()
{
    for (uxSplitter* bar : findChildren<uxSplitter*>()) Q_EMIT bar->open();
    fmeLinks_Open();
    buttonContainer_Open();
}
