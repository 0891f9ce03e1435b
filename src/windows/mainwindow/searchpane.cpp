// The animal search pane: where it stands, its collapse to a strip at the
// window's left edge, its pin, the splitter beside it and its layout for the
// Simple and Filters pages.
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include "base/pictures.h"
#include "data/db/guarded.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "widgets/runinbackground.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "data/search/searchlist.h"
#include "data/animals/animal.h"
#include "data/herd/recent.h"
#include "widgets/textfit.h"
#include "widgets/titleclearance.h"
#include "windows/mainwindow/searchlistdelegate.h"

#include <QButtonGroup>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

// A collapse gives the pane this width, whatever the splitter made of it, and
// leaves only its last few pixels (the strip) in the window.
constexpr int collapsedPaneWidth = 277;
constexpr int collapsedVisiblePart = 15;
constexpr int collapsedSplitterLeft = 15;
constexpr int collapsedPanelLeft = 30;
// Where showfullSearch brings a collapsed pane.
constexpr int fullSearchLeft = 1;
// Between the list and the strip, and between the list and the result line.
constexpr int listMargin = 10;
// The tab panel's height and the list's top (window coordinates) per page.
constexpr int simpleTabHeight = 125;
constexpr int simpleListTop = 200;
constexpr int filtersTabHeight = 200;
constexpr int filtersListTop = 310;

// The least room between two rows of the Simple page.
constexpr int simpleRowGap = 4;
// Above and below a one-line field's text inside its frame.
constexpr int fieldAllowance = 4;

// The strip's captions stay untranslated.
const QString stripShownCaption = QStringLiteral("<");
const QString stripCollapsedCaption = QStringLiteral(">");

// The pin's picture and tooltip show the pane's pinned flag.
void showPinState(PictureButton* pin, bool pinned)
{
    pin->setPicture(pinned ? pictures::lock_16() : pictures::unlock_16());
    pin->setToolTip(language::gl(pinned ? QStringLiteral("Click to unlock Search pane")
                                        : QStringLiteral("Click to lock Search pane")));
}

bool hasCurrentAnimal()
{
    return publicVar.A && !publicVar.A->id.isEmpty();
}

} // namespace


SearchPane::SearchPane(const Surroundings& surroundings, const layout::ControlRegistry& controls, QObject* parent)
    : QObject(parent), host_(surroundings.host), currentAnimal_(surroundings.currentAnimal), pages_(surroundings.pages),
      recordWindows_(surroundings.recordWindows), contentArea_(surroundings.contentArea),
      optContainsGroup_(controls.buttonGroup(QLatin1String(mainwindow::mainWindowControls("optContains"))))
{
    OSTREVANE_SEARCHPANE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_SEARCHPANE_FRAME_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_SEARCHPANE_SETS(OSTREVANE_BIND_SET)
    // The tab row stays clear of the search box below it.
    tabSearch->setMaximumBarHeight(txtFind->mapTo(tabSearch, QPoint(0, 0)).y());
    // At large text sizes the pane's title would run over the pin below it.
    TitleClearance::keep(fmeSearch, imgPin);
    const auto designed = [](std::initializer_list<QWidget*> row) {
        std::vector<DesignedPlace> places;
        for (QWidget* control : row) places.push_back({control, control->geometry()});
        return places;
    };
    simpleRows_ = {designed({txtFind, cvsSearch1}), designed({Label4, cboGroup, btnClearGroups}),
                   designed({chkRecent, picHeart1, chkMyStock})};
    showSearchHint();
    connectHandlers();
}

// The hint stands in the empty box and goes as the user types: it is never
// the box's text.
void SearchPane::showSearchHint()
{
    txtFind->setPlaceholderText(language::gl(QStringLiteral("Enter search text")));
}

