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
constexpr int stripWidth = 15;
constexpr int collapsedPanelLeft = 30;

// The pin's picture and tooltip show the pane's pinned flag.
void showPinState(PictureButton* pin, bool pinned)
{
    pin->setPicture(pinned ? pictures::lock_16() : pictures::unlock_16());
    pin->setToolTip(language::gl(pinned ? QStringLiteral("Click to unlock Search pane")
                                        : QStringLiteral("Click to lock Search pane")));
}

QString myStockChoice()
{
    const QString word = publicVar.U ? publicVar.U->animalType : QString();
    return language::gl(QStringLiteral("My")) + QLatin1Char(' ') + word;
}

} // namespace

void frmTree::AdvancedSearch(bool) {}

void frmTree::GetBreed2List() {}

void frmTree::GetBreedChoices(ComboBox*, ComboBox*) {}

void frmTree::resetSearch() {}

void frmTree::refreshSearch() {}

void frmTree::ClearSearch() {}

void frmTree::searchCharacter() {}

void frmTree::showfullSearch() {}

bool frmTree::lstSearch_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstSearch_DoubleClick() {}

bool frmTree::lstSearch_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

bool frmTree::lstSearch_ContextualMenuAction(QAction*)
{
    return false;
}

void frmTree::lstSearch_Change() {}

void frmTree::btnClearRecent_Action() {}

void frmTree::cboBreed2_Change() {}

void frmTree::cboBreed2_MouseEnter() {}

void frmTree::cboBreed2_KeyUp(const QString&) {}

bool frmTree::cboBreed2_MouseDown(int, int)
{
    return false;
}

void frmTree::cboBreed2_TextChanged() {}

void frmTree::optContains_Action(int) {}

void frmTree::cboSearch2_Change() {}

void frmTree::cboBreed_Change() {}

void frmTree::cboBreed_MouseEnter() {}

bool frmTree::cboBreed_MouseDown(int, int)
{
    return false;
}

void frmTree::cboSearch_Change() {}

bool frmTree::cboSearch_MouseDown(int, int)
{
    return false;
}

bool frmTree::cboGroup_MouseDown(int, int)
{
    return false;
}

void frmTree::cboGroup_MouseEnter() {}

void frmTree::cboGroup_Change() {}

void frmTree::chkMyStock_Action() {}

void frmTree::chkRecent_Action() {}

bool frmTree::txtFind_MouseDown(int, int)
{
    return false;
}

void frmTree::txtFind_TextChange() {}

void frmTree::btnClearGroups_Action() {}

void frmTree::optCStock_Action() {}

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

bool frmTree::btnReset_MouseDown(int, int)
{
    return false;
}

void frmTree::btnReset_MouseUp(int, int) {}

bool frmTree::cmdSort_MouseDown(int, int)
{
    return false;
}

void frmTree::cmdSort_MouseUp(int, int) {}

void frmTree::chkShowPhotos_Action() {}

void frmTree::chkShowPrefix_Action() {}

void frmTree::deleteBulkRecords() {}

void frmTree::fillSearchCombos() {}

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
    fmeSearch->setGeometry(stripWidth - collapsedPaneWidth, fmeSearch->y(), collapsedPaneWidth, fmeSearch->height());
    imSplitSearch->move(stripWidth, imSplitSearch->y());
    setSearchPanePinned(false);
    cvsShowSearch->setText(QStringLiteral(">"));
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

int frmTree::checkSearchOption()
{
    for (int index = 0; index < static_cast<int>(optContains.size()); ++index) {
        if (optContains[static_cast<size_t>(index)] && optContains[static_cast<size_t>(index)]->isChecked()) return index;
    }
    return 0;
}

void frmTree::ShowResultsCount()
{
    try {
        const int rows = lstSearch->rowCount();
        const QString count = QString::number(rows);
        if (rows > 0) {
            lblResultsFound->setText(count + QLatin1Char(' ')
                                     + language::gl(rows == 1 ? QStringLiteral("result") : QStringLiteral("results"))
                                     + QStringLiteral(". ") + language::gl(QStringLiteral("Click to view"))
                                     + QLatin1Char('.') + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Double click to edit")) + QLatin1Char('.'));
        } else if (cboBreed->currentText().compare(myStockChoice(), Qt::CaseInsensitive) == 0) {
            lblResultsFound->setText(language::gl(QStringLiteral("No result found")) + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Try searching All Records.")));
        } else {
            lblResultsFound->setText(language::gl(QStringLiteral("No result found.")));
        }

        const QString page = tabSearch->caption(tabSearch->value());
        if (page.compare(language::gl(QStringLiteral("Simple")), Qt::CaseInsensitive) == 0) {
            lblSubjectAnimal->clear();
            return;
        }
        const QString stock = optCStock->isChecked() ? language::gl(QStringLiteral("of my stock")) + QLatin1Char(' ')
                                                     : QString();
        const QString quote = QStringLiteral("\"");
        QString sentence = language::gl(QStringLiteral("Search Result")) + QStringLiteral(": ") + count
                           + QLatin1Char(' ') + stock + language::gl(QStringLiteral("records found where"))
                           + QLatin1Char(' ') + cboSearch->currentText() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("is")) + QLatin1Char(' ') + quote + cboBreed->currentText()
                           + quote;
        if (!cboSearch2->currentText().isEmpty()) {
            static const char* const comparisons[] = {"is", "contains", "is not"};
            sentence += QLatin1Char(' ') + language::gl(QStringLiteral("and")) + QLatin1Char(' ')
                        + cboSearch2->currentText() + QLatin1Char(' ')
                        + language::gl(QString::fromLatin1(comparisons[checkSearchOption()])) + QLatin1Char(' ')
                        + quote + cboBreed2->currentText() + quote;
        }
        lblSubjectAnimal->setText(sentence);
    } catch (const std::exception&) {
        // What was written stays.
    }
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
    const QPoint parentOrigin = control->parentWidget()->mapTo(contentArea(), QPoint(0, 0));
    control->move(control->x(), top - parentOrigin.y());
}

// The pane's layout for its Simple or Filters page. Filling the list and the
// filter lists comes with the search itself.
void frmTree::ShowSimpleAdvancedSearch(const QString& page)
{
    const auto names = [this, &page](int tab) {
        return page.compare(tabSearch->caption(tab), Qt::CaseInsensitive) == 0;
    };
    if (names(0)) {
        ShowResultsCount();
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
    const int resultsTop = lblResultsFound->mapTo(contentArea(), QPoint(0, 0)).y();
    const int listTop = lstSearch->mapTo(contentArea(), QPoint(0, 0)).y();
    lstSearch->resize(lstSearch->width(), std::max(0, resultsTop - listTop - 10));
}

void frmTree::tabSearch_Change()
{
    ShowSimpleAdvancedSearch(tabSearch->caption(tabSearch->value()));
}

void frmTree::setSearchPanePinned(bool pinned)
{
    searchPanePinned = pinned;
    showPinState(imgPin, pinned);
}
