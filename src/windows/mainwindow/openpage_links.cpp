// The open page's update notice, news, help and social links, and the two
// ways to find a lost database (the undo copies and a search of the computer).
#include "windows/mainwindow/openpage.h"
#include "base/desktop.h"
#include "base/pictures.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/herd/programfolders.h"
#include "engine/updatecheck.h"
#include "widgets/inputbox.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "widgets/lostfiles.h"
#include "base/textnumbers.h"
#include "widgets/windowplacement.h"
#include "data/lineage/animalsdictionary.h"
#include "data/herd/connectdata.h"
#include "windows/frmemail.h"
#include "widgets/backupdialogs.h"
#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <exception>

#include <exception>

namespace {

using language::gl;

// ---- Addresses handed to the browser ----

// The desktop opens it; a failure changes nothing here.
void openOnDesktop(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

// The body of a GET, or the empty text when nothing came within the time;
// the window keeps being served while it waits.
QString fetchText(const QUrl& url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit.start(timeoutMs);
    if (!reply->isFinished()) wait.exec();
    const QString body = QString::fromUtf8(reply->readAll());
    delete reply;
    return body;
}

} // namespace

void OpenPage::showGettingStarted()
{
    openOnDesktop(programSettings::gettingStartedVideoUrl());
}

// ---- Update notice, news and help ----

void OpenPage::cmdUpdate_Action()
{
    const QString question =
        QStringLiteral("If you haven't backed up your data recently it is advisable to backup now.\n"
                       "Do you want to backup your data before using this version?");
    if (messages::askYesNo(question, QStringLiteral("Backup"), messages::Icon::Question) == messages::Answer::Yes)
        backupDialogs::backupNow(publicVar.backupFolder, host_.openHerd().get());
    showUpdate();
    host_.closeForUpdate();
}

void OpenPage::showUpdate()
{
    const QString sentence = QStringLiteral("If your web browser doesn't open, go to ") + programSettings::webSiteUrl().host()
                             + QStringLiteral(" and download the latest version for your operating system.");
    messages::msgBox(gl("Velmoran will now close and open the Velmoran webpage.") + QLatin1Char('\n')
                     + language::gl(sentence));
    openOnDesktop(programSettings::webSiteUrl());
}

void OpenPage::showNews()
{
    openOnDesktop(programSettings::facebookPageUrl());
}

void OpenPage::requestHelp()
{
    const QString running = dataConnect::getVersion(false);
    const QString answer = fetchText(programSettings::versionPageUrl(), 5000);
    // Without an answer the version of an earlier check stands.
    if (!answer.isEmpty()) internet::setRetrievedVersion(answer.left(7).remove(QLatin1Char('.')).trimmed());
    if (textnumbers::plainReading(running) < textnumbers::plainReading(internet::retrievedVersion())) {
        messages::msgBox(gl("You are using an older version of the program Your problem may have already been fixed "
                            "in an updated version. Please try to update before requesting help."));
    }
    // A window closed a moment ago waits for deletion; a new one takes its place.
    if (frmEmail* closed = frmEmail::existing(); closed && !closed->isVisible()) delete closed;
    mysystem::centreMe(frmEmail::instance(host_.lastSettings()), false);
}

void OpenPage::cvsHelp_MouseUp(int, int)
{
    cvsHelp->setPicture(pictures::help_file());
    internet::showHelp(&desktop::openAddress);
}

void OpenPage::cvsHelp_MouseEnter()
{
    cvsHelp->setCursor(Qt::PointingHandCursor);
}

void OpenPage::cvsHelp_MouseExit()
{
    cvsHelp->setCursor(Qt::PointingHandCursor);
}

void OpenPage::cvsRequestHelp_MouseUp(int, int)
{
    cvsRequestHelp->setPicture(pictures::request_help());
    requestHelp();
}

void OpenPage::cvsRequestHelp_MouseEnter()
{
    cvsRequestHelp->setCursor(Qt::PointingHandCursor);
}

void OpenPage::cvsRequestHelp_MouseExit()
{
    cvsRequestHelp->setCursor(Qt::PointingHandCursor);
}

void OpenPage::cvsFacebook_MouseUp(int, int)
{
    cvsFacebook->setPicture(pictures::facebook());
    showNews();
}

void OpenPage::cvsFacebook_MouseEnter()
{
    cvsFacebook->setCursor(Qt::PointingHandCursor);
}

void OpenPage::cvsFacebook_MouseExit()
{
    cvsFacebook->setCursor(Qt::PointingHandCursor);
}

// ---- Lost databases and undo copies ----

void OpenPage::btnFindRecent_MouseUp(int, int)
{
    btnFindRecent->setPicture(pictures::clock_16());
    messages::msgBox(gl("This function will display copies of recent files saved automatically by the program for "
                        "undo purposes.")
                     + QLatin1Char('\n') + QStringLiteral("Drag a database file to the file list to restore."));
    openOnDesktop(QUrl::fromLocalFile(publicVar.appDataFolder));
}

void OpenPage::btnFindRecent_MouseEnter()
{
    btnFindRecent->setCursor(Qt::PointingHandCursor);
}

void OpenPage::btnFindRecent_MouseExit()
{
    btnFindRecent->setCursor(Qt::PointingHandCursor);
}

void OpenPage::btnSearch_MouseUp(int, int)
{
    const QString question =
        gl("This function will display a list of all Velmoran databases on your computer.") + QLatin1Char('\n')
        + gl("Make a note of the path to the most recent copy and open in Explorer/Finder.") + QLatin1Char('\n')
        + QStringLiteral("Drag the file to the program window below. Do you want to continue?");
    if (messages::askYesNo(question, gl("Search for databases"), messages::Icon::Question) != messages::Answer::Yes)
        return;
    mysystem::shellFindFile(QStringLiteral("*.qbx"));
}

void OpenPage::btnSearch_MouseEnter()
{
    btnSearch->setCursor(Qt::PointingHandCursor);
}

void OpenPage::btnSearch_MouseExit()
{
    btnSearch->setCursor(Qt::ArrowCursor);
}

void OpenPage::btniCloud_MouseEnter()
{
    btniCloud->setCursor(Qt::PointingHandCursor);
}

void OpenPage::btniCloud_MouseExit()
{
    btniCloud->setCursor(Qt::ArrowCursor);
}
