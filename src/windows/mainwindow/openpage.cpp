// The open page's database list: one row per database file of the data
// folder, newest first, under the folder label and the headings, with the
// hint below. The rows live in a scrolling area of the drop zone so that
// every file can be reached however many there are; they keep the indices
// of their control sets, by which the row commands find their file.
// Also the update notice of the open page.
#include "windows/mainwindow/openpage.h"
#include "data/db/guarded.h"

#include "base/darkmode.h"
#include "base/pictures.h"
#include "widgets/publicvar.h"
#include "engine/updatecheck.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "windows/layout/anchors.h"
#include "windows/mainwindow/layout/tables.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

constexpr int rowHeight = 25;
// Window tops of the hint below the list, at the window's design height.
constexpr int hintTopWithFiles = 560;
constexpr int hintTopWithoutFiles = 360;
const QLatin1String sqlDateTimeForm("yyyy-MM-dd HH:mm:ss");

using language::gl;

void setTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

QColor defaultTextColour(const QWidget* control)
{
    return darkmode::isDark(control->palette()) ? QColor(Qt::white) : QColor(Qt::black);
}

const layout::ControlSpec* designOf(const char* name)
{
    for (const layout::ControlSpec& spec : layout::openPageControls()) {
        if (qstrcmp(spec.name, name) == 0) return &spec;
    }
    return nullptr;
}

// The top within the drop zone of a control designed at `windowTop`, kept at
// its distance from the zone's lower edge as the window grows, as the hint
// is locked to that edge.
int topInLinks(const QWidget* links, int windowTop)
{
    const layout::ControlSpec* zone = designOf("fmeLinks");
    if (!zone) return windowTop;
    return windowTop - zone->top + (links->height() - zone->height);
}

struct DatabaseEntry {
    QString name;
    QString changed;  // SQL date-time, to the second
};

// The data folder's files whose names end in ".qbx" (any letter case),
// newest first; equal times in name order.
std::vector<DatabaseEntry> collectDatabases(const QString& folder)
{
    std::vector<DatabaseEntry> entries;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (!file.fileName().endsWith(QLatin1String(".qbx"), Qt::CaseInsensitive)) continue;
        entries.push_back({file.fileName(), file.lastModified().toString(sqlDateTimeForm)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DatabaseEntry& a, const DatabaseEntry& b) { return a.changed > b.changed; });
    return entries;
}

// The date column's text and whether it is today's.
std::pair<QString, bool> changedText(const QString& sqlDateTime)
{
    const QDateTime when = mysystem::convSqlToDateTime(sqlDateTime).value_or(QDateTime());
    const QString time = QLocale().toString(when.time(), QLocale::ShortFormat);
    if (when.date() == QDate::currentDate()) return {QStringLiteral("Today    ") + time, true};
    return {mysystem::cShortDate(when) + QStringLiteral("    ") + time, false};
}

void setPointSize(QWidget* control, int size)
{
    QFont font = control->font();
    font.setPointSize(std::max(1, size));
    control->setFont(font);
}

// The whole-number part of the control's text size in points.
int wholePointSize(const QWidget* control)
{
    const QFont font = control->font();
    if (font.pointSizeF() > 0) return static_cast<int>(std::trunc(font.pointSizeF()));
    return std::max(1, QFontInfo(font).pointSize());
}

const QLatin1String listAreaName("databaseListArea");

// The scrolling area of the rows: from the first row's left down to the
// hint, locked to the drop zone's left, top and lower edges.
QScrollArea* databaseListArea(const OpenPage& window)
{
    GroupBox* links = window.fmeLinks;
    if (auto* area = links->findChild<QScrollArea*>(listAreaName, Qt::FindDirectChildrenOnly)) return area;
    auto* area = new QScrollArea(links);
    area->setObjectName(listAreaName);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(false);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("databaseRows"));
    area->setWidget(rows);
    // The rows stand on the page itself, as the labels around them do.
    rows->setAutoFillBackground(false);
    const int left = std::min(window.linkIcon[0]->x(), window.link[0]->x());
    const int top = window.link[0]->y() + rowHeight;
    area->setGeometry(left, top, std::max(0, links->width() - left), 0);
    layout::AnchorKeeper::attach(area, layout::LockLeft | layout::LockTop | layout::LockBottom);
    area->show();
    return area;
}

