#pragma once
// The main window: the program's only document window, one instance per run.
// Its controls are made from the layout tables (mainwindow/layout); its code
// is split over files by concern (frame, search pane, toolbar, open page,
// each section, record bar, list columns, menus).

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "windows/layout/controlbinding.h"
#include "widgets/lplistboxprinter.h"
#include "windows/mainwindow/layout/framecontrols.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/mainwindow/backhistory.h"
#include "windows/archive/openfilecloser.h"
#include "windows/searchlistsource.h"
#include "windows/mainwindow/windowparts.h"
#include "windows/mainwindow/animalsectionhost.h"
#include "windows/mainwindow/breedingsectionhost.h"
#include "windows/mainwindow/financesectionhost.h"
#include "windows/mainwindow/healthsectionhost.h"
#include "windows/mainwindow/maintoolbarhost.h"
#include "windows/mainwindow/openpagehost.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/searchpanehost.h"
#include "windows/mainwindow/menuitemref.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QAction;
class QComboBox;

class Animal;
class AnimalSection;
class BreedingSection;
class FinanceSection;
class HealthSection;
class MainToolbar;
class OpenPage;
class RecordBar;
class SearchPane;
namespace editwindows {
class EditWindowRegistry;
}
namespace mainwindow {
class CurrentAnimalRead;
}

namespace layout { class Builder; }

