#pragma once
// The program-wide state of the windows, shared by every part of one run.
// Each variable exists from program start with its start value; nothing here
// is saved at exit. Code below the widgets never reads it: it is handed the
// open herd, or the part of it it needs.

#include "base/basevar.h"
#include "data/herd/herd.h"
#include "engine/exchange/csvgrid.h"

#include <QColor>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Animal;
class User;
class LanguageDictionary;
class PrintSettings;
namespace db { class Connection; }

// One state object holds every program-wide variable; `publicVar` is its one
// instance. The part the base utilities read is its base (folders, language,
// date style), installed for them when the program starts.
struct PublicVar : BaseVar {
    // The current animal of the main window.
    std::shared_ptr<Animal> A;

    int gIntFontSize = 11;
    bool splashtopMode = false;
    bool overwriteAutosave = false;

    // The current certificate settings.
    std::shared_ptr<PrintSettings> P;
    // Name of the tab shown in the main window's active section.
    QString activeTab;
    // An edit window was opened for an existing record rather than a new one.
    bool editmode = false;

    // The child folders of the data folder and the web site folders. The
    // documents folder is the open herd's own (Herd::folders()).
    QString imageFolder;
    QString htmlFolder;
    QString importFolder;
    QString exportFolder;
    QString backupFolder;
    QString backgroundFolder;
    QString sysDocs;
    QString htmlImagesFolder;
    QString websiteFolder;

    // Start values of the main window, read from the configuration file.
    qint64 frmTop = 0;
    qint64 frmLeft = 0;
    qint64 frmHeight = 768;
    qint64 frmWidth = 1024;
    bool frmMaximized = false;
    // Maximised at the last close (configuration line 10).
    bool frmWindowMaximized = false;
    // What start-up found of the main window's place: nothing read (it opens
    // at its design size), no stored place (a first start: it takes the
    // screen's room), or the place of the last close in frmTop to frmWidth.
    enum class WindowPlace { Design, ScreenRoom, Stored };
    WindowPlace frmPlace = WindowPlace::Design;
    bool checkForUpdates = false;
    bool showCalendarOnStartup = false;

    // Colours chosen at start for light or dark mode.
    QColor darkFill = Qt::black;
    QColor lightFill = Qt::black;
    QColor drawColor = Qt::black;
    QColor FontF = Qt::black;
    QColor FontM = Qt::black;

    bool frmPrintIsOpen = false;
    bool websiteHtml = false;
    qint64 intSplashPic = 0;
    qint64 wrapPoint = 45;
    std::array<qint64, 47> ArrayPrintSettings{};
    std::array<QString, 3> publicUploadFolder;
    CsvGrid CSVb;
    QStringList fileList;
    QStringList strPrefixes;
    QString strUniqueAncestors;
    QString strVersionInfo;

    // The folders above as the folders of a herd opened from the data
    // folder, its pictures and documents folders the data folder's own.
    HerdFolders herdFolders() const;
};

inline PublicVar publicVar;

// Makes `state` what the base utilities read: its folders, language and date
// style. The date settings of a herd's settings record are installed by the
// main window that holds the herd.
void installProgramState(PublicVar& state);
// Static initialisation of every file that names `publicVar` installs it
// before main() runs.
inline const bool publicVarInstalled = (installProgramState(publicVar), true);
