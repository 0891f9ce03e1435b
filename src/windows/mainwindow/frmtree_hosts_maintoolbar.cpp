// What the toolbar asks of the window, and of the open page and the record
// bar beside it.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/reportsource.h"
#include "windows/reports/frmreports.h"
#include "windows/webpedigree/frmwebpedigree.h"

int frmTree::windowWidth() const
{
    return width();
}

void frmTree::setMainTitle(const QString& title)
{
    setWindowTitle(title);
}

void frmTree::showSection(qint64 section)
{
    chooseTabHeading(section);
}

bool frmTree::openPageShown() const
{
    return isOpenPageShown();
}

void frmTree::showOpenPage()
{
    DisplayOpenPageInfo(true);
    openPage().listDatabases();
}

void frmTree::chooseDatabaseToOpen()
{
    OpenFile(QString(), false);
}

void frmTree::resetRecordBar()
{
    recordBar().resetToolbar();
}

void frmTree::editRecords()
{
    recordBar().editRecords();
}

void frmTree::showReports()
{
    frmReports::showReports(
        openHerd(), recordBar().outputs().pdfReport, [this](QWidget* opener) { frmWebPedigree::open(openHerd(), opener)->setSaveOnly(); },
        [this](const QList<qint64>& sections) { animalReport::createHtml(*this, sections); });
}

void frmTree::showNews()
{
    openPage().showNews();
}

void frmTree::requestHelp()
{
    openPage().requestHelp();
}

void frmTree::searchAgain()
{
    searchPane().searchCharacter();
}
