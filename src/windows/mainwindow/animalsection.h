#pragma once
// The Animal section: the Individual, Journal, Tree, Descendants, Shows and
// Documents pages, and the help bubble of the section tabs.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "windows/mainwindow/layout/animaltabscontrols.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/pedigreepagescontrols.h"
#include "windows/mainwindow/animalsectionhost.h"
#include "windows/mainwindow/windowparts.h"

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <vector>

class BackHistory;
class QAction;
class QButtonGroup;
class QMenu;
class ccPedigree;
class frmAddRecord;
class ccPedigreeSeven;
class DescendantsTable;
class DescendantsTreeview;
class familyTreeview;
class pictureChooser;
namespace editwindows {
class EditWindowRegistry;
}

// What the Animal section is handed by the window that holds it.
struct AnimalSectionLinks {
    mainwindow::AnimalSectionHost& host;
    mainwindow::CurrentAnimal& currentAnimal;
    mainwindow::PageRefresh& pages;
    mainwindow::OptionCombos& optionCombos;
    // The Tree tab's way back, kept by the window while it is open.
    BackHistory& backHistory;
    // The area the controls' design coordinates refer to.
    QWidget* contentArea;
};

class AnimalSection : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    AnimalSection(const AnimalSectionLinks& links, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_ANIMALTABS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_ANIMALTABS_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_PEDIGREEPAGES_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_PEDIGREEPAGES_SETS(OSTREVANE_DECLARE_SET)
    // The radio sets' button groups (id = member index).
    QButtonGroup* optTreeGenGroup() const { return optTreeGenGroup_; }
    QButtonGroup* optDescendantViewGroup() const { return optDescendantViewGroup_; }

    // ---- State ----
    QPixmap mainPicture;
    qint64 mainPicHeight = 0;
    qint64 currentThumbIndex = -1;
    bool hidePicture = false;
    QString currentJournalId;
    QString currentShowId;
    QString docFilePath;
    QStringList arrDescendants;
    bool ranDescendantInfo = false;
    // Records were saved since the animals dictionary was last loaded.
    bool treeChanged = false;

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadAnimal();
    // The Individual page as it is before any animal is chosen.
    void showNoAnimal();
    // The animal made current is still being read: the tab shows nothing of
    // another one, and its summary box says that it is loading.
    void showAnimalArriving();
    // The summary in the Individual tab's box.
    void showSummary(QString summary);
    void loadIndividual();
    void loadNotes();
    // The animal's name over its details shows whole across its box: from
    // the text size down, as the name, the size or the box changes.
    void fitIndividualHeading();
    // A new awards window of those record windows, on the current animal's
    // awards text when one is chosen.
    void editAwards(editwindows::EditWindowRegistry& windows);
    void LoadJournal();
    void LoadTree();
    void ShowTree();
    void LoadShows();
    void loadDocuments();
    void resizeDescendantView(QWidget* view);
    void selectDescendantView(bool table);

    // ---- Control event handlers ----
    void tabstripIndividual_Change();
    void imSplitJournal_Open();
    void imSplitIndividual_Open();
    void optTreeGen_Action(int index);
    void optDescendantView_Action(int index);
    void Canvas2_MouseEnter();
    void Canvas2_MouseExit();

    // ---- Documents page (animalsection_documents.cpp) ----
    // Copies a file the user picks into the current animal's documents folder.
    void addDocument();
    void lstDocuments_Open();
    void lstDocuments_CellClick(int row, int column);
    void lstDocuments_DoubleClick();

    // ---- Individual, Tree and Descendants tabs ----
    void cboTreeView_Change();
    void ScrollBar1_ValueChanged();
    void ScrollBar2_ValueChanged();
    bool cvsBack_MouseDown(int x, int y);
    void cmdFillFamily_Action();
    // A plain click on an animal box of either chart: the way back grows by
    // the current animal and the clicked one becomes current.
    void chartBoxClicked(const QString& id);
    // Either chart's box menu, each for the animal of its box.
    void chartEditAnimal(const QString& id);
    void chartAddPhotos(const QString& id);
    void chartDeleteAnimal(const QString& id);
    // kind: "father" or "mother".
    void chartCreateParent(const QString& kind, const QString& id);
    // The picker tells the parent chosen from this chart by the chart's name.
    void chartChooseParent(const ccPedigree& chart, const QString& kind, const QString& id);
    bool btnRefreshDictionary_MouseDown(int x, int y);
    void btnRefreshDictionary_MouseUp(int x, int y);
    // The chart that the generation choice shows.
    ccPedigree* chosenChart() const;

protected:
    // The Tree tab's background follows its size (scroll ranges) and the
    // desktop's look (black or white).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareIndividualTab();
    void connectTreeHandlers();
    void connectChartMenu(ccPedigree& chart);
    // The animal picker's OK after a parent was chosen from a chart box.
    void chartParentPicked(const QString& caller);
    // The animal window on the box's animal; null when the open one is kept
    // for its unsaved input.
    frmAddRecord* chartEditRecord(const QString& id);
    void connectDescendantHandlers();
    void updateTreeScrollRanges();
    void placeChosenChart();
    void applyTreeBackground();
    // A rebuilt dictionary reaches the Descendants view on show.
    void dictionaryInstalled();
    // Starts a new load of the open herd's dictionary; once it is in,
    // dictionaryInstalled() runs.
    void startDictionaryLoad();
    QWidget* chosenDescendantView() const;
    // The tab started a rebuild and showed its view from the empty dictionary.
    bool reloadDescendantViewOnDictionary_ = false;

private:
    void connectDocumentHandlers();

public:
    // ---- Journal page ----
    // Empties the list and fills it for an option row of cboJournalOptions
    // (0 last 12 months, 1 the year of cboYearJournal, 2 the current animal,
    // anything else all entries), narrowed by the search text.
    void fillJournalList(int option);
    void formatListJournal();
    void cboJournalOptions_Change();
    void cboYearJournal_Change();
    void txtSearch_TextChange();
    void lstJournal_CellClick(int row);
    // The moment the 12-month view counts back from; tests fix it.
    std::function<QDateTime()> journalClock = [] { return QDateTime::currentDateTime(); };

private:
    void connectJournalHandlers();
    void connectHandlers();
    QString getCallname() const;
    // The current animal's id; empty while none is current.
    static QString currentAnimalId();

    AnimalSectionLinks links_;
    QButtonGroup* optTreeGenGroup_;
    QButtonGroup* optDescendantViewGroup_;

    // ---- Shows page ----
public:
    // Fills lstShows for an option of cboShowOptions (by index); nothing
    // while the window's dontFillList is set.
    void FillShowList(int option);
    void cboShowOptions_Change();
    void cboYearShow_Change();
    void lstShows_CellClick(int row);
    void lstShows_ConstructContextualMenu(QMenu* menu);
    bool lstShows_ContextualMenuAction(const QAction* action);

private:
    void connectShowsHandlers();
};