// Right and middle presses on a name belong to its menu: they are kept from
// the name so that they never open its database.
class PlainClicksOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        return QObject::eventFilter(watched, event);
    }
};

QObject* plainClicksOnly(QWidget* rows)
{
    static const QLatin1String filterName("plainClicksOnly");
    if (auto* filter = rows->findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly)) return filter;
    auto* filter = new PlainClicksOnly(rows);
    filter->setObjectName(filterName);
    return filter;
}

// A database opens on the first press of a name; the second click of a
// double click then falls on whatever the herd's view shows there (the
// search pane's Recent box): that click (its press, the double click and
// its release) is kept from it. A press later than a double click would be
// ends the watch and goes where it was meant.
class SecondClickKept : public QObject {
public:
    explicit SecondClickKept(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The first press itself, passed on to the name's parents, comes before any release.
            if (!firstRelease_) break;
            if (!secondOfDoubleClick(*static_cast<QMouseEvent*>(event))) {
                finish();
                break;
            }
            eating_ = true;
            return true;
        case QEvent::MouseButtonDblClick: eating_ = true; return true;
        case QEvent::MouseButtonRelease:
            if (eating_) {
                finish();
                return true;
            }
            firstRelease_ = static_cast<QMouseEvent*>(event)->timestamp();
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool secondOfDoubleClick(const QMouseEvent& press) const
    {
        const qint64 after = static_cast<qint64>(press.timestamp()) - static_cast<qint64>(*firstRelease_);
        return after >= 0 && after <= QApplication::doubleClickInterval();
    }
    void finish()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    std::optional<quint64> firstRelease_;
    bool eating_ = false;
};

} // namespace


OpenPage::OpenPage(mainwindow::OpenPageHost& host, QTimer& updateTimer, layout::Builder& builder, QObject* parent)
    : QObject(parent), host_(host), updateTimer_(updateTimer), builder_(builder)
{
    const layout::ControlRegistry& controls = builder.registry();
    OSTREVANE_OPENPAGE_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_OPENPAGE_SETS(OSTREVANE_BIND_SET)
    OSTREVANE_DATABASEROWS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_DATABASEROWS_SETS(OSTREVANE_BIND_SET)
    connectHandlers();
}

