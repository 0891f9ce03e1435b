#pragma once
// The print designer ("Print Preview"): the current animal's pedigree
// certificate laid out from a template, with a live preview. Its left column
// shows the template tabs (master templates, the user's own templates) or
// one option frame in their place; its toolbar shows the frames, saves,
// arranges, imports, prints and writes the PDF. The certificate is drawn by
// the certificate renderer from the layout surface of the arrange window.
//
// One designer at a time, released when it closes. Openers set
// publicVar.frmPrintIsOpen before reaching it through designer::frmPrint().
// While it is open the main window is hidden.
//
// The controls are the designer's state: a template is put into them
// (setfrmPrintControls) and copied out of them into a fresh publicVar.P
// (AssignPrintValuesToP). A preview refresh copies, refills the layout
// surface and asks for one render; renders asked for in a burst are drawn
// once, when the event loop next runs, into a kept image that the preview
// canvas shows.
//
// The controls below the widgets layer reach the designer through
// widgets/printdesigner.h: by its object name "frmPrint", its invokable
// methods, and the properties `picLogo` and `changedText`.

#include "data/certificate/printsettings.h"
#include "data/certificate/printtemplates.h"
#include "engine/certificate/templatevalues.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/rectanglecontrol.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/logochooser.h"
#include "widgets/toolbar1.h"
#include "windows/layout/controlbinding.h"
#include "windows/printdesigner/previewcanvas.h"
#include "windows/printdesigner/printcontrols.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class ccPedigree;
class frmReposition;

namespace certificate {
struct Certificate;
}

class frmPrint : public toolwindow::ToolWindow<frmPrint> {
    Q_OBJECT
    Q_PROPERTY(QImage picLogo MEMBER picLogo)
    Q_PROPERTY(bool changedText MEMBER changedText)
public:
    ~frmPrint() override;

    // ---- state (all false or empty when the designer is made) ----
    bool AllowUpdate = false;     // the preview may be rendered
    bool alreadyRun = false;      // a template is being put into the controls
    bool arranging = false;       // the arrange window is in use
    bool byPass = false;          // the designer itself selects a template row
    bool changedTemplate = false; // a toolbar item was used since the template was applied or saved
    bool changedText = false;     // a label's text was edited by hand: the surface is not refilled
    bool msgShown = false;        // paper printing got past its dialogs
    bool pdfPrint = false;        // a PDF was made by this designer
    bool printSaved = false;      // the settings were stored as a template
    QString currentCustomLayout;  // the current user template's name (stored form); empty for a master
    QImage picBackground;         // the template's own background (pictures kept in the database)
    QImage picLogo;               // the logo drawn on the certificate (set by the logo chooser)

    // ---- the controls, by name ----
    OSTREVANE_PRINT_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_PRINT_CONTROL_SETS(OSTREVANE_DECLARE_SET)
    const layout::ControlRegistry& controls() const { return registry(); }

    // ---- opening, closing, the left column ----
    void HideFrames();
    void showFrame(int index);
    // Whether the template tabs or an option frame show in the left column:
    // -1 the tabs, a frame's number, or -2 for nothing.
    int shownInColumn() const;
    void ResizeLblPrintOption();
    void fitTextsToBoxes();
    void ScrollBar1_ValueChanged();
    void showDirections();
    void LoadCertification();

    // ---- toolbar ----
    void showPreviewToolbar();
    void showRepositionToolbar();
    void clearPreviewToolbar();
    void ToolbarPreview_Action(QAction* item);
    // Runs the toolbar item of that name as a press would.
    void runToolbarItem(const QString& name);

    // ---- template lists ----
    void FillPresetList();
    void FillCustomList();
    void lstPresets_Change();
    void lstCustom_Change();
    // Adds the list's two entries to its menu; true: the menu is shown.
    bool lstCustom_ConstructContextualMenu(QMenu* menu, int x, int y);
    bool lstCustom_ContextualMenuAction(const QString& item);
    QString getLayoutName() const;
    void makeCustomPreset(const QString& name);
    // Loads a stored template into the controls and publicVar.P; false, and
    // nothing changed, when no row bears the name.
    bool GetCustomDetails(const QString& name);
    void DeleteLayout(const QString& name);
    void renameTemplate();
    bool processBeforeClose();
    void resetForm();

