#pragma once
// The main window: the program's only document window, one instance per run.
// Its controls are made from the layout tables (mainwindow/layout); its code
// is split over files by concern (frame, search pane, toolbar, open page,
// each section, record bar, list columns, menus).

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "data/dataconnect.h"
#include "windows/mainwindow/layout/controlbinding.h"
#include "windows/mainwindow/layout/animaltabscontrols.h"
#include "windows/mainwindow/layout/breedingcontrols.h"
#include "windows/mainwindow/layout/financecontrols.h"
#include "windows/mainwindow/layout/framecontrols.h"
#include "windows/mainwindow/layout/healthcontrols.h"
#include "windows/mainwindow/layout/pedigreepagescontrols.h"

#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

class QButtonGroup;
class QMenu;
class QPainter;
#include "windows/frmabout.h"
class ccPedigree;
class ccPedigreeSeven;
class DescendantsTable;
class DescendantsTreeview;
class familyTreeview;
class nameChooser;
class pictureChooser;
class weightChart;

class MainToolbar;
class OpenPage;
class RecordBar;
class SearchPane;

namespace layout { class Builder; }

class frmTree : public QMainWindow {
    Q_OBJECT
public:
    // The one main window; the first request creates it and runs its open
    // event. It deletes itself when closed.
    static frmTree* instance();
    // The main window when it exists, without creating it.
    static frmTree* existing();
    ~frmTree() override;

    // ---- Properties: the window's state that outlives one event ----
    QPixmap mainPicture;
    QString currentJournalId;
    qint64 mainPicHeight = 0;
    bool ranDescendantInfo = false;
    qint64 currentThumbIndex = -1;
    QString docFilePath;
    QString defaultColumnWidths;
    bool dontFillList = false;
    bool hidePicture = false;
    QString overrideVelmoranFolder;
    QString currentMatingId;
    QString currentSoldId;
    QString currentShowId;
    QString currentVaccinationId;
    QString currentWeightId;
    QString currentDietId;
    QString currentHeatId;
    QString currentPairsId;
    QString currentPurchaseId;
    QString currentProduceId;
    QString currentExpenditureId;
    QString currentSoldNameId;
    QString toolbarSet;
    QString currentWaitId;
    QStringList arrDescendants;
    bool dictAnimalsCompile = false;
    bool treeChanged = false;

    // ---- Controls, by their names; sets by index ----
    OSTREVANE_FRAME_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_ANIMALTABS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_ANIMALTABS_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_PEDIGREEPAGES_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_PEDIGREEPAGES_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_HEALTH_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_BREEDING_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_FINANCE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_FINANCE_SETS(OSTREVANE_DECLARE_SET)

    // The radio sets' button groups (id = member index).
    QButtonGroup* optTreeGenGroup() const;
    QButtonGroup* optDescendantViewGroup() const;
    QButtonGroup* optLitterGroup() const;
    // The animal search pane beside the sections.
    SearchPane& searchPane() const { return *searchPane_; }
    // The open page: the database list and what lies around it.
    OpenPage& openPage() const { return *openPage_; }
    // The record button bar under the sections.
    RecordBar& recordBar() const { return *recordBar_; }
    // The toolbar above the content area.
    MainToolbar& mainToolbar() const { return *mainToolbar_; }
    // The area the window's control coordinates refer to.
    QWidget* contentArea() const { return content_; }
    // Whether the open page is the face shown.
    bool isOpenPageShown() const { return openPageShown_; }

    // ---- Window events ----
    void Event_Open();
    void Event_Close();
    void Event_Resized();
    void Event_Paint();
    bool IsEventImplemented(const QString& eventName) const;

    // ---- Frame: current animal, sections, faces, geometry, help ----
    void reloadSettings();
    void SetFormControls();
    void checkPositionAndFont();
    void resetWindow();
    void SetCurrentAnimal(const QString& id);
    QString setTitle(const QString& text) const;
    void RunTabProcess(const QString& tabCaption);
    void refreshTab();
    void hideTabstrips();
    void chooseTabHeading(qint64 section);
    void DisplayOpenPageInfo(bool openPage);

    // ---- Animal section tabs ----
    void loadNotes();
    void LoadShows();
    void LoadTree();
    void LoadJournal();
    void loadIndividual();
    void loadDocuments();
    void LoadAnimal();
    void resizeDescendantView(QWidget* view);
    void selectDescendantView(bool table);

    // ---- Health tabs ----
    void LoadHealth();
    void LoadHealthWeights();
    void LoadHealthTreatments();
    void LoadHealthNotes();
    void LoadHealthDiet();
    QString getWeightAge(const QString& birth, const QString& weighed);