// Each handled event of a control reaches the method named after the control
// and the event.
void OpenPage::connectHandlers()
{
    connect(fmeLinks, &GroupBox::dropObject, this, [this](const QStringList& p) { fmeLinks_DropObject(p); });
    connect(fmeLinks, &GroupBox::constructContextualMenu, this, [this](QMenu* m, int x, int y) { fmeLinks_ConstructContextualMenu(m, x, y); });
    connect(fmeLinks, &GroupBox::contextualMenuAction, this, [this](QAction* a) { fmeLinks_ContextualMenuAction(a); });
    for (size_t i = 0; i < linkIcon.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(linkIcon[i], &PictureButton::constructContextualMenu, this, [this, index](QMenu* m, int x, int y) { linkIcon_ConstructContextualMenu(index, m, x, y); });
    }
    for (size_t i = 0; i < linkIcon.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(linkIcon[i], &PictureButton::contextualMenuAction, this, [this, index](QAction* a) { linkIcon_ContextualMenuAction(index, a); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseExit, this, [this, index]() { link_MouseExit(index); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseEnter, this, [this, index]() { link_MouseEnter(index); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::mouseDown, this, [this, index](int x, int y) { link_MouseDown(index, x, y); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::constructContextualMenu, this, [this, index](QMenu* m, int x, int y) { link_ConstructContextualMenu(index, m, x, y); });
    }
    for (size_t i = 0; i < link.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(link[i], &Label::contextualMenuAction, this, [this, index](QAction* a) { link_ContextualMenuAction(index, a); });
    }
    connect(chkUpdates, &QCheckBox::toggled, this, [this]() { chkUpdates_Action(); });
    connect(btnFindRecent, &PictureButton::mouseUp, this, [this](int x, int y) { btnFindRecent_MouseUp(x, y); });
    connect(btnFindRecent, &PictureButton::mouseExit, this, &OpenPage::btnFindRecent_MouseExit);
    connect(btnFindRecent, &PictureButton::mouseEnter, this, &OpenPage::btnFindRecent_MouseEnter);
    connect(cmdUpdate, &QPushButton::clicked, this, [this]() { cmdUpdate_Action(); });
    connect(btnRefreshList, &PictureButton::mouseUp, this, [this](int x, int y) { btnRefreshList_MouseUp(x, y); });
    connect(btnRefreshList, &PictureButton::mouseExit, this, &OpenPage::btnRefreshList_MouseExit);
    connect(btnRefreshList, &PictureButton::mouseEnter, this, &OpenPage::btnRefreshList_MouseEnter);
    connect(cvsFacebook, &PictureButton::mouseUp, this, [this](int x, int y) { cvsFacebook_MouseUp(x, y); });
    connect(cvsFacebook, &PictureButton::mouseExit, this, &OpenPage::cvsFacebook_MouseExit);
    connect(cvsFacebook, &PictureButton::mouseEnter, this, &OpenPage::cvsFacebook_MouseEnter);
    connect(cvsRequestHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsRequestHelp_MouseUp(x, y); });
    connect(cvsRequestHelp, &PictureButton::mouseExit, this, &OpenPage::cvsRequestHelp_MouseExit);
    connect(cvsRequestHelp, &PictureButton::mouseEnter, this, &OpenPage::cvsRequestHelp_MouseEnter);
    connect(cvsHelp, &PictureButton::mouseUp, this, [this](int x, int y) { cvsHelp_MouseUp(x, y); });
    connect(cvsHelp, &PictureButton::mouseExit, this, &OpenPage::cvsHelp_MouseExit);
    connect(cvsHelp, &PictureButton::mouseEnter, this, &OpenPage::cvsHelp_MouseEnter);
    connect(btnSearch, &PictureButton::mouseUp, this, [this](int x, int y) { btnSearch_MouseUp(x, y); });
    connect(btnSearch, &PictureButton::mouseExit, this, &OpenPage::btnSearch_MouseExit);
    connect(btnSearch, &PictureButton::mouseEnter, this, &OpenPage::btnSearch_MouseEnter);
    connect(btniCloud, &PictureButton::mouseExit, this, &OpenPage::btniCloud_MouseExit);
    connect(btniCloud, &PictureButton::mouseEnter, this, &OpenPage::btniCloud_MouseEnter);
    connect(&updateTimer_, &QTimer::timeout, this, [this]() { tmrUpdate_Action(); });
}

QWidget* OpenPage::addSetMember(const QString& setName)
{
    QWidget* member = builder_.addSetMember(setName);
    if (!member) return nullptr;
    if (setName == QLatin1String("link")) link.push_back(static_cast<Label*>(member));
    else if (setName == QLatin1String("linkIcon")) linkIcon.push_back(static_cast<PictureButton*>(member));
    else if (setName == QLatin1String("linkProperties_nl")) linkProperties_nl.push_back(static_cast<Label*>(member));
    return member;
}

void OpenPage::removeSetMembers(const QString& setName, int firstIndex)
{
    // A member goes once the event that removed it is over: the rows are
    // rebuilt from their own presses and menus, whose controls are still at
    // work when the rebuild runs.
    const auto trim = [this, firstIndex](auto& members) {
        while (static_cast<int>(members.size()) > firstIndex) {
            QWidget* member = members.back();
            members.pop_back();
            member->hide();
            disconnect(member, nullptr, this, nullptr);
            member->deleteLater();
        }
    };
    if (setName == QLatin1String("link")) trim(link);
    else if (setName == QLatin1String("linkIcon")) trim(linkIcon);
    else if (setName == QLatin1String("linkProperties_nl")) trim(linkProperties_nl);
    builder_.forgetSetMembers(setName, firstIndex);
}


void OpenPage::clearLinks()
{
    // On a failure the rows removed so far stay removed.
    guarded::run("OpenPage.clearLinks", [this] {
        for (const char* set : {"linkIcon", "link", "linkProperties_nl"}) removeSetMembers(QLatin1String(set), 1);
    });
}

// Every caller rebuilds the list right after this, and the members of a set
// keep no gaps, so all rows go, not only the first forty.
void OpenPage::removeDatabaseList()
{
    clearLinks();
}

void OpenPage::listDatabases()
{
    // On a failure what was done so far stays: the listing simply ends.
    guarded::run("OpenPage.listDatabases", [this] { fillDatabaseList(); });
}

void OpenPage::fillDatabaseList()
{
    clearLinks();
    QScrollArea* area = databaseListArea(*this);
    QWidget* rows = area->widget();

    // The templates' places, in the drop zone.
    const QPoint name0 = link[0]->pos();
    const QPoint icon0 = linkIcon[0]->pos();
    const int dateLeft = linkProperties_nl[0]->x();
    const int nameSize = wholePointSize(link[0]);

    lblDropFile->move(lblDropFile->x(), topInLinks(fmeLinks, hintTopWithFiles));

    const QString folder = publicVar.VelmoranFolder;
    if (folder.isEmpty()) return;
    QString where = gl("Database Location") + QStringLiteral(":  ") + QDir::toNativeSeparators(folder)
                    + QLatin1Char('\n') + gl("Click to show contents");
    if (folder.contains(QLatin1String("Program Files"), Qt::CaseInsensitive)) {
        where += QLatin1Char('\n')
                 + gl("WARNING: You can't save data in Program Files. Click the FOLDER icon and move your "
                      "databases to the default location.");
    }
    lblVelmoranFolder->setText(where);

    Label* heading = linkProperties_nl[0];
    heading->setText(gl("Last opened"));
    heading->move(heading->x(), lblDatabases->y());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->show();

    const std::vector<DatabaseEntry> entries = collectDatabases(folder);
    const QColor plain = plainTextColour();
    // Row places inside the scrolling area, relative to the templates.
    const QPoint origin = area->pos();
    // Row k is made of the members with index k of the three sets.
    const auto member = [this, rows](const char* set) {
        QWidget* made = addSetMember(QLatin1String(set));
        if (!made) throw std::runtime_error("no template for the database rows");
        made->setParent(rows);
        return made;
    };
    int k = 0;
    for (const DatabaseEntry& entry : entries) {
        ++k;
        const int top = (k - 1) * rowHeight;
        const int iconTop = k == 1 ? top + icon0.y() - name0.y() : top + 2;

        auto* name = static_cast<Label*>(member("link"));
        name->move(name0.x() - origin.x(), top);
        setPointSize(name, nameSize);
        setTextColour(name, plain);
        name->setText(entry.name);
        name->installEventFilter(plainClicksOnly(rows));
        connect(name, &Label::mouseEnter, this, [this, k] { link_MouseEnter(k); });
        connect(name, &Label::mouseExit, this, [this, k] { link_MouseExit(k); });
        connect(name, &Label::mouseDown, this, [this, k](int x, int y) { link_MouseDown(k, x, y); });
        connect(name, &Label::constructContextualMenu, this,
                [this, k](QMenu* menu, int x, int y) { link_ConstructContextualMenu(k, menu, x, y); });
        connect(name, &Label::contextualMenuAction, this,
                [this, k](QAction* item) { link_ContextualMenuAction(k, item); });
        name->show();

        auto* date = static_cast<Label*>(member("linkProperties_nl"));
        date->move(dateLeft - origin.x(), top);
        setPointSize(date, 10);
        const auto [text, today] = changedText(entry.changed);
        date->setText(text);
        setTextColour(date, today ? QColor(255, 0, 0) : plain);
        date->show();

        auto* icon = static_cast<PictureButton*>(member("linkIcon"));
        icon->move(icon0.x() - origin.x(), iconTop);
        icon->setPicture(pictures::logo_16());
        connect(icon, &PictureButton::constructContextualMenu, this,
                [this, k](QMenu* menu, int x, int y) { linkIcon_ConstructContextualMenu(k, menu, x, y); });
        connect(icon, &PictureButton::contextualMenuAction, this,
                [this, k](QAction* item) { linkIcon_ContextualMenuAction(k, item); });
        icon->show();
    }
    // The rows' own members only: removed ones are still children until they go.
    int right = 0;
    const auto widen = [&right](const auto& members) {
        for (size_t row = 1; row < members.size(); ++row)
            right = std::max(right, members[row]->geometry().right() + 1);
    };
    widen(link);
    widen(linkIcon);
    widen(linkProperties_nl);
    rows->resize(right, k * rowHeight);

    if (entries.empty()) {
        lblDropFile->move(lblDropFile->x(), topInLinks(fmeLinks, hintTopWithoutFiles));
        lblDropFile->setText(gl("No database files found in this location.") + QStringLiteral("\n\n")
                             + gl("Click the NEW button on the toolbar to create a new database")
                             + QLatin1Char(' ') + gl("or right click here to view a Getting Started video.")
                             + QLatin1Char('\n') + gl("Drop a database here to add to this location."));
        heading->clear();
    } else {
        lblDatabases->setText(gl("Databases"));
        lblDropFile->setText(gl("Drop a database file or a language file here to add it.") + QLatin1Char('\n')
                             + gl("Right click a database name to upload, rename or delete."));
    }
    area->resize(area->width(), std::max(0, lblDropFile->y() - area->y()));
    area->verticalScrollBar()->setValue(0);
}

bool OpenPage::link_MouseDown(int index, int, int)
{
    if (index <= 0 || index >= static_cast<int>(link.size()) || openingQueued_) return false;
    // The opening runs once the press is over: its messages and the list it
    // rebuilds would otherwise run inside the name's own mouse event. A
    // second press before then (a double click) opens nothing more.
    const QString name = link[static_cast<size_t>(index)]->text();
    openingQueued_ = true;
    new SecondClickKept(this); // owned by the page, gone once its click is over
    QMetaObject::invokeMethod(
        this,
        [this, name] {
            openingQueued_ = false;
            guarded::run("OpenPage.link_MouseDown", [this, &name] { host_.openListedDatabase(name); });
        },
        Qt::QueuedConnection);
    return false;
}

void OpenPage::link_MouseEnter(int index)
{
    if (index < 0 || index >= static_cast<int>(link.size())) return;
    setTextColour(link[static_cast<size_t>(index)], QColor(255, 0, 0));
}

void OpenPage::link_MouseExit(int index)
{
    if (index < 0 || index >= static_cast<int>(link.size())) return;
    setTextColour(link[static_cast<size_t>(index)], plainTextColour());
}

QColor OpenPage::plainTextColour() const
{
    return defaultTextColour(fmeLinks->window());
}

void OpenPage::fmeLinks_Open()
{
    fmeLinks->setAcceptsFileDrops(true);
    fmeLinks->setToolTip(gl("Drop database files here to add them to your list of databases."));
}

void OpenPage::btnRefreshList_MouseUp(int, int)
{
    btnRefreshList->setPicture(pictures::refresh_16());
    removeDatabaseList();
    listDatabases();
}

void OpenPage::btnRefreshList_MouseEnter()
{
    btnRefreshList->setCursor(Qt::PointingHandCursor);
}

void OpenPage::btnRefreshList_MouseExit()
{
    btnRefreshList->setCursor(Qt::PointingHandCursor);
}

void OpenPage::chkUpdates_Action()
{
    if (!chkUpdates->isChecked()) {
        // A check already running still shows its result.
        publicVar.checkForUpdates = false;
        return;
    }
    publicVar.checkForUpdates = true;
    updateTimer_.setSingleShot(false);
    updateTimer_.start();
    if (checkUpdate* check = checkUpdate::start()) {
        // The old text would read as this check's answer until it comes.
        publicVar.strVersionInfo.clear();
        connect(check, &checkUpdate::finished, check, [](const QString& text) { publicVar.strVersionInfo = text; });
    }
}

void OpenPage::tmrUpdate_Action()
{
    // The untranslated waiting texts: a translated one stays as it is.
    static const QStringList steps = {
        QStringLiteral("Checking for update ."),
        QStringLiteral("Checking for update .."),
        QStringLiteral("Checking for update ..."),
        QStringLiteral("Checking for update ...."),
    };
    const qsizetype step = steps.indexOf(lblUpdate->text());
    if (step >= 0) lblUpdate->setText(steps.at((step + 1) % steps.size()));
    lblUpdate->update();
    if (!publicVar.strVersionInfo.isEmpty()) {
        lblUpdate->setText(publicVar.strVersionInfo);
        updateTimer_.stop();
    }
}