// Each handled event of a control reaches the method named after the control
// and the event.
void SearchPane::connectHandlers()
{
    connect(lstSearch, &RecordList::doubleClick, this, &SearchPane::lstSearch_DoubleClick);
    connect(lstSearch, &RecordList::constructContextualMenu, this, [this](QMenu* m, int x, int y) { lstSearch_ConstructContextualMenu(m, x, y); });
    connect(lstSearch, &RecordList::contextualMenuAction, this, [this](QAction* a) { lstSearch_ContextualMenuAction(a); });
    connect(lstSearch, &RecordList::change, this, &SearchPane::lstSearch_Change);
    connect(cvsShowSearch, &Label::mouseEnter, this, &SearchPane::cvsShowSearch_MouseEnter);
    connect(cvsShowSearch, &Label::mouseUp, this, [this](int x, int y) { cvsShowSearch_MouseUp(x, y); });
    connect(btnClearRecent, &QPushButton::clicked, this, [this]() { btnClearRecent_Action(); });
    connect(tabSearch, &TabPanel::change, this, &SearchPane::tabSearch_Change);
    connect(cboBreed2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboBreed2_Change(); });
    connect(cboBreed2, &ComboBox::keyUp, this, [this](const QString& k) { cboBreed2_KeyUp(k); });
    connect(cboBreed2, &ComboBox::mouseDown, this, [this](int x, int y) { cboBreed2_MouseDown(x, y); });
    connect(optContainsGroup_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on) optContains_Action(index);
    });
    connect(cboSearch2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboSearch2_Change(); });
    connect(cboBreed, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboBreed_Change(); });
    connect(cboBreed, &ComboBox::mouseDown, this, [this](int x, int y) { cboBreed_MouseDown(x, y); });
    connect(cboSearch, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboSearch_Change(); });
    connect(cboSearch, &ComboBox::mouseDown, this, [this](int x, int y) { cboSearch_MouseDown(x, y); });
    connect(cboGroup, &ComboBox::mouseDown, this, [this](int x, int y) { cboGroup_MouseDown(x, y); });
    connect(cboGroup, &ComboBox::mouseEnter, this, &SearchPane::cboGroup_MouseEnter);
    connect(cboGroup, qOverload<int>(&QComboBox::currentIndexChanged), this, [this]() { cboGroup_Change(); });
    connect(chkMyStock, &QCheckBox::toggled, this, [this]() { chkMyStock_Action(); });
    connect(chkRecent, &QCheckBox::toggled, this, [this]() { chkRecent_Action(); });
    connect(txtFind, &TextField::mouseDown, this, [this](int x, int y) { txtFind_MouseDown(x, y); });
    connect(txtFind, &QLineEdit::textChanged, this, &SearchPane::txtFind_TextChange);
    connect(btnClearGroups, &QPushButton::clicked, this, [this]() { btnClearGroups_Action(); });
    connect(optCStock, &QCheckBox::toggled, this, [this]() { optCStock_Action(); });
    connect(cmdExportSearch, &PictureButton::mouseUp, this, [this](int x, int y) { cmdExportSearch_MouseUp(x, y); });
    connect(cmdPrintList, &PictureButton::mouseUp, this, [this](int x, int y) { cmdPrintList_MouseUp(x, y); });
    connect(btnReset, &PictureButton::mouseUp, this, [this](int x, int y) { btnReset_MouseUp(x, y); });
    connect(cmdSort, &PictureButton::mouseUp, this, [this](int x, int y) { cmdSort_MouseUp(x, y); });
    connect(imgPin, &PictureButton::mouseDown, this, [this](int x, int y) { imgPin_MouseDown(x, y); });
    connect(chkShowPhotos, &QCheckBox::toggled, this, [this]() { chkShowPhotos_Action(); });
    connect(chkShowPrefix, &QCheckBox::toggled, this, [this]() { chkShowPrefix_Action(); });
    connect(imSplitSearch, &uxSplitter::open, this, &SearchPane::imSplitSearch_Open);
}

void SearchPane::setSearchPanePinned(bool pinned)
{
    searchPanePinned = pinned;
    showPinState(imgPin, pinned);
}

void SearchPane::ShowSearchOptions(bool show)
{
    for (QWidget* control : std::initializer_list<QWidget*>{fmeSearch, cboSearch, cboSearch2, cboBreed, cboBreed2, lblFind,
                                                            lblIs, lblAnd, optContains.at(0), optContains.at(1)})
        control->setVisible(show);
}

