// The animal search pane: where it stands, its collapse to a strip at the
// window's left edge, its pin, the splitter beside it and its layout for the
// Simple and Filters pages.
#include "windows/mainwindow/frmtree.h"

#include "base/pictures.h"
#include "data/publicvar.h"
#include "base/language.h"
#include "data/searchlist.h"
#include "data/animal.h"
#include "data/recent.h"
#include "windows/mainwindow/searchlistdelegate.h"

#include <QSignalBlocker>

#include <algorithm>
#include <exception>
#include <initializer_list>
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

void frmTree::setSearchPanePinned(bool pinned)
{
    searchPanePinned = pinned;
    showPinState(imgPin, pinned);
}

void frmTree::ShowSearchOptions(bool show)
{
    for (QWidget* control : std::initializer_list<QWidget*>{fmeSearch, cboSearch, cboSearch2, cboBreed, cboBreed2, lblFind,
                                                            lblIs, lblAnd, optContains.at(0), optContains.at(1)})
        control->setVisible(show);
}

void frmTree::HideSearch()
{
    if (searchPanePinned) return;
    const int width = contentArea()->width() - collapsedPanelLeft;
    for (TabPanel* panel : {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance})
        panel->setGeometry(collapsedPanelLeft, panel->y(), width, panel->height());
    fmeSearch->setGeometry(collapsedVisiblePart - collapsedPaneWidth, fmeSearch->y(), collapsedPaneWidth,
                           fmeSearch->height());
    imSplitSearch->move(collapsedSplitterLeft, imSplitSearch->y());
    setSearchPanePinned(false);
    cvsShowSearch->setText(stripCollapsedCaption);
    cvsShowSearch->setToolTip(language::gl(QStringLiteral("Show Search")));
    loadIndividual();
    lstSearch->scrollToTop();
}

void frmTree::showHideSearch()
{
    if (searchPanePinned) return;
    if (fmeSearch->x() >= 0) {
        HideSearch();
        return;
    }
    // The section panels take the room beside the pane; the splitter's own
    // width is not taken off theirs.
    const int paneWidth = fmeSearch->width();
    const int left = paneWidth + imSplitSearch->width();
    const int width = contentArea()->width() - paneWidth;
    for (TabPanel* panel : {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance})
        panel->setGeometry(left, panel->y(), width, panel->height());
    fmeSearch->move(0, fmeSearch->y());
    imSplitSearch->move(paneWidth, imSplitSearch->y());
    cvsShowSearch->setText(stripShownCaption);
    loadIndividual();
}

void frmTree::showfullSearch()
{
    if (fmeSearch->x() > 0) return;
    fmeSearch->move(fullSearchLeft, fmeSearch->y());
    cvsShowSearch->setText(stripShownCaption);
    tabstripIndividual->move(fmeSearch->x() + fmeSearch->width() + imSplitSearch->width(), tabstripIndividual->y());
}

void frmTree::cvsShowSearch_MouseEnter()
{
    showHideSearch();
}

// A click on the strip collapses the pane, pinned or not.
void frmTree::cvsShowSearch_MouseUp(int, int)
{
    setSearchPanePinned(false);
    HideSearch();
}

// Unpinning collapses the pane at once; pinning leaves it where it is.
bool frmTree::imgPin_MouseDown(int, int)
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
void frmTree::imSplitSearch_Open()
{
    imSplitSearch->AddControl(fmeSearch, true);
    imSplitSearch->AddControl(tabSearch, true);
    for (QWidget* after : std::initializer_list<QWidget*>{tabstripIndividual, TabStripHealth, TabStripBreeding,
                                                          TabStripFinance, lblHelp, buttonContainer})
        imSplitSearch->AddControl(after, false);
}

// Moves a control to a top given in window coordinates, whatever its parent.
void frmTree::setWindowTop(QWidget* control, int top)
{
    const QPoint parentOrigin = control->parentWidget()->mapTo(contentArea(), QPoint(0, 0));
    control->move(control->x(), top - parentOrigin.y());
}

// Lays the pane out for the page whose caption is given and prepares that
// page's search. The current captions are compared, so translated ones work.
void frmTree::ShowSimpleAdvancedSearch(const QString& page)
{
    const auto names = [this, &page](int tab) {
        return page.compare(tabSearch->caption(tab), Qt::CaseInsensitive) == 0;
    };
    if (names(0)) {
        const QString hint = language::gl(QStringLiteral("Enter search text"));
        if (chkRecent->isChecked()) {
            loadRecentList();
            // The recent list stays: the hint must not set off a search.
            const QSignalBlocker quiet(txtFind);
            txtFind->setText(hint);
        } else {
            txtFind->setText(QString());
            // The hint the simple search reads as no search text.
            txtFind->setText(hint);
        }
        ShowResultsCount();
        fmeSearch->resize(imSplitSearch->x(), fmeSearch->height());
        lstSearch->resize(fmeSearch->width() - cvsShowSearch->width() - listMargin, lstSearch->height());
        tabSearch->resize(lstSearch->width(), tabSearch->height());
        tabstripIndividual->move(fmeSearch->x() + fmeSearch->width() + imSplitSearch->width(),
                                 tabstripIndividual->y());
        lstSearch->show();
        if (hasCurrentAnimal()) loadIndividual();
        fillSearchCombos();
        tabSearch->resize(tabSearch->width(), simpleTabHeight);
        setWindowTop(lstSearch, simpleListTop);
    } else if (names(1)) {
        tabSearch->resize(tabSearch->width(), filtersTabHeight);
        setWindowTop(lstSearch, filtersListTop);
        resetSearch();
    }
    const int resultsTop = lblResultsFound->mapTo(contentArea(), QPoint(0, 0)).y();
    const int listTop = lstSearch->mapTo(contentArea(), QPoint(0, 0)).y();
    lstSearch->resize(lstSearch->width(), std::max(0, resultsTop - listTop - listMargin));
}

void frmTree::tabSearch_Change()
{
    ShowSimpleAdvancedSearch(tabSearch->caption(tabSearch->value()));
}

// The recent list replaces whatever the list showed; the result line says
// what it shows, untranslated.
void frmTree::loadRecentList()
{
    try {
        {
            const QSignalBlocker quiet(cboGroup);
            cboGroup->clear();
            cboGroup->setEditText(QString());
        }
        lstSearch->hide();
        lblResultsFound->setText(QStringLiteral("Searching ..."));
        lists::PooledRows rows;
        for (const recent::RecentAnimal& animal : recent::loadRecent())
            rows.rows.push_back({rows.add(animal.id), rows.add(animal.name), {}, {}});
        searchlist::SearchListParts& parts = searchlist::SearchListParts::of(lstSearch);
        parts.looks().invalidate();
        parts.model().setRows(std::move(rows));
        lstSearch->show();
        lblResultsFound->setText(QStringLiteral("List of records accessed recently."));
    } catch (const std::exception&) {
        lstSearch->show();
    }
}
