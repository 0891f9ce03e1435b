// Opening and closing the main window.
#include "windows/mainwindow/frmtree.h"
#include "data/db/guarded.h"
#include "data/herd/herd.h"
#include "windows/mainwindow/openpage.h"

#include "windows/frmabout.h"
#include "widgets/publicvar.h"
#include "base/version.h"
#include "windows/frmcalendar.h"
#include "widgets/formhelpers.h"
#include "base/language.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "data/herd/backup.h"
#include "data/db/user.h"
#include "data/herd/connectdata.h"
#include "data/db/errorlog.h"
#include "windows/settings/frmsettings.h"
#include "windows/settings/settingsevents.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/weightchart/weightchart.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <exception>

namespace {

// The calendar over all databases, beside the open page.
void showCombinedCalendar(std::shared_ptr<Herd> herd)
{
    frmCalendar* calendar = frmCalendar::instance(std::move(herd));
    calendar->combinedDb = true;
    mysystem::centreMe(calendar, false);
    calendar->btnCombined->hide();
    calendar->loadCombinedCalendar(false);
}

} // namespace

void frmTree::Event_Open()
{
    // On a failure the window shows as far as it got.
    guarded::run("frmTree.Event_Open", [&] {
        hideTabstrips();
        language::setLanguageAndFontSize(this);
        fitTextsToBoxes();
        fitHeading();
        checkPositionAndFont();
        openPage().aboutInfo1->lblVersion->setText(aboutInfo::getAboutText() + QLatin1Char('\n') + mysystem::checkScreenResolution());
        defaultColumnWidths = getColumnWidths();
        if (publicVar.checkForUpdates) {
            openPage().chkUpdates->setChecked(true);
        } else {
            tmrUpdate->stop();
            openPage().lblUpdate->setText(language::gl(QStringLiteral("Check for updates is turned off.")) + QLatin1Char('\n')
                               + language::gl(QStringLiteral(
                                   "You are not receiving notifications of updates or hotfixes for recent bugs.")));
        }
        DisplayOpenPageInfo(true);
        fitContentToDesignSize();
        placeAtStart();
        openPage().listDatabases();
        applyAppearance();
        // Building the calendar opens every database of the folder: it waits
        // until the window is on screen.
        if (publicVar.showCalendarOnStartup) QTimer::singleShot(0, this, [this] { showCombinedCalendar(openHerd()); });
    });
}

void frmTree::Event_Close()
{
    // Each step runs whatever an earlier one met: closing must always end the
    // program with the database closed and the configuration written.
    const auto step = [](const char* name, const auto& work) {
        // Logged as "frmTree.Event_Close: <step>: <error>".
        const QByteArray source = QByteArrayLiteral("frmTree.Event_Close: ") + name;
        guarded::run(source.constData(), work);
    };
    // The backups follow the settings of the file held last, open or closed.
    const std::shared_ptr<const User> last = lastSettings_;
    static const User noSettings;
    const User& settings = last ? *last : noSettings;
    step("CloseData", [this] { closeHeldFile(); });
    step("font size", [] {
        if (!publicVar.VelmoranFolder.isEmpty() && publicVar.splashtopMode) publicVar.gIntFontSize = 11;
    });
    step("writeConfigToFile", [this] { writeConfigToFile(); });
    step("cleanupBackups",
         [&settings] { backupOptions::cleanupBackups(publicVar.backupFolder, settings.deleteBackups); });
    step("checkBackup", [this, &settings] { checkBackup(settings); });
    // Only a running event loop can end; asking with none running would end
    // the next one started instead. The end is queued behind what is already
    // waiting (repaints, hand-backs, windows closing), which then runs first,
    // as it would before the program quits.
    if (QThread::currentThread()->loopLevel() > 0)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// A saved settings window: every text built from the species word, the list
// headings and the charts' captions and age span follow.
void frmTree::connectSettingsEvents()
{
    connect(&SettingsEvents::instance(), &SettingsEvents::settingsSaved, this, [this] {
        showSpeciesWords();
        setColumnHeaders();
        healthSection().picChart->refresh();
        financeSection().produceChart->refresh();
    });
}

void frmTree::reloadSettings()
{
    guarded::run("frmTree.reloadSettings", [this] {
        // A fresh window: the old one goes at once, not at the next event loop.
        frmSettings* old = frmSettings::instance(herd_);
        old->close();
        delete old;
        mysystem::centreMe(frmSettings::instance(herd_), false);
    });
}