void SearchPane::HideSearch()
{
    if (searchPanePinned) return;
    host_.placeSections(collapsedPanelLeft, contentArea_.width() - collapsedPanelLeft);
    fmeSearch->setGeometry(collapsedVisiblePart - collapsedPaneWidth, fmeSearch->y(), collapsedPaneWidth,
                           fmeSearch->height());
    imSplitSearch->move(collapsedSplitterLeft, imSplitSearch->y());
    setSearchPanePinned(false);
    cvsShowSearch->setText(stripCollapsedCaption);
    cvsShowSearch->setToolTip(language::gl(QStringLiteral("Show Search")));
    host_.reloadIndividualPage();
    lstSearch->scrollToTop();
}

void SearchPane::showHideSearch()
{
    if (searchPanePinned) return;
    if (fmeSearch->x() >= 0) {
        HideSearch();
        return;
    }
    // The section panels take the room beside the pane; the splitter's own
    // width is not taken off theirs.
    const int paneWidth = fmeSearch->width();
    host_.placeSections(paneWidth + imSplitSearch->width(), contentArea_.width() - paneWidth);
    fmeSearch->move(0, fmeSearch->y());
    imSplitSearch->move(paneWidth, imSplitSearch->y());
    cvsShowSearch->setText(stripShownCaption);
    host_.reloadIndividualPage();
}

void SearchPane::showfullSearch()
{
    if (fmeSearch->x() > 0) return;
    fmeSearch->move(fullSearchLeft, fmeSearch->y());
    cvsShowSearch->setText(stripShownCaption);
    placeAnimalTabsBesidePane();
}

// The Animal section's tabs stand beside the pane and its splitter.
void SearchPane::placeAnimalTabsBesidePane()
{
    host_.moveAnimalTabs(fmeSearch->x() + fmeSearch->width() + imSplitSearch->width());
}

void SearchPane::cvsShowSearch_MouseEnter()
{
    showHideSearch();
}

// A click on the strip collapses the pane, pinned or not.
void SearchPane::cvsShowSearch_MouseUp(int, int)
{
    setSearchPanePinned(false);
    HideSearch();
}

// Unpinning collapses the pane at once; pinning leaves it where it is.
bool SearchPane::imgPin_MouseDown(int, int)
{
    if (searchPanePinned) {
        setSearchPanePinned(false);
        HideSearch();
    } else {
        setSearchPanePinned(true);
    }
    return false;
}

// The list, the result line and the strip follow the pane through their
// anchors; of the pane's controls only the tab panel is dragged along.
void SearchPane::imSplitSearch_Open()
{
    imSplitSearch->AddControl(fmeSearch, true);
    imSplitSearch->AddControl(tabSearch, true);
    for (QWidget* after : host_.controlsBesidePane()) imSplitSearch->AddControl(after, false);
}

void SearchPane::setResultLine(const QString& text)
{
    lblResultsFound->setText(text);
    textFit::refitText(lblResultsFound);
}

// Moves a control to a top given in window coordinates, whatever its parent.
void SearchPane::setWindowTop(QWidget* control, int top)
{
    const QPoint parentOrigin = control->parentWidget()->mapTo(&contentArea_, QPoint(0, 0));
    control->move(control->x(), top - parentOrigin.y());
}

void SearchPane::fitSearchBox()
{
    if (simpleRows_.empty()) return;
    const QRect box = simpleRows_.front().front().place;
    const int grown = std::max(box.height(), txtFind->fontMetrics().height() + fieldAllowance) - box.height();
    txtFind->setGeometry(box.adjusted(0, 0, 0, grown));
    // The search picture stands beside the box's middle.
    const QRect picture = simpleRows_.front().back().place;
    cvsSearch1->move(picture.x(), picture.y() + grown / 2);
    // Each row below keeps its designed gap where it has room, and at least
    // the least gap under the row above.
    int aboveBottom = box.bottom() + grown;
    int shift = 0;
    for (size_t row = 1; row < simpleRows_.size(); ++row) {
        int top = std::numeric_limits<int>::max();
        int bottom = 0;
        for (const DesignedPlace& part : simpleRows_[row]) {
            top = std::min(top, part.place.top());
            bottom = std::max(bottom, part.place.bottom());
        }
        shift = std::max(0, aboveBottom + simpleRowGap + 1 - top);
        for (const DesignedPlace& part : simpleRows_[row]) part.control->move(part.place.topLeft() + QPoint(0, shift));
        aboveBottom = bottom + shift;
    }
}

