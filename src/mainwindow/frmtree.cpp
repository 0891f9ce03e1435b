/*
 * Builds the main window in code and carries it from first request to program end. The first
 * request constructs the widgets and menus, then runs the open steps that load language, font size
 * and update state from publicVar into them. Opening a database, from the menu or a DatabaseEvents
 * signal, closes the old one, takes the undo copy, connects and then loads animals and pictures.
 * Closing the window closes the data, writes the configuration, makes the backup and ends the
 * program. An empty publicVar.DataPath means that no database is open, and the menu commands rely
 * on that.
 */
#include "mainwindow/frmtree.h"

#include "app/configfile.h"
#include "app/publicvar.h"
#include "app/splash.h"
#include "app/updatecheck.h"
#include "app/version.h"
#include "core/frmlanguage.h"
#include "core/messages.h"
#include "core/language.h"
#include "data/backup.h"
#include "data/integritycheck.h"
#include "data/revert.h"
#include "data/animalsdictionary.h"
#include "data/connectdata.h"
#include "data/databaseevents.h"
#include "data/settingslookups.h"
#include "data/undodata.h"
#include "records/displaygraphics.h"
#include "data/user.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The QPointer turns null by itself when the window is destroyed, so a request after closing sees
// null instead of a dangling pointer.
QPointer<frmTree>& theWindow()
{
    static QPointer<frmTree> window;
    return window;
}

