// The open page's database list, the update notice, the configuration at
// close and the open routine of a database file.
#include "mainwindow/frmtree.h"

#include "app/configfile.h"
#include "app/publicvar.h"
#include "app/updatecheck.h"
#include "core/language.h"
#include "core/messages.h"
#include "data/animalsdictionary.h"
#include "data/backup.h"
#include "data/connectdata.h"
#include "data/dataconnect.h"
#include "data/settingslookups.h"
#include "data/undodata.h"
#include "data/user.h"
#include "records/displaygraphics.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Row k of the list stands this many pixels times k below the design row, so the third file is 75
// pixels under it.
constexpr int rowSpacing = 25;

// Today is judged by the calendar day, not by elapsed hours: a file written at 23:50 shows its
// date, not "Today", once midnight has passed.
QString lastOpenedText(const QDateTime& when)
{
    const QLocale locale;
    const QString time = locale.toString(when.time(), QLocale::ShortFormat);
    if (when.date() == QDate::currentDate()) return QStringLiteral("Today    ") + time;
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("    ") + time;
}

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

} // namespace

void frmTree::grpOpenDatabase_Open() {}

void frmTree::clearLinks()
{
    // Starting at 1 keeps member 0 of each set, whose position listDatabases reads right after
    // this call to place the new rows.
    for (const char* set : {"linkIcon", "link", "linkProperties_nl"}) removeSetMembers(QLatin1String(set), 1);
}

void frmTree::removeDatabaseList()
{
    clearLinks();
}

void frmTree::listDatabases()
{
    clearLinks();
    const QString folder = publicVar.VelmoranFolder;
    lblVelmoranFolder->setText(QDir::toNativeSeparators(folder));
    // An empty path is caught first because QDir takes it as the program's working directory,
    // whose files would then be listed. QDir::Time puts the most recently modified file on top.
    QFileInfoList files = folder.isEmpty() ? QFileInfoList()
                                           : QDir(folder).entryInfoList({QStringLiteral("*.qbx")}, QDir::Files,
                                                                        QDir::Time);
    if (files.isEmpty()) {
        linkProperties_nl[0]->clear();
        lblDatabases->setText(language::gl(QStringLiteral("No database files found in this location.")));
        return;
    }
    linkProperties_nl[0]->setText(language::gl(QStringLiteral("Last opened")));
    linkProperties_nl[0]->show();
    const QPoint icon0 = linkIcon[0]->pos();
    const QPoint link0 = link[0]->pos();
    const QPoint date0 = linkProperties_nl[0]->pos();
    for (int k = 1; k <= files.size(); ++k) {
        const QFileInfo& file = files.at(k - 1);
        const int top = link0.y() + rowSpacing * k;
        auto* icon = static_cast<PictureButton*>(addSetMember(QStringLiteral("linkIcon")));
        // The first icon is placed from its own design icon, the later ones 2 pixels below the top
        // of their row. With link0 at 100 and icon0 at 102, the first two icons come to 127 and
        // 152.
        icon->move(icon0.x(), k == 1 ? icon0.y() + rowSpacing : top + 2);
        icon->show();
        auto* name = static_cast<Label*>(addSetMember(QStringLiteral("link")));
        name->move(link0.x(), top);
        name->setText(file.fileName());
        name->show();
        auto* opened = static_cast<Label*>(addSetMember(QStringLiteral("linkProperties_nl")));
        opened->move(date0.x(), top);
        QFont small = opened->font();
        small.setPointSize(10);
        small.setBold(false);
        opened->setFont(small);
        opened->setText(lastOpenedText(file.lastModified()));
        setTextColour(opened, file.lastModified().date() == QDate::currentDate() ? QColor(Qt::red) : QColor(Qt::black));
        opened->show();
    }
}

bool frmTree::link_MouseDown(int index, int, int)
{
    // Member 0 is the design row and stands for no file, so it opens nothing. The text passed on
    // is the bare file name as listed, without its folder.
    if (index <= 0 || index >= static_cast<int>(link.size())) return false;
    OpenFile(link[static_cast<size_t>(index)]->text(), false);
    return false;
}

void frmTree::link_MouseEnter(int index)
{
    setTextColour(link[static_cast<size_t>(index)], Qt::red);
}

void frmTree::link_MouseExit(int index)
{
    // The colour to return to is read from the window's own palette at this moment, so nothing has
    // to be remembered from when the pointer entered.
    setTextColour(link[static_cast<size_t>(index)], palette().color(QPalette::WindowText));
}

void frmTree::chkUpdates_Action()
{
    if (!chkUpdates->isChecked()) {
        publicVar.checkForUpdates = false;
        return;
    }
    publicVar.checkForUpdates = true;
    // The timer has to repeat, since each tick advances the dots by one step and looks once for
    // the answer. It runs until tmrUpdate_Action finds the version text.
    tmrUpdate->setSingleShot(false);
    tmrUpdate->start();
    checkUpdate::start();
}

void frmTree::tmrUpdate_Action()
{
    static const QStringList steps = {
        QStringLiteral("Checking for update ."), QStringLiteral("Checking for update .."),
        QStringLiteral("Checking for update ..."), QStringLiteral("Checking for update ...."),
    };
    // The label's own text is the animation's state. Any text outside the four steps gives -1 and
    // is left alone; the last step, index 3, goes to (3 + 1) % 4 = 0 and starts over.
    const int step = steps.indexOf(lblUpdate->text());
    if (step >= 0) lblUpdate->setText(steps.at((step + 1) % steps.size()));
    if (!publicVar.strVersionInfo.isEmpty()) {
        lblUpdate->setText(publicVar.strVersionInfo);
        tmrUpdate->stop();
    }
}