// Lays the pane out for the page whose caption is given and prepares that
// page's search. The current captions are compared, so translated ones work.
void SearchPane::ShowSimpleAdvancedSearch(const QString& page)
{
    const auto names = [this, &page](int tab) {
        return page.compare(tabSearch->caption(tab), Qt::CaseInsensitive) == 0;
    };
    if (names(0)) {
        showSearchHint();
        {
            // The empty box is the hint's "no search text": one search below.
            const QSignalBlocker quiet(txtFind);
            txtFind->clear();
        }
        refillShownList();
        ShowResultsCount();
        fmeSearch->resize(imSplitSearch->x(), fmeSearch->height());
        lstSearch->resize(fmeSearch->width() - cvsShowSearch->width() - listMargin, lstSearch->height());
        tabSearch->resize(lstSearch->width(), tabSearch->height());
        placeAnimalTabsBesidePane();
        lstSearch->show();
        if (hasCurrentAnimal()) host_.reloadIndividualPage();
        fillSearchCombos();
        tabSearch->resize(tabSearch->width(), simpleTabHeight);
        setWindowTop(lstSearch, simpleListTop);
    } else if (names(1)) {
        tabSearch->resize(tabSearch->width(), filtersTabHeight);
        setWindowTop(lstSearch, filtersListTop);
        resetSearch();
    }
    const int resultsTop = lblResultsFound->mapTo(&contentArea_, QPoint(0, 0)).y();
    const int listTop = lstSearch->mapTo(&contentArea_, QPoint(0, 0)).y();
    lstSearch->resize(lstSearch->width(), std::max(0, resultsTop - listTop - listMargin));
}

void SearchPane::tabSearch_Change()
{
    ShowSimpleAdvancedSearch(tabSearch->caption(tabSearch->value()));
}

// The recent list replaces whatever the list showed; the result line says
// what it shows, untranslated.
void SearchPane::showListedAnimals(const QStringList& ids, const QStringList& names)
{
    dropSearchAside();
    lists::PooledRows rows;
    for (int row = 0; row < ids.size(); ++row) rows.rows.push_back({rows.add(ids.at(row)), rows.add(names.value(row)), {}, {}});
    searchlist::SearchListParts& parts = listParts();
    parts.looks().invalidate();
    parts.model().setRows(std::move(rows));
    ShowResultsCount();
}

void SearchPane::loadRecentList()
{
    // A search read aside would replace this list once it came.
    dropSearchAside();
    const bool filled = guarded::run("SearchPane.loadRecentList", [this] {
        {
            const QSignalBlocker quiet(cboGroup);
            cboGroup->clear();
            cboGroup->setEditText(QString());
        }
        lstSearch->hide();
        setResultLine(QStringLiteral("Searching ..."));
        const std::shared_ptr<Herd> herd = openHerd();
        const std::optional<std::vector<recent::RecentAnimal>> recentAnimals =
            herd ? recent::loadRecent(herd->connection()) : std::vector<recent::RecentAnimal>();
        if (!recentAnimals) {
            // A long write holds the file: the rows shown stay, still searching.
            lstSearch->show();
            readRecentOnceTheFileIsFree();
            return;
        }
        lists::PooledRows rows;
        for (const recent::RecentAnimal& animal : *recentAnimals)
            rows.rows.push_back({rows.add(animal.id), rows.add(animal.name), {}, {}});
        searchlist::SearchListParts& parts = listParts();
        parts.looks().invalidate();
        parts.model().setRows(std::move(rows));
        lstSearch->show();
        setResultLine(QStringLiteral("List of records accessed recently."));
    });
    // The list hidden while it filled shows again, whatever it came to hold.
    if (!filled) lstSearch->show();
}

void SearchPane::readRecentOnceTheFileIsFree()
{
    // A writer outside the file's work has no end to wait for here: the next
    // refill reads the list.
    if (recentReadDue_ || !background::fileWorkUnderWay()) return;
    recentReadDue_ = true;
    background::afterFileWork(this, [this] {
        guiWait::afterWaits(this, [this] {
            recentReadDue_ = false;
            if (chkRecent->isChecked()) loadRecentList();
        });
    });
}