    // ---- Breeding tabs ----
    void LoadBreedsMatings();
    void LoadBreedsPairs();
    QString getStatusDetails(const QString& id);
    void LoadBreedsHatch();
    void hideHatchColumns();
    void LoadBreeds();
    void LoadBreedsHeat();

    // ---- List columns and options ----
    void setColumnHeaders();
    QString getColumnWidths() const;
    void AssignColumnWidths(const QString& widths);
    void saveColumnWidths();
    void DeleteColumnWidths(const QString& widths);
    // The open database's stored widths, or the laid-out ones.
    void applyStoredColumnWidths();
    // Stored widths cleared, laid-out widths applied.
    void resetColumnWidths();

    // ---- Finance tabs ----
    void LoadFinanceSales();
    void LoadFinanceExpenditure();
    QString getFinancialStartDate(const QString& year);
    void LoadFinanceProduce();
    void LoadFinancePurchases();
    void LoadFinance();
    void LoadFinanceForSale();
    void LoadFinanceWaiting();

    // ---- Database files and open page ----
    void writeConfigToFile();
    void checkBackup();
    void copydatabaseFolders(const QString& file);
    // Opens a database file: a name in the data folder, a full native path
    // when fullPath is set, or an empty text to let the user choose one.
    void OpenFile(const QString& file, bool fullPath);
    void applyFixes();

    // ---- Menu commands (the ones this build has) ----
    QAction* mnuOpen = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuDatabaseRevert = nullptr;
    QAction* mnuBackupLocal = nullptr;
    QAction* mnuDatabaseErrors = nullptr;
    QAction* mnuLanguage = nullptr;
    QAction* mnuWindowReset = nullptr;
    QAction* mnuContentsOnline = nullptr;
    QAction* mnuAbout = nullptr;
    bool _mnuExit_Action();
    bool _mnuWindowReset_Action();

    // ---- opening a database, data folder, backup on close ----
    // The open dialog: (parent, title, start folder, name filter) → chosen
    // file or "". Tests put their own in; the setter returns the previous one.
    using OpenFileChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& folder, const QString& filter)>;
    static OpenFileChooser setOpenFileChooser(OpenFileChooser chooser);
    // Hands a folder to the desktop's file manager; replaceable likewise.
    using FolderOpener = std::function<bool(const QString& folder)>;
    static FolderOpener setFolderOpener(FolderOpener opener);
    // The program's version number as openings compare and store it; a
    // non-zero number set here stands in for the build's own (tests).
    static qint64 programVersionNumber();
    static void setProgramVersionNumber(qint64 number);

    // ---- Control event handlers ----
    // frame
    void Canvas2_MouseEnter();
    void Canvas2_MouseExit();
    void sldFontSize_ValueChanged();
    void sldFontSize_MouseMove(int x, int y);
    // Animal section tabs
    void tabstripIndividual_Change();
    void imSplitJournal_Open();
    void imSplitIndividual_Open();
    void optTreeGen_Action(int index);
    void optDescendantView_Action(int index);
    // data folder controls of the open page
    bool lblVelmoranFolder_MouseDown(int x, int y);
    void lblVelmoranFolder_MouseMove(int x, int y);
    void lblVelmoranFolder_MouseExit();
    void btnDefaultFolder_MouseUp(int x, int y);
    bool btnDefaultFolder_MouseDown(int x, int y);
    void btnDefaultFolder_MouseEnter();
    void btnDefaultFolder_MouseExit();
    // Health tabs
    void TabStripHealth_Change();
    void imSplitWeights_Open();
    // Finance tabs
    void TabStripFinance_Change();
    // Breeding tabs
    void TabStripBreeding_Change();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    explicit frmTree(QWidget* parent = nullptr);
    void _Layout();
    void CreateControls();
    void bindControls();
    void connectHandlers();
    // The controls' open events, once every control exists.
    void runOpenEvents();
    void buildMenus();
    void fitContentToDesignSize();
    void fitTextsToBoxes();
    void applyAppearance();
    QString getCallname() const;
    QString YyesNno(const QString& answer) const;
    int getGenerationChoice() const;
    void ShowTree();

    QWidget* content_ = nullptr;
    SearchPane* searchPane_ = nullptr;
    OpenPage* openPage_ = nullptr;
    RecordBar* recordBar_ = nullptr;
    MainToolbar* mainToolbar_ = nullptr;
    std::unique_ptr<layout::Builder> builder_;
    bool openPageShown_ = false;
    bool closing_ = false;
};