// Qt's default is to guess the format, which would render text that looks like HTML; plain text
// shows the characters as they are.
QLabel* plainLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // These labels may show text from the network or a file.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmTree* frmTree::instance()
{
    QPointer<frmTree>& window = theWindow();
    if (!window) {
        // The pointer is stored before the open steps run, so code that asks for the window during
        // them gets this one and not a second.
        window = new frmTree;
        window->eventOpen();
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
    // The window is made on the heap without a parent, so this attribute is what frees it after an
    // accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1024, 768);

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    lblProgramName = new QLabel(App::name(), page);
    lblProgramName->setObjectName(QStringLiteral("lblProgramName"));
    lblProgramName->setAlignment(Qt::AlignCenter);
    QFont font = lblProgramName->font();
    font.setPointSize(28);
    lblProgramName->setFont(font);

    lblVersionInfo = plainLabel(QStringLiteral("lblVersionInfo"), page);
    lblUpdate = plainLabel(QStringLiteral("lblUpdate"), page);
    lblUpdate->setText(QStringLiteral("Checking for update ."));

    chkUpdates = new QCheckBox(page);
    chkUpdates->setObjectName(QStringLiteral("chkUpdates"));
    chkUpdates->setText(QStringLiteral("Check for updates on startup"));
    chkUpdates->setToolTip(QStringLiteral(
        "Automatically display update information. Turn this off if affects startup speed."));
    // Also runs when eventOpen ticks the box. The window is not yet shown then, so the visibility
    // test leaves that start to eventOpen and the check is not started twice.
    connect(chkUpdates, &QCheckBox::toggled, this, [this](bool on) {
        publicVar.checkForUpdates = on;
        showUpdateState();
        if (on && isVisible()) checkUpdate::start();
    });

    sldFontSize = new QSlider(Qt::Horizontal, page);
    sldFontSize->setObjectName(QStringLiteral("sldFontSize"));
    sldFontSize->setRange(6, 72);
    sldFontSize->setValue(11);
    // Connected after the range and the default 11 are set, so building the slider does not
    // overwrite the size in publicVar that eventOpen still has to read.
    connect(sldFontSize, &QSlider::valueChanged, this, [](int size) { publicVar.gIntFontSize = size; });

    layout->addStretch();
    layout->addWidget(lblProgramName);
    layout->addWidget(lblVersionInfo);
    layout->addWidget(lblUpdate);
    layout->addWidget(chkUpdates);
    layout->addWidget(sldFontSize);
    layout->addStretch();
    setCentralWidget(page);

    updateTimer = new QTimer(this);
    updateTimer->setObjectName(QStringLiteral("updateTimer"));
    updateTimer->setInterval(250);
    // The update check publishes its text in publicVar without telling the window, so the label is
    // compared with it four times a second once eventOpen starts the timer. The label is touched
    // just when the texts differ.
    connect(updateTimer, &QTimer::timeout, this, [this] {
        if (lblVersionInfo->text() != publicVar.strVersionInfo) showVersionInfo();
    });
    buildMenus();
    connect(&DatabaseEvents::instance(), &DatabaseEvents::openFile, this, &frmTree::OpenFile);
}

void frmTree::OpenFile(const QString& file, bool fullPath)
{
    QString path;
    if (file.isEmpty()) {
        path = QFileDialog::getOpenFileName(this, language::gl(QStringLiteral("Select a database file")),
                                            publicVar.VelmoranFolder, QStringLiteral("*.qbx"));
        // Cancelling the dialog returns before anything is closed, so the current database stays
        // open.
        if (path.isEmpty()) return;
    } else {
        // With the data folder "/data", the name "a.qbx" becomes "/data/a.qbx"; a full path is
        // used as given, less any spaces at its ends.
        path = fullPath ? file.trimmed() : QDir(publicVar.VelmoranFolder).filePath(file);
    }
    // Loading is stopped before the old database is closed, and both come before DataPath moves to
    // the new file.
    loadAnimalsDictionary::instance().cancel();
    dataConnect::CloseData();
    publicVar.DataPath = path;
    // The undo copy of this open is the file as it was before anything is written.
    publicVar.overwriteAutosave = true;
    // The flag is raised for this one call. It has to come before connecting, because the version
    // is written to the database further down.
    undoData::start();
    publicVar.overwriteAutosave = false;
    if (!dataConnect::connectData(path)) {
        // The previous database is already closed here, so the path is emptied to make Undo and
        // the error check report that nothing is open.
        publicVar.DataPath.clear();
        messages::msgBox(language::gl(QStringLiteral("Cannot connect to database")) + QLatin1Char('\n') + path);
        return;
    }
    dataConnect::UpdateSettings(QStringLiteral("Version"), dataConnect::getVersion(false));
    loadAnimalsDictionary::instance().LoadAnimalsFromDb();
    displayGraphics::buildPictureDictionary();
    setWindowTitle(language::gl(App::name()) + QStringLiteral(" - ") + QFileInfo(path).fileName());
}

// Runs once, from the constructor, so the menu texts are in the language that is current at that
// moment.
void frmTree::buildMenus()
{
    const auto addAction = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QMenu* file = menuBar()->addMenu(language::gl(QStringLiteral("&File")));
    mnuOpen = addAction(file, "mnuOpen", language::gl(QStringLiteral("&Open")));
    connect(mnuOpen, &QAction::triggered, this, [this] { OpenFile(QString(), false); });
    mnuQuit = addAction(file, "mnuQuit", language::gl(QStringLiteral("&Quit")));
    mnuQuit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Quitting goes through close() so that closeEvent still saves the configuration and makes the
    // backup.
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(language::gl(QStringLiteral("&Edit")));
    mnuUndo = addAction(edit, "mnuUndo", language::gl(QStringLiteral("Undo")));
    connect(mnuUndo, &QAction::triggered, this, [] {
        if (publicVar.DataPath.isEmpty()) {
            messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
            return;
        }
        backupOptions::revertDatabase(publicVar.DataPath);
    });

    QMenu* tools = menuBar()->addMenu(language::gl(QStringLiteral("&Tools")));
    mnuBackup = addAction(tools, "mnuBackup", language::gl(QStringLiteral("Backup")));
    connect(mnuBackup, &QAction::triggered, this, [] { backupOptions::backupLocal(); });
    mnuErrors = addAction(tools, "mnuErrors", language::gl(QStringLiteral("Check database for errors")));
    connect(mnuErrors, &QAction::triggered, this, [] {
        if (publicVar.DataPath.isEmpty()) {
            messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
            return;
        }
        Error::checkErrors();
    });

    QMenu* help = menuBar()->addMenu(language::gl(QStringLiteral("&Help")));
    mnuLanguage = addAction(help, "mnuLanguage", language::gl(QStringLiteral("Language")));
    connect(mnuLanguage, &QAction::triggered, this, [] { frmLanguage::showEditor(); });
    mnuHelp = addAction(help, "mnuHelp", language::gl(QStringLiteral("Help")));
    connect(mnuHelp, &QAction::triggered, this, [] { internet::showHelp(); });
    mnuAbout = addAction(help, "mnuAbout", language::gl(QStringLiteral("About")));
    connect(mnuAbout, &QAction::triggered, this, [] { frmSplash::showAboutBox(); });
}

// Runs once per window, after the constructor. The tooltip's own text serves as its translation
// key, so a second run would look up the translated text.
void frmTree::eventOpen()
{
    setWindowTitle(language::gl(App::name()));
    lblProgramName->setText(language::gl(App::name()));
    chkUpdates->setText(language::gl(QStringLiteral("Check for updates on startup")));
    chkUpdates->setToolTip(language::gl(chkUpdates->toolTip()));
    // Zero means no stored size, and the slider keeps 11. Other values are clamped to 6 to 72 and
    // the result goes back to publicVar: a stored 80 becomes 72 in both places.
    if (publicVar.gIntFontSize != 0) sldFontSize->setValue(publicVar.gIntFontSize);
    chkUpdates->setChecked(publicVar.checkForUpdates);
    // Needed although the checkbox handler calls it too: setting an unticked box to false emits no
    // signal, and the label would keep the constructor's text.
    showUpdateState();
    showVersionInfo();
    updateTimer->start();
    if (publicVar.checkForUpdates) checkUpdate::start();
    // Matches the fullScreen value written at close, which comes from isFullScreen(). Adding the
    // flag keeps the other window state bits.
    if (publicVar.frmMaximized) setWindowState(windowState() | Qt::WindowFullScreen);
}

void frmTree::showUpdateState()
{
    if (chkUpdates->isChecked()) {
        lblUpdate->setText(QStringLiteral("Checking for update ."));
    } else {
        lblUpdate->setText(language::gl(QStringLiteral("Check for updates is turned off.")) + QLatin1Char('\n')
                           + language::gl(QStringLiteral(
                               "You are not receiving notifications of updates or hotfixes for recent bugs.")));
    }
}

void frmTree::showVersionInfo()
{
    lblVersionInfo->setText(publicVar.strVersionInfo);
}

// Reads the live widgets, so it must run while the window exists. Position includes the window
// frame, while width and height do not.
void frmTree::writeConfigToFile()
{
    configFile::Values v;
    v.top = y();
    v.left = x();
    v.height = height();
    v.width = width();
    v.fontSize = sldFontSize->value();
    v.dataFolder = overrideVelmoranFolder.isEmpty() ? publicVar.VelmoranFolder : overrideVelmoranFolder;
    v.checkForUpdates = chkUpdates->isChecked();
    v.fullScreen = isFullScreen();
    v.calendarAtStart = publicVar.showCalendarOnStartup;
    configFile::write(configFile::path(), v);
}

void frmTree::closeEvent(QCloseEvent* event)
{
    // An exception skips the steps after it: if closing the data throws, neither the configuration
    // nor the backup is written. Accepting the event and quitting still follow.
    try {
        dataConnect::CloseData();
        if (!publicVar.VelmoranFolder.isEmpty() && publicVar.splashtopMode) {
            // Done before the configuration is written, because the size saved is the slider's.
            // The direct assignment covers a slider already at 11, which emits no signal and would
            // leave another value in publicVar.
            sldFontSize->setValue(11);
            publicVar.gIntFontSize = 11;
        }
        writeConfigToFile();
        backupOptions::cleanupBackups();
        checkBackup();
    } catch (...) {
        // The window closes whatever went wrong on the way.
    }
    event->accept();
    // Asks the whole program to end, so this does not depend on being the last window open.
    QCoreApplication::quit();
}

void frmTree::checkBackup()
{
    const std::shared_ptr<User> settings = publicVar.U;
    // The setting is text: "True" and "TRUE" turn the backup on, while an empty text or "1" does
    // not. The local shared pointer keeps the settings alive during the backup even if publicVar.U
    // is replaced.
    if (!settings || settings->autoBackup.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0) return;
    // A folder that is not there (an unplugged drive) gets no backup; the
    // settings window is where the user chooses another.
    if (QFileInfo(settings->backupPath).isDir()) backupOptions::backupNow(settings->backupPath, true);
}