class frmTree : public QMainWindow,
                public editwindows::TabListOwner,
                public SearchListSource,
                public mainwindow::CurrentAnimal,
                public mainwindow::PageRefresh,
                public mainwindow::OptionCombos,
                public mainwindow::RecordWindows,
                public mainwindow::ListFillHolder,
                public mainwindow::SearchPaneHost,
                public mainwindow::OpenPageHost,
                public mainwindow::MainToolbarHost,
                public mainwindow::AnimalSectionHost,
                public mainwindow::HealthSectionHost,
                public mainwindow::BreedingSectionHost,
                public mainwindow::FinanceSectionHost,
                public mainwindow::RecordBarHost,
                public OpenFileCloser {
    Q_OBJECT
public:
    // The one main window; the first request creates it and runs its open
    // event. It deletes itself when closed.
    static frmTree* instance();
    // The main window when it exists, without creating it.
    static frmTree* existing();
    // The search list with every animal (filter "Status", "All Records"),
    // as after an import; other windows reach it by name.
    Q_INVOKABLE void showAllAnimals();
    ~frmTree() override;

    // ---- Properties: the window's state that outlives one event ----
    QString defaultColumnWidths;
    QString overrideVelmoranFolder;
    // A folder worked in for this session only (the user declined to make
    // it the default): openings in it keep overrideVelmoranFolder.
    QString sessionOnlyFolder;
    QString toolbarSet;
    bool dictAnimalsCompile = false;

    // ---- Controls, by their names; sets by index ----
    OSTREVANE_FRAME_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The animal search pane beside the sections.
    SearchPane& searchPane() const { return *searchPane_; }
    // The open page: the database list and what lies around it.
    OpenPage& openPage() const { return *openPage_; }
    // The record button bar under the sections.
    RecordBar& recordBar() const { return *recordBar_; }
    // The toolbar above the content area.
    MainToolbar& mainToolbar() const { return *mainToolbar_; }
    // The four sections beside the search pane.
    AnimalSection& animalSection() const { return *animalSection_; }
    HealthSection& healthSection() const { return *healthSection_; }
    BreedingSection& breedingSection() const { return *breedingSection_; }
    FinanceSection& financeSection() const { return *financeSection_; }
    // The sections' tab rows, in section order.
    std::array<TabPanel*, 4> sectionTabs() const;

    // The area the window's control coordinates refer to.
    QWidget* contentArea() const { return content_; }
    // Whether the open page is the face shown.
    bool isOpenPageShown() const { return openPageShown_; }
    // Whether the window is closing the program: no file opens in it.
    bool isClosing() const { return closing_; }

    // ---- Record windows of the sub-tabs ----
    // The shared add and edit windows, by name.
    editwindows::EditWindowRegistry& editWindows() const { return *editWindows_; }
    // The chosen row of an option combo of the window, by its name; 0 for
    // a name the window lacks.
    int optionIndex(const QString& comboName) const override;
    // What a record window's close step asks of its list: refilled with the
    // option, and its row id emptied.
    void refillTabList(editwindows::TabList list, int option) override;
    void clearTabRowId(editwindows::TabList list) override;
    void repaintWeightChart() override;
    // The animals of the search list, for the windows it opens.
    QStringList searchListIds() const override;

    // ---- Tree tab: the way back through the animals reached by pedigree clicks ----
    BackHistory& backHistory() { return backHistory_; }

    // ---- Window events ----
    void Event_Open();
    void Event_Close();
    void Event_Resized();
    void Event_Paint();
    bool IsEventImplemented(const QString& eventName) const;

    // ---- Frame: current animal, sections, faces, geometry, help ----
    void reloadSettings();
    void SetFormControls();
    // Every text of the window built from the species word of the settings
    // as they are now: what opening a database sets and a settings save
    // renews at once.
    void showSpeciesWords();
    void checkPositionAndFont();
    void resetWindow();
    void SetCurrentAnimal(const QString& id) override;
    // The closed file's animal leaves the subject line and the Animal section.
    void forgetCurrentAnimal() override;
    bool currentAnimalArriving() const override;
    // Animals that left the file (for another one) go from the window as
    // deleted ones do: a current one among them is none, nothing goes on
    // showing it or saves onto it. True when the current animal went.
    bool forgetAnimalsGone(const QStringList& animalsGone);
    QString setTitle(const QString& text) const;
    void RunTabProcess(const QString& tabCaption) override;
    void refreshTab() override;
    void hideTabstrips();
    void chooseTabHeading(qint64 section);
    void DisplayOpenPageInfo(bool openPage);

    // ---- Deleting an animal (frmtree_deleterecord.cpp) ----
    // Deletes the animal with the id: its row, the parent links that name it
    // and its pictures, all or nothing; asks first when `ask`. True when it
    // went; a refusal or a failure (shown with its message) gives false.
    // Refreshes no view: the callers do.
    bool deleteThisRecord(const QString& id, bool ask);

    // ---- List columns and options ----
    void setColumnHeaders();
    QString getColumnWidths() const;
    void AssignColumnWidths(const QString& widths);
    void saveColumnWidths();
    void DeleteColumnWidths();
    // The open database's stored widths; none stored changes nothing.
    void applyStoredColumnWidths();
    // Stored widths cleared, laid-out widths applied (the clutch columns
    // hidden again for an egg-laying species).
    void resetColumnWidths();

    // ---- Option and year combos of the tab lists ----
    // While true the tab list fillers return at once. Only a ListFillHold
    // sets it, for the time a loader fills its combo and picks its row.
    bool dontFillList() const override { return dontFillList_; }
    // Empties an option combo and adds its rows for the current animal; no
    // row is chosen.
    void cboLoadOptions(QComboBox* combo) override;
    // Fills an option combo and chooses `row` while the lists are held back.
    void loadOptionRows(QComboBox* combo, int row) override;
    // Empties a year combo, adds the years from this year + extra down to
    // fifty years ago and shows this year.
    void cboLoadYears(QComboBox* combo, qint64 extra) override;
    // The same, keeping the year chosen before: what opening its list does.
    void refreshYearCombo(QComboBox* combo, qint64 extra) override;
    class ListFillHold;

    // ---- Database files and open page ----
    void writeConfigToFile();
    // The automatic backup at close, as `settings` ask for it.
    void checkBackup(const User& settings);
    void copydatabaseFolders(const QString& file);
    // Opens a database file: a name in the data folder, a full native path
    // when fullPath is set, or an empty text to let the user choose one.
    void OpenFile(const QString& file, bool fullPath);
    // The herd the window holds open: what the open step connected, none
    // once that file has closed. The parts read it through their hosts.
    std::shared_ptr<Herd> openHerd() const override { return herd_; }
    // Runs the upgrade steps the stored version of `herd` calls for; whether
    // every step completed (only then may the opening store the program's
    // version).
    bool applyFixes(Herd& herd);

    // ---- Menu bar (frmtree_menus.cpp, frmtree_menucommands.cpp) ----
    // The bar's items by name, looked up in the bar shown; mnuCage and
    // mnuFolderHTML also by index (mnuCage(0)).
    const MenuItemRef mnuFile{this, "mnuFile"};
    const MenuItemRef mnuSearch{this, "mnuSearch"};
    const MenuItemRef mnuAdd{this, "mnuAdd"};
    const MenuItemRef mnuSimilar{this, "mnuSimilar"};
    const MenuItemRef mnuEdit{this, "mnuEdit"};
    const MenuItemRef mnuDelete{this, "mnuDelete"};
    const MenuItemRef mnuExit{this, "mnuExit"};
    const MenuItemRef EditMenu{this, "EditMenu"};
    const MenuItemRef EditCut{this, "EditCut"};
    const MenuItemRef EditCopy{this, "EditCopy"};
    const MenuItemRef EditPaste{this, "EditPaste"};
    const MenuItemRef mnuDatabaseRevert{this, "mnuDatabaseRevert"};
    const MenuItemRef UntitledSeparator{this, "UntitledSeparator"};
    const MenuItemRef EditSelectAll{this, "EditSelectAll"};
    const MenuItemRef mnuView{this, "mnuView"};
    const MenuItemRef mnuFolders{this, "mnuFolders"};
    const MenuItemRef mnuFolderDatabase{this, "mnuFolderDatabase"};
    const MenuItemRef mnufolderPictures{this, "mnufolderPictures"};
    const MenuItemRef mnufolderDocuments{this, "mnufolderDocuments"};
    const MenuItemRef mnuFolderBackups{this, "mnuFolderBackups"};
    const MenuItemRef mnuFolderHTML{this, "mnuFolderHTML"};
    const MenuItemRef mnuFolderApplicationData{this, "mnuFolderApplicationData"};
    const MenuItemRef mnuDatabase{this, "mnuDatabase"};
    const MenuItemRef mnuOpen{this, "mnuOpen"};
    const MenuItemRef mnuNew{this, "mnuNew"};
    const MenuItemRef mnuUser{this, "mnuUser"};
    const MenuItemRef mnuLanguage{this, "mnuLanguage"};
    const MenuItemRef mnuDatabaseFix{this, "mnuDatabaseFix"};
    const MenuItemRef mnuBackup{this, "mnuBackup"};
    const MenuItemRef mnuBackupSettings{this, "mnuBackupSettings"};
    const MenuItemRef mnuBackupLocal{this, "mnuBackupLocal"};
    const MenuItemRef mnuBackupOnline{this, "mnuBackupOnline"};
    const MenuItemRef mnuBackupAllToOnlineArchive{this, "mnuBackupAllToOnlineArchive"};
    const MenuItemRef mnuDatabaseErrors{this, "mnuDatabaseErrors"};
    const MenuItemRef mnuImport{this, "mnuImport"};
    const MenuItemRef mnuImportHTML{this, "mnuImportHTML"};
    const MenuItemRef mnuExport{this, "mnuExport"};
    const MenuItemRef mnuRestore{this, "mnuRestore"};
    const MenuItemRef mnuSwapPictures{this, "mnuSwapPictures"};
    const MenuItemRef mnuDatabaseCompress{this, "mnuDatabaseCompress"};
    const MenuItemRef mnuTools{this, "mnuTools"};
    const MenuItemRef mnuContacts{this, "mnuContacts"};
    const MenuItemRef mnuToolsInbreedingCalculator{this, "mnuToolsInbreedingCalculator"};
    const MenuItemRef mnuCage{this, "mnuCage"};
    const MenuItemRef mnuCalendar{this, "mnuCalendar"};
    const MenuItemRef mnuReports{this, "mnuReports"};
    const MenuItemRef mnuReminders{this, "mnuReminders"};
    const MenuItemRef mnuPedigree{this, "mnuPedigree"};
    const MenuItemRef mnuWindow{this, "mnuWindow"};
    const MenuItemRef mnuSplashtop{this, "mnuSplashtop"};
    const MenuItemRef mnuWindowReset{this, "mnuWindowReset"};
    const MenuItemRef mnuWindowResetColumnWidths{this, "mnuWindowResetColumnWidths"};
    const MenuItemRef mnuHelp{this, "mnuHelp"};
    const MenuItemRef mnuGettingStarted{this, "mnuGettingStarted"};
    const MenuItemRef mnuContentsOnline{this, "mnuContentsOnline"};
    const MenuItemRef mnuRequestHelp{this, "mnuRequestHelp"};
    const MenuItemRef mnuUpdate{this, "mnuUpdate"};
    const MenuItemRef mnuNetBackgrounds{this, "mnuNetBackgrounds"};
    const MenuItemRef mnuFindLost{this, "mnuFindLost"};
    const MenuItemRef mnuNews{this, "mnuNews"};
    const MenuItemRef mnuAbout{this, "mnuAbout"};

    // One row per bound item: its name and its handler, plain or indexed.
    struct MenuBinding {
        const char* name;
        std::variant<bool (frmTree::*)(), bool (frmTree::*)(int)> handler;
    };
    static const std::vector<MenuBinding>& menuBindings();
    // Connects every bound item of the shown bar to its handler. The bar's
    // own standard edit items need none.
    void AddMenuHandlers();
    // Runs the row's handler and returns its result; a failure it lets out
    // goes to the error log and gives false.
    bool runMenuCommand(const MenuBinding& binding, int index);
    // Stands in for every handler while set (tests record the choices).
    using MenuCommandStandIn = std::function<bool(const QString& name, int index)>;
    static MenuCommandStandIn setMenuCommandStandIn(MenuCommandStandIn standIn);
    // The bar's captions in the user's language. Nothing runs it: the
    // captions stay as built.
    void getMenubarLanguage();

    // The handlers, named after their items.
    bool _mnuExit_Action();
    bool _mnuSearch_Action();
    bool _mnuAdd_Action();
    bool _mnuUser_Action();
    bool _mnuEdit_Action();
    bool _mnuAbout_Action();
    bool _mnuDelete_Action();
    bool _mnuSimilar_Action();
    bool _mnuUpdate_Action();
    bool _mnuNetBackgrounds_Action();
    bool _mnuOpen_Action();
    bool _mnuNew_Action();
    bool _mnuRequestHelp_Action();
    bool _mnuContentsOnline_Action();
    bool _mnuNews_Action();
    bool _mnuWindowReset_Action();
    bool _mnuSwapPictures_Action();
    bool _mnuDatabaseCompress_Action();
    bool _mnuBackupLocal_Action();
    bool _mnuDatabaseFix_Action();
    bool _mnuWindowResetColumnWidths_Action();
    bool _mnuImport_Action();
    bool _mnuDatabaseRevert_Action();
    bool _mnuSplashtop_Action();
    bool _mnuExport_Action();
    bool _mnuFindLost_Action();
    bool _mnuFolderDatabase_Action();
    bool _mnufolderDocuments_Action();
    bool _mnufolderPictures_Action();
    bool _mnuRestore_Action();
    bool _mnuFolderApplicationData_Action();
    bool _mnuBackupOnline_Action();
    bool _mnuBackupAllToOnlineArchive_Action();
    bool _mnuDatabaseErrors_Action();
    bool _mnuLanguage_Action();
    bool _mnuBackupSettings_Action();
    bool _mnuContacts_Action();
    bool _mnuReminders_Action();
    bool _mnuToolsInbreedingCalculator_Action();
    bool _mnuCalendar_Action();
    bool _mnuReports_Action();
    bool _mnuPedigree_Action();
    bool _mnuGettingStarted_Action();
    bool _mnuFolderBackups_Action();
    bool _mnuImportHTML_Action();
    bool _mnuFolderHTML_Action(int index);
    bool _mnuCage_Action(int index);
    // Opens the "Move Picture" window for the current animal.
    void showSwap();

    // ---- opening a database, data folder, backup on close ----
    // Hands a folder to the desktop's file manager; replaceable likewise.
    using FolderOpener = std::function<bool(const QString& folder)>;
    static FolderOpener setFolderOpener(FolderOpener opener);
    // The program's version number as openings compare and store it; a
    // non-zero number set here stands in for the build's own (tests).
    static qint64 programVersionNumber();
    static void setProgramVersionNumber(qint64 number);

    // ---- Control event handlers ----
    // frame
    void sldFontSize_ValueChanged();
    void sldFontSize_MouseMove(int x, int y);
    // data folder controls of the open page
    bool lblVelmoranFolder_MouseDown(int x, int y);
    void lblVelmoranFolder_MouseMove(int x, int y);
    void lblVelmoranFolder_MouseExit();
    void btnDefaultFolder_MouseUp(int x, int y);
    bool btnDefaultFolder_MouseDown(int x, int y);
    void btnDefaultFolder_MouseEnter();
    void btnDefaultFolder_MouseExit();

    // ---- What the parts ask of the window, each in the file named ----
    // ---- SearchPaneHost (frmtree_hosts_searchpane.cpp) ----
    // Its openPageShown() and editRecords() are the toolbar's asks too, declared there.
    void placeSections(int left, int width) override;
    void moveAnimalTabs(int left) override;
    std::vector<QWidget*> controlsBesidePane() const override;
    void reloadIndividualPage() override;
    void showHelpTip(const QString& text) override;
    void markAnimalsChanged() override;
    void startPedigreeHistory() override;
    bool deleteAnimal(const QString& id, bool ask) override;

    // ---- OpenFileCloser (frmtree_hosts_openpage.cpp) ----
    bool closeOpenFile() override;
    QString openFilePath() const override;
    // ---- OpenPageHost and MainToolbarHost ----
    bool closeHeldHerd() override;

    // ---- OpenPageHost (frmtree_hosts_openpage.cpp) ----
    void openListedDatabase(const QString& name) override;
    void bringDatabaseFolders(const QString& folder) override;
    void closeForUpdate() override;
    std::shared_ptr<const User> lastSettings() const override { return lastSettings_; }

    // ---- MainToolbarHost (frmtree_hosts_maintoolbar.cpp) ----
    int windowWidth() const override;
    void setMainTitle(const QString& title) override;
    void showSection(qint64 section) override;
    bool openPageShown() const override;
    void showOpenPage() override;
    void chooseDatabaseToOpen() override;
    void resetRecordBar() override;
    void editRecords() override;
    void showReports() override;
    void showNews() override;
    void requestHelp() override;
    void searchAgain() override;

    // ---- AnimalSectionHost (frmtree_hosts_animalsection.cpp) ----
    void showAnimalRecordButtons(mainwindow::AnimalRecordButtons buttons) override;
    void showPictureSwap() override;
    void deleteAnimalAfterAsking(const QString& id) override;
    QRect searchPaneArea() const override;
    QItemSelectionModel* pickedSearchAnimals() const override;
    bool animalSectionOnShow() const override;

    // ---- HealthSectionHost (frmtree_hosts_healthsection.cpp) ----
    // The Breeding and Finance sections ask the same.
    void showRecordButtons(const mainwindow::RecordButtons& buttons) override;
    // The shared record windows and the fillers' hold, which the Breeding
    // section asks for too.
    editwindows::EditWindowRegistry& recordWindows() override;
    void holdListFills(bool held) override;

    // ---- BreedingSectionHost (frmtree_hosts_breedingsection.cpp) ----
    QItemSelectionModel* searchListSelection() const override;
    QStringList chosenSearchAnimals() const override;

    // ---- FinanceSectionHost (frmtree_hosts_financesection.cpp) ----
    // showRecordButtons, with the Health section's; enableRecordButtons beside it.
    void enableRecordButtons(const mainwindow::RecordButtons& buttons, bool enabled) override;

    // ---- RecordBarHost (frmtree_hosts_recordbar.cpp) ----
    RecordList* tabList(editwindows::TabList list) const override;
    ComboBox* tabOption(editwindows::TabList list) const override;
    ComboBox* tabYear(editwindows::TabList list) const override;
    QString tabRowId(editwindows::TabList list) const override;
    weightChart* tabChart(editwindows::TabList list) const override;
    void loadTabList(editwindows::TabList list) override;
    void refillList(editwindows::TabList list, int option) override;
    DescendantsTable* descendantsList() const override;
    RecordList* documentsList() const override;
    QString chosenDocument() const override;
    QString individualText() const override;
    QString individualCaption() const override;
    QString healthNotesText() const override;
    RecordList* searchList() const override;
    editwindows::EditWindowRegistry& recordWindows() const override;
    lpListboxPrinter& listPrinter() const override;
    void refreshShownPage() override;
    void deleteSelectedAnimals() override;
    bool heatSettingsUsable() override;
    void addDocument() override;
    void editHealthNotes() override;
    void showPrintDesigner() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    explicit frmTree(QWidget* parent = nullptr);
    void _Layout();
    void CreateControls();
    void bindControls();
    // Registers each record window's factory with the registry, under its name.
    void registerRecordWindows();
    void connectRecordEvents();
    void connectSettingsEvents();
    void recordAdded(const QString& id, const QString& pageToRefresh);
    void recordUpdated(const QString& id, const QString& pageToRefresh);
    void connectHandlers();
    // The controls' open events, once every control exists.
    void runOpenEvents();
    void buildMenus();
    void fitContentToDesignSize();
    // Where the window opens, from what start-up found of its place.
    void placeAtStart();
    void rememberNormalFrame();
    void fitTextsToBoxes();
    void fitHeading();
    void followTextSizeInRecordWindows();
    void applyAppearance();
    // The window holds `herd` as the open one.
    void holdHerd(std::shared_ptr<Herd> herd);
    // The file has closed: nothing of its herd is reached through the window.
    void letGoOfHerd();
    // The one change of the open file: every window holding a herd closes
    // (asking first where it holds the user's unsaved typing), then the file
    // held is closed. False, with the file still open, when the user keeps
    // that typing. Every road that changes the open file (open, new, close,
    // revert, compress, a file handed over by a second launch, the open
    // page's commands) comes through here before its file changes.
    // False too, with nothing asked or changed, while the change may not
    // run now (see mayChangeOpenFileNow).
    [[nodiscard]] bool letGoOfOpenFile(std::vector<QPointer<QWidget>>* ending = nullptr);
    // The file of the open herd's opening `opening` is no longer the one at
    // its path: told once in `words`, then closed as File > Close closes it,
    // once no wait and no work of the file is under way.
    void tellFileReplaced(quint64 opening, const QString& words);
    // Whether the open file may change now: not while the program closes
    // (logged), nor inside a wait of the GUI thread, whose waiting code
    // still reads the herd, nor while work of the open file runs beside a
    // wait window the user can reach past (a split's count), which would end
    // untold (the user is told to try again; the work goes on). A file
    // handed over by a second launch waits for that work instead.
    [[nodiscard]] bool mayChangeOpenFileNow() const;
    // Inside a wait of the GUI thread: puts `road` off, whole, until the
    // wait has unwound, and says so; false (nothing put off) otherwise.
    bool putOffWhileWaiting(std::function<void()> road);
    void openOnceGone(const std::vector<QPointer<QWidget>>& ending, const QString& file, bool fullPath);
    // The close itself, with the closing steps; the windows are not asked.
    // Also the close of the program's end. Inside a wait it closes the herd
    // held now once the wait has unwound, and no herd held in its place.
    void closeHeldFile();
    // The held herd shown in the database view, its list and readers started.
    void showHeldHerd();
    QString YyesNno(const QString& answer) const;
    // The animal read aside has come: the window shows it.
    void showArrivedAnimal(const std::shared_ptr<Animal>& animal);
    void showSubjectLine(const Animal& animal);

    QWidget* content_ = nullptr;
    SearchPane* searchPane_ = nullptr;
    OpenPage* openPage_ = nullptr;
    RecordBar* recordBar_ = nullptr;
    MainToolbar* mainToolbar_ = nullptr;
    AnimalSection* animalSection_ = nullptr;
    HealthSection* healthSection_ = nullptr;
    BreedingSection* breedingSection_ = nullptr;
    FinanceSection* financeSection_ = nullptr;
    std::shared_ptr<Herd> herd_;
    mainwindow::CurrentAnimalRead* currentAnimalRead_ = nullptr;
    // The settings record of the herd held last. It outlives a close: the
    // backups at the program's close and the support request follow it, also
    // once that file closed.
    std::shared_ptr<const User> lastSettings_;
    std::unique_ptr<layout::Builder> builder_;
    std::unique_ptr<editwindows::EditWindowRegistry> editWindows_;
    bool openPageShown_ = false;
    bool closing_ = false;
    // The species word the window's texts were last built from.
    QString speciesWordShown_;
    bool placedOnScreen_ = false;
    // The frame's top-left corner and the window's own size while neither
    // maximised nor full screen: what the configuration keeps of a window
    // closed maximised.
    QRect normalFrame_;

    // ---- Option and year combos of the tab lists ----
    void wireYearCombos();
    bool dontFillList_ = false;
    // Tree tab: kept while the window is open, also when another tab is shown.
    BackHistory backHistory_;
};

// Holds the tab list fillers back for its lifetime; they fill again once it
// ends, also when the loader holding it fails.
class frmTree::ListFillHold {
public:
    explicit ListFillHold(frmTree& window) : window_(window) { window_.dontFillList_ = true; }
    ~ListFillHold() { window_.dontFillList_ = false; }
    ListFillHold(const ListFillHold&) = delete;
    ListFillHold& operator=(const ListFillHold&) = delete;

private:
    frmTree& window_;
};
