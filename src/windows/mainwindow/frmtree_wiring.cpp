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
    connect(cboJournalOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboJournalOptions_Change(); });
    connect(cboShowOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboShowOptions_Change(); });
    connect(cboYearShow, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearShow_Change(); });
    connect(cboYearShow, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearShow_MouseDown(x, y); });
    connect(cboYearShow, &ComboBox::mouseEnter, this, &frmTree::cboYearShow_MouseEnter);
    connect(lstDocuments, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstDocuments_CellClick(r, c, x, y); });
    connect(lstDocuments, &RecordList::headerPressed, this, [this](int c) { lstDocuments_HeaderPressed(c); });
    connect(lstDocuments, &RecordList::doubleClick, this, &frmTree::lstDocuments_DoubleClick);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this]() { ScrollBar1_ValueChanged(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this]() { ScrollBar2_ValueChanged(); });
    connect(imSplitJournal, &uxSplitter::open, this, &frmTree::imSplitJournal_Open);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmTree::txtSearch_TextChange);
    connect(imSplitIndividual, &uxSplitter::open, this, &frmTree::imSplitIndividual_Open);
    connect(lstJournal, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstJournal_CellClick(r, c, x, y); });
    connect(lstJournal, &RecordList::doubleClick, this, &frmTree::lstJournal_DoubleClick);
    connect(lstJournal, &RecordList::headerPressed, this, [this](int c) { lstJournal_HeaderPressed(c); });
    connect(cboYearJournal, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearJournal_Change(); });
    connect(cboYearJournal, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearJournal_MouseDown(x, y); });
    connect(cboYearJournal, &ComboBox::mouseEnter, this, &frmTree::cboYearJournal_MouseEnter);
    connect(lstShows, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstShows_CellClick(r, c, x, y); });
    connect(lstShows, &RecordList::headerPressed, this, [this](int c) { lstShows_HeaderPressed(c); });
    connect(lstShows, &RecordList::doubleClick, this, &frmTree::lstShows_DoubleClick);
    connect(lstShows, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstShows_ContextualMenuAction(a); });
    connect(lstShows, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstShows_ConstructContextualMenu(m, x, y); });
    connect(optTreeGenGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optTreeGen_Action(index);
    });
    connect(cmdFillFamily, &QPushButton::clicked, this, [this]() { cmdFillFamily_Action(); });
    connect(cboTreeView, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboTreeView_Change(); });
    connect(cvsBack, &PictureButton::mouseDown, this, [this](int x, int y) { cvsBack_MouseDown(x, y); });
    connect(canvasTreeBackground, &PictureButton::paint, this, [this](QPainter* g) { canvasTreeBackground_Paint(g); });
    connect(DescendantsTreeview1, &DescendantsTreeview::activate, this, &frmTree::DescendantsTreeview1_Activate);
    connect(btnRefreshDictionary, &PictureButton::mouseUp, this, [this](int x, int y) { btnRefreshDictionary_MouseUp(x, y); });
    connect(btnRefreshDictionary, &PictureButton::mouseDown, this, [this](int x, int y) { btnRefreshDictionary_MouseDown(x, y); });
    connect(btnRefreshDictionary, &PictureButton::mouseExit, this, &frmTree::btnRefreshDictionary_MouseExit);
    connect(btnRefreshDictionary, &PictureButton::mouseEnter, this, &frmTree::btnRefreshDictionary_MouseEnter);
    connect(optDescendantViewGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optDescendantView_Action(index);
    });
    connect(lstSearch, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstSearch_CellClick(r, c, x, y); });
    connect(lstSearch, &RecordList::doubleClick, this, &frmTree::lstSearch_DoubleClick);
    connect(lstSearch, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstSearch_ConstructContextualMenu(m, x, y); });
    connect(lstSearch, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstSearch_ContextualMenuAction(a); });
    connect(lstSearch, &RecordList::change, this, &frmTree::lstSearch_Change);
    connect(cvsShowSearch, &Label::mouseEnter, this, &frmTree::cvsShowSearch_MouseEnter);
    connect(cvsShowSearch, &Label::mouseDown, this, [this](int x, int y) { cvsShowSearch_MouseDown(x, y); });
    connect(cvsShowSearch, &Label::mouseUp, this, [this](int x, int y) { cvsShowSearch_MouseUp(x, y); });
    connect(btnClearRecent, &QPushButton::clicked, this, [this]() { btnClearRecent_Action(); });
    connect(tabSearch, &TabPanel::change, this, &frmTree::tabSearch_Change);
    connect(cboBreed2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboBreed2_Change(); });
    connect(cboBreed2, &ComboBox::mouseEnter, this, &frmTree::cboBreed2_MouseEnter);
    connect(cboBreed2, &ComboBox::keyUp, this, [this](const QString& k) { cboBreed2_KeyUp(k); });
    connect(cboBreed2, &ComboBox::mouseDown, this, [this](int x, int y) { cboBreed2_MouseDown(x, y); });
    connect(cboBreed2, &QComboBox::currentTextChanged, this, [this]() { cboBreed2_TextChanged(); });
    connect(optContainsGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optContains_Action(index);
    });
    connect(cboSearch2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboSearch2_Change(); });
    connect(cboBreed, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboBreed_Change(); });
    connect(cboBreed, &ComboBox::mouseEnter, this, &frmTree::cboBreed_MouseEnter);
    connect(cboBreed, &ComboBox::mouseDown, this, [this](int x, int y) { cboBreed_MouseDown(x, y); });
    connect(cboSearch, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboSearch_Change(); });
    connect(cboSearch, &ComboBox::mouseDown, this, [this](int x, int y) { cboSearch_MouseDown(x, y); });
    connect(cboGroup, &ComboBox::mouseDown, this, [this](int x, int y) { cboGroup_MouseDown(x, y); });
    connect(cboGroup, &ComboBox::mouseEnter, this, &frmTree::cboGroup_MouseEnter);
    connect(cboGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboGroup_Change(); });
    connect(chkMyStock, &QCheckBox::toggled, this, [this]() { chkMyStock_Action(); });
    connect(chkRecent, &QCheckBox::toggled, this, [this]() { chkRecent_Action(); });
    connect(txtFind, &TextField::mouseDown, this, [this](int x, int y) { txtFind_MouseDown(x, y); });
    connect(txtFind, &QLineEdit::textChanged, this, &frmTree::txtFind_TextChange);
    connect(btnClearGroups, &QPushButton::clicked, this, [this]() { btnClearGroups_Action(); });
    connect(optCStock, &QCheckBox::toggled, this, [this]() { optCStock_Action(); });
    connect(cmdExportSearch, &PictureButton::mouseDown, this, [this](int x, int y) { cmdExportSearch_MouseDown(x, y); });
    connect(cmdExportSearch, &PictureButton::mouseUp, this, [this](int x, int y) { cmdExportSearch_MouseUp(x, y); });
    connect(cmdPrintList, &PictureButton::mouseDown, this, [this](int x, int y) { cmdPrintList_MouseDown(x, y); });
    connect(cmdPrintList, &PictureButton::mouseUp, this, [this](int x, int y) { cmdPrintList_MouseUp(x, y); });
    connect(btnReset, &PictureButton::mouseDown, this, [this](int x, int y) { btnReset_MouseDown(x, y); });
    connect(btnReset, &PictureButton::mouseUp, this, [this](int x, int y) { btnReset_MouseUp(x, y); });
    connect(cmdSort, &PictureButton::mouseDown, this, [this](int x, int y) { cmdSort_MouseDown(x, y); });
    connect(cmdSort, &PictureButton::mouseUp, this, [this](int x, int y) { cmdSort_MouseUp(x, y); });
    connect(imgPin, &PictureButton::mouseDown, this, [this](int x, int y) { imgPin_MouseDown(x, y); });
    connect(chkShowPhotos, &QCheckBox::toggled, this, [this]() { chkShowPhotos_Action(); });
    connect(chkShowPrefix, &QCheckBox::toggled, this, [this]() { chkShowPrefix_Action(); });
    connect(imSplitSearch, &uxSplitter::open, this, &frmTree::imSplitSearch_Open);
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
    connect(btnFindRecent, &PictureButton::mouseDown, this, [this](int x, int y) { btnFindRecent_MouseDown(x, y); });
    connect(btnFindRecent, &PictureButton::mouseExit, this, &frmTree::btnFindRecent_MouseExit);
    connect(btnFindRecent, &PictureButton::mouseEnter, this, &frmTree::btnFindRecent_MouseEnter);
    connect(btnDefaultFolder, &PictureButton::mouseUp, this, [this](int x, int y) { btnDefaultFolder_MouseUp(x, y); });
    connect(btnDefaultFolder, &PictureButton::mouseDown, this, [this](int x, int y) { btnDefaultFolder_MouseDown(x, y); });
    connect(btnDefaultFolder, &PictureButton::mouseEnter, this, &frmTree::btnDefaultFolder_MouseEnter);
    connect(btnDefaultFolder, &PictureButton::mouseExit, this, &frmTree::btnDefaultFolder_MouseExit);
    connect(cmdUpdate, &QPushButton::clicked, this, [this]() { cmdUpdate_Action(); });
    connect(btnRefreshList, &PictureButton::mouseUp, this, [this](int x, int y) { btnRefreshList_MouseUp(x, y); });
    connect(btnRefreshList, &PictureButton::mouseDown, this, [this](int x, int y) { btnRefreshList_MouseDown(x, y); });
    connect(btnRefreshList, &PictureButton::mouseExit, this, &frmTree::btnRefreshList_MouseExit);
    connect(btnRefreshList, &PictureButton::mouseEnter, this, &frmTree::btnRefreshList_MouseEnter);
    connect(cvsFacebook, &PictureButton::mouseDown, this, [this](int x, int y) { cvsFacebook_MouseDown(x, y); });
    connect(cvsFacebook, &PictureButton::mouseUp, this, [this](int x, int y) { cvsFacebook_MouseUp(x, y); });
    connect(cvsFacebook, &PictureButton::mouseExit, this, &frmTree::cvsFacebook_MouseExit);
    connect(cvsFacebook, &PictureButton::mouseEnter, this, &frmTree::cvsFacebook_MouseEnter);
    connect(cvsRequestHelp, &PictureButton::mouseDown, this, [this](int x, int y) { cvsRequestHelp_MouseDown(x, y); });
    connect(cvsRequestHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsRequestHelp_MouseUp(x, y); });
    connect(cvsRequestHelp, &PictureButton::mouseExit, this, &frmTree::cvsRequestHelp_MouseExit);
    connect(cvsRequestHelp, &PictureButton::mouseEnter, this, &frmTree::cvsRequestHelp_MouseEnter);
    connect(cvsHelp, &PictureButton::mouseDown, this, [this](int x, int y) { cvsHelp_MouseDown(x, y); });
    connect(cvsHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsHelp_MouseUp(x, y); });
    connect(cvsHelp, &PictureButton::mouseExit, this, &frmTree::cvsHelp_MouseExit);
    connect(cvsHelp, &PictureButton::mouseEnter, this, &frmTree::cvsHelp_MouseEnter);
    connect(btnSearch, &PictureButton::mouseUp, this, [this](int x, int y) { btnSearch_MouseUp(x, y); });
    connect(btnSearch, &PictureButton::mouseDown, this, [this](int x, int y) { btnSearch_MouseDown(x, y); });
    connect(btnSearch, &PictureButton::mouseExit, this, &frmTree::btnSearch_MouseExit);
    connect(btnSearch, &PictureButton::mouseEnter, this, &frmTree::btnSearch_MouseEnter);
    connect(btniCloud, &PictureButton::mouseUp, this, [this](int x, int y) { btniCloud_MouseUp(x, y); });
    connect(btniCloud, &PictureButton::mouseDown, this, [this](int x, int y) { btniCloud_MouseDown(x, y); });
    connect(btniCloud, &PictureButton::mouseExit, this, &frmTree::btniCloud_MouseExit);
    connect(btniCloud, &PictureButton::mouseEnter, this, &frmTree::btniCloud_MouseEnter);
    connect(tmrDownloadProgress, &QTimer::timeout, this, [this]() { tmrDownloadProgress_Action(); });
    connect(tmrUpdate, &QTimer::timeout, this, [this]() { tmrUpdate_Action(); });
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmTree::Toolbar11_Action);
    connect(Toolbar11, &Toolbar1::dropDownMenuAction, this, [this](QAction* i, QAction* e) { Toolbar11_DropDownMenuAction(i, e); });
    connect(TabStripHealth, &TabPanel::change, this, &frmTree::TabStripHealth_Change);
    connect(cboVaccinationOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboVaccinationOptions_Change(); });
    connect(cboYearDiet, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearDiet_Change(); });
    connect(cboYearDiet, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearDiet_MouseDown(x, y); });
    connect(cboYearDiet, &ComboBox::mouseEnter, this, &frmTree::cboYearDiet_MouseEnter);
    connect(cboDietOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboDietOptions_Change(); });
    connect(lstDiet, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstDiet_CellClick(r, c, x, y); });
    connect(lstDiet, &RecordList::headerPressed, this, [this](int c) { lstDiet_HeaderPressed(c); });
    connect(cboYearVaccination, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearVaccination_Change(); });
    connect(cboYearVaccination, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearVaccination_MouseDown(x, y); });
    connect(cboYearVaccination, &ComboBox::mouseEnter, this, &frmTree::cboYearVaccination_MouseEnter);
    connect(imSplitWeights, &uxSplitter::open, this, &frmTree::imSplitWeights_Open);
    connect(lstReminders, &RecordList::mouseDown, this, [this](int x, int y) { lstReminders_MouseDown(x, y); });
    connect(lstReminders, &RecordList::headerPressed, this, [this](int c) { lstReminders_HeaderPressed(c); });
    connect(lstReminders, &RecordList::doubleClick, this, &frmTree::lstReminders_DoubleClick);
    connect(lstReminders, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstReminders_CellClick(r, c, x, y); });
    connect(lstReminders, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstReminders_ContextualMenuAction(a); });
    connect(lstReminders, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstReminders_ConstructContextualMenu(m, x, y); });
    connect(lstWeight, &RecordList::doubleClick, this, &frmTree::lstWeight_DoubleClick);
    connect(lstWeight, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstWeight_CellClick(r, c, x, y); });
    connect(lstWeight, &RecordList::headerPressed, this, [this](int c) { lstWeight_HeaderPressed(c); });
    connect(cboYearWeight, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearWeight_Change(); });
    connect(cboYearWeight, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearWeight_MouseDown(x, y); });
    connect(cboYearWeight, &ComboBox::mouseEnter, this, &frmTree::cboYearWeight_MouseEnter);
    connect(cboWeightOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboWeightOptions_Change(); });
    connect(TabStripFinance, &TabPanel::change, this, &frmTree::TabStripFinance_Change);
    connect(cboYearSold, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearSold_Change(); });
    connect(cboYearSold, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearSold_MouseDown(x, y); });
    connect(cboYearSold, &ComboBox::mouseEnter, this, &frmTree::cboYearSold_MouseEnter);
    connect(cboSaleOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboSaleOptions_Change(); });
    connect(lstSold, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstSold_CellClick(r, c, x, y); });
    connect(lstSold, &RecordList::headerPressed, this, [this](int c) { lstSold_HeaderPressed(c); });
    connect(lstSold, &RecordList::doubleClick, this, &frmTree::lstSold_DoubleClick);
    connect(lstSold, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstSold_ContextualMenuAction(a); });
    connect(lstSold, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstSold_ConstructContextualMenu(m, x, y); });
    connect(lstProduce, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstProduce_CellClick(r, c, x, y); });
    connect(lstProduce, &RecordList::headerPressed, this, [this](int c) { lstProduce_HeaderPressed(c); });
    connect(lstProduce, &RecordList::doubleClick, this, &frmTree::lstProduce_DoubleClick);
    connect(lstProduce, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstProduce_ContextualMenuAction(a); });
    connect(lstProduce, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstProduce_ConstructContextualMenu(m, x, y); });
    connect(cboYearProduce, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearProduce_Change(); });
    connect(cboYearProduce, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearProduce_MouseDown(x, y); });
    connect(cboYearProduce, &ComboBox::mouseEnter, this, &frmTree::cboYearProduce_MouseEnter);
    connect(cboProduceOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboProduceOptions_Change(); });
    connect(cboProduce, &ComboBox::mouseDown, this, [this](int x, int y) { cboProduce_MouseDown(x, y); });
    connect(cboProduce, &ComboBox::mouseEnter, this, &frmTree::cboProduce_MouseEnter);
    connect(cboProduce, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboProduce_Change(); });
    connect(lstExpenditure, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstExpenditure_CellClick(r, c, x, y); });
    connect(lstExpenditure, &RecordList::headerPressed, this, [this](int c) { lstExpenditure_HeaderPressed(c); });
    connect(lstExpenditure, &RecordList::doubleClick, this, &frmTree::lstExpenditure_DoubleClick);
    connect(cboYearFiscal, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearFiscal_MouseDown(x, y); });
    connect(cboYearFiscal, &ComboBox::mouseEnter, this, &frmTree::cboYearFiscal_MouseEnter);
    connect(cboYearFiscal, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearFiscal_Change(); });
    connect(cboCategory, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboCategory_Change(); });
    connect(cboCategory, &ComboBox::mouseDown, this, [this](int x, int y) { cboCategory_MouseDown(x, y); });
    connect(cboCategory, &ComboBox::mouseEnter, this, &frmTree::cboCategory_MouseEnter);
    connect(cboYearExpend, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearExpend_Change(); });
    connect(cboYearExpend, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearExpend_MouseDown(x, y); });
    connect(cboYearExpend, &ComboBox::mouseEnter, this, &frmTree::cboYearExpend_MouseEnter);
    connect(cboFinanceOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboFinanceOptions_Change(); });
    connect(cboPurchaseOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboPurchaseOptions_Change(); });
    connect(cboYearPurchased, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearPurchased_Change(); });
    connect(cboYearPurchased, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearPurchased_MouseDown(x, y); });
    connect(cboYearPurchased, &ComboBox::mouseEnter, this, &frmTree::cboYearPurchased_MouseEnter);
    connect(lstForSale, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstForSale_CellClick(r, c, x, y); });
    connect(lstForSale, &RecordList::headerPressed, this, [this](int c) { lstForSale_HeaderPressed(c); });
    connect(lstForSale, &RecordList::doubleClick, this, &frmTree::lstForSale_DoubleClick);
    connect(lstForSale, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstForSale_ContextualMenuAction(a); });
    connect(lstForSale, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstForSale_ConstructContextualMenu(m, x, y); });
    connect(cboForSaleOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboForSaleOptions_Change(); });
    connect(lstPurchases, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstPurchases_CellClick(r, c, x, y); });
    connect(lstPurchases, &RecordList::headerPressed, this, [this](int c) { lstPurchases_HeaderPressed(c); });
    connect(lstPurchases, &RecordList::doubleClick, this, &frmTree::lstPurchases_DoubleClick);
    connect(lstPurchases, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstPurchases_ContextualMenuAction(a); });
    connect(lstPurchases, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstPurchases_ConstructContextualMenu(m, x, y); });
    connect(cboYearWaiting, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearWaiting_Change(); });
    connect(cboYearWaiting, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearWaiting_MouseDown(x, y); });
    connect(cboYearWaiting, &ComboBox::mouseEnter, this, &frmTree::cboYearWaiting_MouseEnter);
    connect(cboWaitingOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboWaitingOptions_Change(); });
    connect(lstWaiting, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstWaiting_CellClick(r, c, x, y); });
    connect(lstWaiting, &RecordList::headerPressed, this, [this](int c) { lstWaiting_HeaderPressed(c); });
    connect(lstWaiting, &RecordList::doubleClick, this, &frmTree::lstWaiting_DoubleClick);
    connect(TabStripBreeding, &TabPanel::change, this, &frmTree::TabStripBreeding_Change);
    connect(cboLitterYear, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboLitterYear_Change(); });
    connect(chkLitterBreeder, &QCheckBox::toggled, this, [this]() { chkLitterBreeder_Action(); });
    connect(optLitterGroup(), &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optLitter_Action(index);
    });
    connect(lstLitters, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstLitters_CellClick(r, c, x, y); });
    connect(lstLitters, &RecordList::doubleClick, this, &frmTree::lstLitters_DoubleClick);
    connect(cboHeatOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboHeatOptions_Change(); });
    connect(cboYearBreed, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboYearBreed_Change(); });
    connect(cboYearBreed, &ComboBox::mouseDown, this, [this](int x, int y) { cboYearBreed_MouseDown(x, y); });
    connect(cboYearBreed, &ComboBox::mouseEnter, this, &frmTree::cboYearBreed_MouseEnter);
    connect(cboBreedOptions, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboBreedOptions_Change(); });
    connect(lstHeat, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstHeat_CellClick(r, c, x, y); });
    connect(lstHeat, &RecordList::headerPressed, this, [this](int c) { lstHeat_HeaderPressed(c); });
    connect(lstHeat, &RecordList::doubleClick, this, &frmTree::lstHeat_DoubleClick);
    connect(lstHeat, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstHeat_ContextualMenuAction(a); });
    connect(lstHeat, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstHeat_ConstructContextualMenu(m, x, y); });
    connect(lstMating, &RecordList::headerPressed, this, [this](int c) { lstMating_HeaderPressed(c); });
    connect(lstMating, &RecordList::doubleClick, this, &frmTree::lstMating_DoubleClick);
    connect(lstMating, &RecordList::cellClick, this, [this](int r, int c, int x, int y) { lstMating_CellClick(r, c, x, y); });
    connect(btnGenericHtmlList, &QPushButton::clicked, this, [this]() { btnGenericHtmlList_Action(); });
    connect(btnGenericAdd, &QPushButton::clicked, this, [this]() { btnGenericAdd_Action(); });
    connect(btnGenericEdit, &QPushButton::clicked, this, [this]() { btnGenericEdit_Action(); });
    connect(btnGenericDelete, &QPushButton::clicked, this, [this]() { btnGenericDelete_Action(); });
    connect(btnGenericExport, &QPushButton::clicked, this, [this]() { btnGenericExport_Action(); });
    connect(btnGenericPdf, &QPushButton::clicked, this, [this]() { btnGenericPdf_Action(); });
    connect(btnGenericPdfChart, &QPushButton::clicked, this, [this]() { btnGenericPdfChart_Action(); });
    connect(btnGenericPrint, &QPushButton::clicked, this, [this]() { btnGenericPrint_Action(); });
    connect(btnGenericSwapPics, &QPushButton::clicked, this, [this]() { btnGenericSwapPics_Action(); });
    connect(btnGenericOpenFolder, &QPushButton::clicked, this, [this]() { btnGenericOpenFolder_Action(); });
    connect(btnGenericAddBulk, &QPushButton::clicked, this, [this]() { btnGenericAddBulk_Action(); });
    connect(btnGenericDone, &QPushButton::clicked, this, [this]() { btnGenericDone_Action(); });
    connect(btnGenericNotDone, &QPushButton::clicked, this, [this]() { btnGenericNotDone_Action(); });
    connect(btnGenericCalendar, &QPushButton::clicked, this, [this]() { btnGenericCalendar_Action(); });
    connect(btnGenericDesignPedigree, &QPushButton::clicked, this, [this]() { btnGenericDesignPedigree_Action(); });
    connect(btnGenericView, &QPushButton::clicked, this, [this]() { btnGenericView_Action(); });
    connect(btnGenericHtml, &QPushButton::clicked, this, [this]() { btnGenericHtml_Action(); });
    connect(btnGenericWebsite, &QPushButton::clicked, this, [this]() { btnGenericWebsite_Action(); });
    connect(btnGenericImport, &QPushButton::clicked, this, [this]() { btnGenericImport_Action(); });
}

void frmTree::runOpenEvents()
{
    for (uxSplitter* bar : findChildren<uxSplitter*>()) Q_EMIT bar->open();
    lstDocuments_Open();
    lstShows_Open();
    grpOpenDatabase_Open();
    fmeLinks_Open();
    lstDiet_Open();
    lstReminders_Open();
    lstWeight_Open();
    lstSold_Open();
    lstProduce_Open();
    lstExpenditure_Open();
    lstForSale_Open();
    lstPurchases_Open();
    lstWaiting_Open();
    lstLitters_Open();
    lstHeat_Open();
    lstMating_Open();
    buttonContainer_Open();
}
