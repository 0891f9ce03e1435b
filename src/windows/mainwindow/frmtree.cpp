#include "windows/mainwindow/frmtree.h"
#include "base/guiwait.h"
#include "windows/archive/frmftp.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/herdwindows/herdwindows.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/currentanimalread.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"

#include "windows/aboutinfo.h"
#include "windows/breeding/frmaddbreed.h"
#include "windows/weightchart/weightchart.h"
#include "windows/frmemail.h"

#include "base/datesettings.h"
#include "data/db/databaseevents.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/tables.h"

#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QMenuBar>
#include <QPointer>

#include <stdexcept>

namespace {

QPointer<frmTree>& theWindow()
{
    static QPointer<frmTree> window;
    return window;
}

// The design size of the area the control coordinates refer to.
constexpr int designWidth = 1024;
constexpr int designHeight = 624;

} // namespace

frmTree* frmTree::instance()
{
    QPointer<frmTree>& window = theWindow();
    if (!window) {
        window = new frmTree;
        window->Event_Open();
    }
    return window;
}

frmTree* frmTree::existing()
{
    return theWindow();
}

frmTree::frmTree(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTree"));
    setAttribute(Qt::WA_DeleteOnClose);
    currentAnimalRead_ = new mainwindow::CurrentAnimalRead(this);
    _Layout();
    CreateControls();
    DatabaseEvents& events = DatabaseEvents::instance();
    connect(&events, &DatabaseEvents::openFile, this, &frmTree::OpenFile);
    connect(&events, &DatabaseEvents::saveColumnWidths, this, &frmTree::saveColumnWidths);
    connect(&events, &DatabaseEvents::resetColumnWidths, this, &frmTree::resetColumnWidths);
    connect(&events, &DatabaseEvents::databaseClosed, this, &frmTree::letGoOfHerd);
    connect(&events, &DatabaseEvents::databaseClosed, this, &frmTree::forgetCurrentAnimal);
    connect(&events, &DatabaseEvents::listDatabases, this, [this] { openPage().listDatabases(); });
    connect(&events, &DatabaseEvents::removeDatabaseList, this, [this] { openPage().removeDatabaseList(); });
    connect(&events, &DatabaseEvents::showOpenPage, this, [this] { DisplayOpenPageInfo(true); });
    connect(&events, &DatabaseEvents::showHerd, this, [this](const QStringList& animalsGone) {
        // Before anything shows the current animal again.
        const bool currentGone = forgetAnimalsGone(animalsGone);
        if (openPageShown()) DisplayOpenPageInfo(false);
        // Read on a worker: the whole herd read again after a long write.
        searchPane().searchCharacterAside();
        if (currentGone) refreshTab();
    });
    connect(&events, &DatabaseEvents::fileReplaced, this, &frmTree::tellFileReplaced);
    connect(&events, &DatabaseEvents::supportRequested, this,
            [this](const QString& subject) { frmEmail::instance(lastSettings())->emailSubject->setText(subject); });
    connectRecordEvents();
    connectSettingsEvents();
    frmContacts::installPickerOpener([this] { return openHerd(); });
}

frmTree::~frmTree()
{
    // The date settings of the herd held go with the window.
    if (herd_) dateSettings::setSource({});
}

void frmTree::_Layout()
{
    buildMenus();
    setWindowTitle(QStringLiteral("My Databases"));
    setMinimumSize(100, 60);
    setMaximumSize(32000, 32000);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    setCentralWidget(content_);
    // The controls are placed while the area has its design size, so no
    // anchor moves anything during construction.
    content_->resize(designWidth, designHeight);
}

void frmTree::CreateControls()
{
    builder_ = std::make_unique<layout::Builder>(this, content_, [this] { return openHerd(); });
    builder_->addCustomClass(QStringLiteral("aboutInfo"), [](QWidget* parent) -> QWidget* { return new aboutInfo(parent); });
    builder_->addCustomClass(QStringLiteral("weightChart"),
                             [](QWidget* parent) -> QWidget* { return new weightChart(parent); });
    builder_->build(layout::allControls(), layout::allLists());
    bindControls();
    // The tab rows stay clear of the record bar.
    for (TabPanel* section : sectionTabs())
        section->setMaximumBarHeight(recordBar().buttonContainer->y() - 10);
    connectHandlers();
    fitContentToDesignSize();
    runOpenEvents();
}

void frmTree::bindControls()
{
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_FRAME_CONTROLS(OSTREVANE_BIND_CONTROL)
    openPage_ = new OpenPage(*this, *tmrUpdate, *builder_, this);
    recordBar_ = new RecordBar(*this, controls, content_, this);
    mainToolbar_ = new MainToolbar(*this, controls, this);
    animalSection_ = new AnimalSection({*this, *this, *this, *this, backHistory_, content_}, controls, this);
    healthSection_ = new HealthSection({*this, *this, *this, *this, *this, *this}, controls, this);
    breedingSection_ = new BreedingSection({*this, *this, *this, *this}, controls, this);
    financeSection_ = new FinanceSection({*this, *this, *this, *this}, controls, this);
    editWindows_ = std::make_unique<editwindows::EditWindowRegistry>(this, *this, [this] { return openHerd(); });
    searchPane_ = new SearchPane({*this, *this, *this, *editWindows_, *content_}, controls, this);
    breeding::registerWindows(*editWindows_, *this, [this] { return openHerd(); }, this);
    registerRecordWindows();
}

// The window opens with its content area at the design size, below the
// menu bar and the toolbar as they are now.
void frmTree::fitContentToDesignSize()
{
    resize(designWidth, designHeight + menuBar()->sizeHint().height() + mainToolbar().Toolbar11->sizeHint().height());
}

bool frmTree::IsEventImplemented(const QString& eventName) const
{
    static const QStringList handled = {
        QStringLiteral("Open"),   QStringLiteral("Close"),          QStringLiteral("Resized"),
        QStringLiteral("Paint"),  QStringLiteral("_Layout"),        QStringLiteral("CreateControls"),
        QStringLiteral("AddMenuHandlers"),
    };
    return handled.contains(eventName);
}

void frmTree::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    // Inside a wait of the GUI thread (a close asked from a timer) the
    // waiting code still reads the herd: the close comes once it is over.
    if (guiWait::underWay()) {
        event->ignore();
        guiWait::afterWaits(this, [this] { close(); });
        return;
    }
    // Work of the open file under way (a split's count) would be ended
    // untold: the close is refused, with the reason, and the work goes on.
    if (!mayChangeOpenFileNow()) {
        event->ignore();
        return;
    }
    // Typing the user has not saved goes only when the user lets it go, or
    // the program stays; then a transfer of the online archive ends first.
    if (!herdwindows::mayLetGoOfEveryTyping()) {
        event->ignore();
        return;
    }
    if (!frmFtp::settleBeforeQuit()) {
        herdwindows::keepEveryTyping();
        event->ignore();
        return;
    }
    closing_ = true;
    Event_Close();
    event->accept();
}

void frmTree::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    rememberNormalFrame();
    if (content_ && isVisible()) Event_Resized();
}

void frmTree::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    rememberNormalFrame();
}

// The first time it opens a window that start-up did not place is centred
// on its screen, within the screen's free area; a screen too small for the
// design size shrinks it.
void frmTree::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placedOnScreen_ || event->spontaneous()) return;
    placedOnScreen_ = true;
    if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)) return;
    mysystem::centreOnScreen(this);
}

void frmTree::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) Event_Paint();
}