    // ---- settings in and out of the controls ----
    void setfrmPrintControls(const certificate::TemplateValues& values);
    void AssignPrintValuesToP();
    // What the controls hold, as AssignPrintValuesToP copies them.
    PrintSettings settingsFromControls() const;
    void setDefaultFields();
    QString GetOrientation() const;
    void FillFontSizes();
    void FillFontChoices();
    void LoadMarginChoices();
    void DisplayMarginPreview();
    void fillFontColourButtons();

    // ---- preview, arranging, output ----
    Q_INVOKABLE void RefreshPreview();
    Q_INVOKABLE void Update(bool takePositions);
    Q_INVOKABLE void makePreset(const QString& name);
    Q_INVOKABLE QImage getbackgroundPic() const;
    Q_INVOKABLE QImage getOverlayPic() const;
    // A control by name (index -1) or a set's member; null for none.
    Q_INVOKABLE QWidget* control(const QString& name, int index) const;
    void showReposition(bool show);
    void clearPreview();
    void printDocument();
    void printPdfGraphic();
    // Renders a pending preview now (as the event loop would).
    void flushPreview();
    // How many renders the preview has drawn.
    int renderCount() const { return renderCount_; }
    // The certificate as the controls and the layout surface now stand, the
    // saved positions applied to the surface first.
    certificate::Certificate currentCertificate();

    // The designer's one layout surface: the arrange window's chart.
    ccPedigree* repositionTree() const;

    // ---- the HTML pedigree page (File menu) and reading such a page back ----
    int generationNumber = 4;       // 0: as deep as the known ancestry, else 3 to 12
    bool includePictures = false;
    QStringList htmlTree = QStringList(503, QString()); // the page's ancestor ids, heap order
    QString picFolderName;          // the page's picture folder, set when pictures are wanted
    QString picFolderPath;
    QAction* mnuSaveHtmlPedigree = nullptr;
    QAction* mnuImportHtmlPedigree = nullptr;
    // The two questions, then makeHTML; a refused depth asks nothing more.
    void startHTML();
    // Writes "HTML/<web name>.html" and hands it to the desktop; a failed
    // build writes and hands over nothing.
    void makeHTML();
    // The page; nothing after a failure, which it reports.
    std::optional<QString> CreateHtmlText();
    QString GetWebUserDetails() const;
    bool checkPrefix(int position) const;
    static QString getRedColour(int position);
    // The block of the page's data; "stopAll" after the refusal for a page without one.
    static QString unscramble(const QString& page);
    static QString scramble(const QString& text);
    // The packed data block of the animal's pedigree (htmlTree filled on the way).
    QString getHtmlMetaData(const QString& id);
    // Reads a chosen pedigree page into the database, then shows all animals.
    void importHTML();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend frmPrint* designerInstance(bool create, std::shared_ptr<Herd> herd);
    explicit frmPrint(std::shared_ptr<Herd> herd);

    void bindControls();
    void connectHandlers();
    void addHtmlMenuItems();
    // The details text the page shows: the layout surface's label while the
    // designer is open, else the settings' details.
    QString webDetailsText() const;
    void connectRefreshRule();
    void Event_Open();
    // On a screen lower than the window the directions move up into sight.
    void keepDirectionsOnScreen();
    void standInForMainWindow();
    void Event_Close();
    void renderPreview();
    // Refills the layout surface when a refresh asked for it; settling also
    // puts the saved positions on it.
    void refillSurface();
    void settleSurface();
    void askSaveChanges(const QString& name);
    void saveAsNewTemplate();
    void applySaveOutcome(const printTemplates::SaveOutcome& outcome);
    // The answers a template save takes, asked of the user.
    static printTemplates::SaveAnswers answersFromUser();
    void selectLastCustomRow();
    // Runs a handler's work; a failure is logged under the handler's name.
    void guarded(const char* source, const std::function<void()>& work);

    QTimer renderTimer_;
    int renderCount_ = 0;
    bool refillPending_ = false;
    bool closed_ = false;
};

namespace designer {

// The designer: the open one, or a new one for `herd` built with its opening
// sequence run (Basic applied, the main window hidden). Openers set
// publicVar.frmPrintIsOpen before calling it.
::frmPrint* frmPrint(std::shared_ptr<Herd> herd);
// The open designer, or null; never builds one.
::frmPrint* frmPrintIfOpen();

// The three commands that open the designer (toolbar item, menu command,
// record bar button): the database check (withDatabaseCheck), the animal
// check, the flag, the designer, its menu bar shown, centred over the main
// window and shown. Null when a check refused.
::frmPrint* openPrintDesigner(std::shared_ptr<Herd> herd, bool withDatabaseCheck);

} // namespace designer
