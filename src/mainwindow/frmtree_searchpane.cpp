// The animal search pane.
// Operations whose work comes with a later part of the program do nothing yet.
#include "mainwindow/frmtree.h"

#include "app/pictures.h"
#include "app/publicvar.h"
#include "core/language.h"
#include "data/user.h"

#include <exception>
#include <initializer_list>

namespace {

// The pane's width while it is collapsed, of which only the strip stays in
// the window.
constexpr int collapsedPaneWidth = 277;
// Also the splitter's left edge while the pane is collapsed, so the splitter stands directly
// beside the strip.
constexpr int stripWidth = 15;
constexpr int collapsedPanelLeft = 30;

// The pin's picture and tooltip show the pane's pinned flag.
void showPinState(PictureButton* pin, bool pinned)
{
    pin->setPicture(pinned ? pictures::lock_16() : pictures::unlock_16());
    pin->setToolTip(language::gl(pinned ? QStringLiteral("Click to unlock Search pane")
                                        : QStringLiteral("Click to lock Search pane")));
}


} // namespace

void frmTree::showfullSearch() {}

bool frmTree::lstSearch_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

bool frmTree::lstSearch_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::cmdExportSearch_MouseDown(int, int)
{
    return false;
}

void frmTree::cmdExportSearch_MouseUp(int, int) {}

bool frmTree::cmdPrintList_MouseDown(int, int)
{
    return false;
}

void frmTree::cmdPrintList_MouseUp(int, int) {}

void frmTree::deleteBulkRecords() {}

void frmTree::ShowSearchOptions(bool show)
{
    for (QWidget* control : std::initializer_list<QWidget*>{fmeSearch, cboSearch, cboSearch2, cboBreed, cboBreed2, lblFind,
                                                            lblIs, lblAnd, optContains.at(0), optContains.at(1)})
        control->setVisible(show);
}

// Collapses the pane to its strip and gives the freed width to the four section panels. A pinned
// pane stays as it is, so callers that mean to collapse it must clear the pin first.
void frmTree::HideSearch()
{
    if (searchPanePinned) return;
    const int width = contentArea()->width() - collapsedPanelLeft;
    for (TabPanel* panel : {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance})
        panel->setGeometry(collapsedPanelLeft, panel->y(), width, panel->height());
    // The left edge becomes 15 - 277 = -262, which leaves the last 15 pixels in sight.
    // showHideSearch takes this negative position as the sign that the pane is collapsed.
    fmeSearch->setGeometry(stripWidth - collapsedPaneWidth, fmeSearch->y(), collapsedPaneWidth, fmeSearch->height());
    imSplitSearch->move(stripWidth, imSplitSearch->y());
    // The flag is already false at this point; the call brings the pin's picture and tooltip into
    // line with it.
    setSearchPanePinned(false);
    cvsShowSearch->setText(QStringLiteral(">"));
    cvsShowSearch->setToolTip(language::gl(QStringLiteral("Show Search")));
    loadIndividual();
    lstSearch->scrollToTop();
}

// Toggles an unpinned pane. There is no separate open flag: a left edge at 0 or more counts as
// open, so code that moves fmeSearch also decides what the next call does.
void frmTree::showHideSearch()
{
    if (searchPanePinned) return;
    if (fmeSearch->x() >= 0) {
        HideSearch();
        return;
    }
    // The pane opens at the width it has now, which after HideSearch is 277. With a splitter 5
    // pixels wide the section panels then start at 282.
    const int paneWidth = fmeSearch->width();
    const int left = paneWidth + imSplitSearch->width();
    const int width = contentArea()->width() - paneWidth;
    for (TabPanel* panel : {tabstripIndividual, TabStripHealth, TabStripBreeding, TabStripFinance})
        panel->setGeometry(left, panel->y(), width, panel->height());
    fmeSearch->move(0, fmeSearch->y());
    imSplitSearch->move(paneWidth, imSplitSearch->y());
    cvsShowSearch->setText(QStringLiteral("<"));
    loadIndividual();
}

void frmTree::cvsShowSearch_MouseEnter()
{
    showHideSearch();
}

bool frmTree::cvsShowSearch_MouseDown(int, int)
{
    return true;
}

void frmTree::cvsShowSearch_MouseUp(int, int)
{
    // Unpinning has to come first, because HideSearch returns at once while the pane is pinned.
    setSearchPanePinned(false);
    HideSearch();
}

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
    // Finds where the parent's origin lies in the content area and takes that off the wanted top.
    // For a parent starting at 80, a top of 200 becomes 120 within the parent.
    const QPoint parentOrigin = control->parentWidget()->mapTo(contentArea(), QPoint(0, 0));
    control->move(control->x(), top - parentOrigin.y());
}

// The pane's layout for its Simple or Filters page. Filling the list and the
// filter lists comes with the search itself.
void frmTree::ShowSimpleAdvancedSearch(const QString& page)
{
    // Pages are told apart by the caption shown on the tab, ignoring case. A text that matches
    // neither tab skips both layouts and only has the list's height worked out again.
    const auto names = [this, &page](int tab) {
        return page.compare(tabSearch->caption(tab), Qt::CaseInsensitive) == 0;
    };
    if (names(0)) {
        ShowResultsCount();
        // The widths follow from one another, so the order matters: the pane ends at the splitter,
        // the list takes the pane's width less the show button and 10 pixels, and the tab takes
        // the list's width.
        fmeSearch->resize(imSplitSearch->x(), fmeSearch->height());
        lstSearch->resize(fmeSearch->width() - cvsShowSearch->width() - 10, lstSearch->height());
        tabSearch->resize(lstSearch->width(), 125);
        lstSearch->show();
        setWindowTop(lstSearch, 200);
    } else if (names(1)) {
        tabSearch->resize(tabSearch->width(), 200);
        setWindowTop(lstSearch, 310);
        resetSearch();
    }
    // Measured after the branches above, since they move the list. The list is stretched to 10
    // pixels above the result line: with that line at 600, a top of 200 gives a height of 390 and
    // a top of 310 gives 280. A list lying lower than the line gets 0 instead of a negative
    // height.
    const int resultsTop = lblResultsFound->mapTo(contentArea(), QPoint(0, 0)).y();
    const int listTop = lstSearch->mapTo(contentArea(), QPoint(0, 0)).y();
    lstSearch->resize(lstSearch->width(), std::max(0, resultsTop - listTop - 10));
}

void frmTree::tabSearch_Change()
{
    ShowSimpleAdvancedSearch(tabSearch->caption(tabSearch->value()));
}

// Changes the flag and the pin's look together. Writing searchPanePinned directly would leave the
// picture and tooltip showing the old state.
void frmTree::setSearchPanePinned(bool pinned)
{
    searchPanePinned = pinned;
    showPinState(imgPin, pinned);
}
