#pragma once
// The animal search pane at the window's left: the search list, the simple
// search, the filters, the pane's collapse to a strip and its pin, and the
// list's commands (context menu, print, export).

#include "data/db/dataconnect.h"
#include "data/search/simplesearch.h"
#include "widgets/runinbackground.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/searchpanecontrols.h"
#include "windows/mainwindow/searchpanehost.h"
#include "windows/mainwindow/windowparts.h"

#include <QCheckBox>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QMenu;
namespace editwindows {
class EditWindowRegistry;
}
namespace lists {
struct SearchRequest;
struct SearchPane;
}
namespace searchlist {
class SearchListParts;
}

// The frame's controls the pane works with besides its own: the splitter at
// its right edge and the subject line, where a filter search is restated.
#define OSTREVANE_SEARCHPANE_FRAME_CONTROLS(X) \
    X(uxSplitter, imSplitSearch) \
    X(Label, lblSubjectAnimal)

class SearchPane : public QObject {
    Q_OBJECT
public:
    // What the pane works with besides the controls.
    struct Surroundings {
        mainwindow::SearchPaneHost& host;
        mainwindow::CurrentAnimal& currentAnimal;
        mainwindow::PageRefresh& pages;
        // The shared record windows the list's commands open.
        editwindows::EditWindowRegistry& recordWindows;
        // The area the controls' window coordinates refer to.
        QWidget& contentArea;
    };

    // Takes its controls from those the window made and connects their events.
    SearchPane(const Surroundings& surroundings, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_SEARCHPANE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_SEARCHPANE_FRAME_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_SEARCHPANE_SETS(OSTREVANE_DECLARE_SET)
    // The "is" / "contains" / "is not" options as a group (id = member index).
    QButtonGroup* optContainsGroup() const { return optContainsGroup_; }
    // The herd the window holds open, which the pane's lists read; none
    // while no file is open.
    std::shared_ptr<Herd> openHerd() const { return host_.openHerd(); }

    // ---- State ----
    // The list shows title names (prefix name suffix).
    bool showTitles = false;
    // The condition of the last animal search on `tree`, with its values.
    dataConnect::Condition searchSQLWhere;
    bool sortByDateAdded = false;
    // The pane stays as it is when sections change (the pin, locked as designed).
    bool searchPanePinned = true;
    void setSearchPanePinned(bool pinned);

    // ---- The pane: place, collapse, pages ----
    void ShowSearchOptions(bool show);
    void HideSearch();
    void showHideSearch();
    void showfullSearch();
    void ShowSimpleAdvancedSearch(const QString& page);
    // The search box shows its text at the text size whole: its box is as
    // high as its line needs (never lower than designed) and the rows below
    // move down as far as they must to stay clear of it; at a size whose
    // line fits the designed box every control stands as designed.
    void fitSearchBox();

    // ---- Searches ----
    void AdvancedSearch(bool filtersChanged);
    void GetBreed2List();
    void GetBreedChoices(ComboBox* field, ComboBox* value);
    void resetSearch();
    void ClearSearch();
    // The simple search for the controls as they are: narrowed from what it
    // kept at once; a query of a large herd again (the file written to
    // since, or a text nothing kept narrows to) is read as below.
    void searchCharacter();
    // The same search read on a worker after a long write elsewhere (a
    // split): the list stands empty, "Searching ...", until it comes, and
    // the window answers meanwhile.
    void searchCharacterAside();
    void refreshSearch();
    // The filter fill for the Filters controls as they stand, with this
    // second value: read on a worker, like the simple search, on a herd
    // whose lists take a while to read (the list meanwhile empty under
    // "Searching ..."), else here and now.
    void fillFromFilters(const QString& secondValue);
    // The result line: the list's count, or "Searching ..." while the list
    // is read aside.
    void ShowResultsCount();
    int checkSearchOption() const;
    // From how many animals (the largest list the simple search read of
    // the file) the list's reads go to a worker; tests take a small herd
    // that way with 0.
    void setReadAsideFrom(std::size_t animals) { readAsideFrom_ = animals; }
    // Lists the recently viewed animals, newest first (what the Recent box
    // shows). While a long write holds the file the list shows what it
    // holds, and is read once that work has told its end.
    void loadRecentList();

    // ---- The list's animals ----
    // lstSearch shows the model of searchlist::SearchListParts::of(lstSearch)
    // (mainwindow/searchlistdelegate.h), its looks read from openHerd();
    // each row's tag is its animal's id.
    QStringList searchListIds() const;
    // The list shows these animals, in this order (a repair's findings).
    void showListedAnimals(const QStringList& ids, const QStringList& names);
    QStringList selectedSearchIds() const;
    // Deletes the selected animals after asking (by name for one, once for
    // several), then fills the list again.
    void deleteBulkRecords();
    // After animals were deleted (the ids; none when nothing went): the list
    // is filled again and a deleted current animal is cleared, with the
    // subject line. True when the current animal went: the sections still
    // show it until the caller reloads them.
    bool forgetDeletedAnimals(const QStringList& deleted);

    // Prints the names of a list's animals under a title: (list, first column
    // to print, title, width; 0 = the list's own). Unset, the program's list
    // printer runs with its printer dialog; tests put their own in. The setter
    // returns the previous one.
    using ListPrinter = std::function<void(RecordList* list, int firstColumn, const QString& title, int width)>;
    static ListPrinter setListPrinter(ListPrinter printer);

    // ---- Control event handlers ----
    void lstSearch_DoubleClick();
    bool lstSearch_ConstructContextualMenu(QMenu* base, int x, int y);
    bool lstSearch_ContextualMenuAction(QAction* hitItem);
    void lstSearch_Change();
    void cvsShowSearch_MouseEnter();
    void cvsShowSearch_MouseUp(int x, int y);
    void btnClearRecent_Action();
    void tabSearch_Change();
    void cboBreed2_Change();
    void cboBreed2_KeyUp(const QString& key);
    bool cboBreed2_MouseDown(int x, int y);
    void optContains_Action(int index);
    void cboSearch2_Change();
    void cboBreed_Change();
    bool cboBreed_MouseDown(int x, int y);
    void cboSearch_Change();
    bool cboSearch_MouseDown(int x, int y);
    bool cboGroup_MouseDown(int x, int y);
    void cboGroup_MouseEnter();
    void cboGroup_Change();
    void chkMyStock_Action();
    void chkRecent_Action();
    bool txtFind_MouseDown(int x, int y);
    void txtFind_TextChange();
    void btnClearGroups_Action();
    void optCStock_Action();
    void cmdExportSearch_MouseUp(int x, int y);
    void cmdPrintList_MouseUp(int x, int y);
    void btnReset_MouseUp(int x, int y);
    void cmdSort_MouseUp(int x, int y);
    bool imgPin_MouseDown(int x, int y);
    void chkShowPhotos_Action();
    void chkShowPrefix_Action();
    void imSplitSearch_Open();

    // Refills the filter combos and brings the pane out, the Animal tabs
    // beside it (the menu's Search For Record).
    void fillSearchCombos();
    // The texts built from the species word follow the settings: the My
    // stock box's caption, and the status choice of the user's own stock in
    // the value lists and in a value box that showed it under the previous word.
    void showSpeciesWord(const QString& previousWord);
    // The last simple search, whose whole herd serves the filter fills too.
    const lists::SimpleSearch& simpleSearch() const { return simpleSearch_; }

private:
    // The model, looks and painter of lstSearch, reading from openHerd().
    searchlist::SearchListParts& listParts();
    // The simple search made here and now, whatever it reads.
    void searchHere();
    // Any fill of the list drops the read aside (simple or filter) for the
    // list it replaces, and a fill put off until a save is done.
    void dropSearchAside();
    // Whether the action running is one whose wait for another program's
    // hold the user stopped: then the list stays as it was and the result
    // line says the file is in use.
    bool stoppedHere();
    // Chooses the current animal's row (none where it is not listed)
    // without making any animal current: the list and the animal shown agree.
    void chooseCurrentAnimalsRow();
    // Whether the lists of `herd` are read aside.
    bool readsAside(const Herd& herd) const;
    // Refills a value box with the values of its field (of my stock only
    // when asked), keeping the texts the value boxes show.
    void refillValueList(ComboBox* box, const QString& field, bool myStockOnly);
    // Runs `fill` once no save on `weak` waits for this program's readers,
    // unless another fill was asked for meanwhile.
    void fillOnceWritten(const std::weak_ptr<db::Connection>& weak, std::function<void()> fill);
    // The filter fill as asked: aside or here.
    void fillForFilter(const lists::SearchRequest& request);
    void fillForFilterHere(const lists::SearchRequest& request);
    void fillForFilterAside(const lists::SearchRequest& request);
    lists::SearchRequest filterRequest(const QString& secondValue) const;
    // What the fillers write to besides the list.
    lists::SearchPane fillerPane();
    void connectHandlers();
    // The search box's hint, translated, as its placeholder.
    void showSearchHint();
    void setWindowTop(QWidget* control, int top);
    // The result line says `text`, whole at the text size its box allows.
    void setResultLine(const QString& text);
    // The result line of a list whose read failed: why, in the words given.
    void showReadFailed(const QString& why);
    void placeAnimalTabsBesidePane();
    // The list filled again as it was filled: the recent list while Recent
    // is ticked, the simple search otherwise.
    void refillShownList();
    // The simple search as the pane's controls ask for it.
    lists::SimpleSearchRequest simpleRequest() const;
    // Hands the whole herd the simple search holds to the herd, unless the
    // herd's own list stands for the file already.
    void keepWholeHerd(Herd* herd) const;
    // Shows the ids of a simple search and its count.
    void showSimpleSearch(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids);

    mainwindow::SearchPaneHost& host_;
    mainwindow::CurrentAnimal& currentAnimal_;
    mainwindow::PageRefresh& pages_;
    editwindows::EditWindowRegistry& recordWindows_;
    QWidget& contentArea_;
    QButtonGroup* optContainsGroup_ = nullptr;
    // The Simple page's controls from the search box down, row by row, with
    // their designed places.
    struct DesignedPlace {
        QWidget* control;
        QRect place;
    };
    std::vector<std::vector<DesignedPlace>> simpleRows_;
    // The last simple search, which the next keystroke may narrow.
    lists::SimpleSearch simpleSearch_;
    // The ids the list showed before the last simple search, which the next
    // one writes into: a keystroke then takes no fresh memory for them.
    std::vector<qint64> spareIds_;
    // The reads aside under way, dropped by any later fill.
    background::Run<std::optional<lists::SimpleSearch::AsideRead>> searchAside_;
    background::Run<std::optional<std::vector<qint64>>> filterAside_;
    // Counts the fills asked for: a fill put off sees whether it is still the last.
    quint64 fillsAsked_ = 0;
    std::size_t readAsideFrom_ = 20000;
    // The recent list waits for the work of the file to end before it is read.
    bool recentReadDue_ = false;
    void readRecentOnceTheFileIsFree();
};
