#pragma once
// The open page: the list of database files with its row commands and drops,
// the update notice, and the help, news and search links around it.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "windows/aboutinfo.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/databaserowscontrols.h"
#include "windows/mainwindow/layout/openpagecontrols.h"
#include "windows/mainwindow/openpagehost.h"

#include <QCheckBox>
#include <QColor>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>

#include <vector>

class QAction;
class QMenu;
class QTimer;

class OpenPage : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events
    // and the update notice's timer; the builder makes the further database rows.
    OpenPage(mainwindow::OpenPageHost& host, QTimer& updateTimer, layout::Builder& builder, QObject* parent);

    OSTREVANE_OPENPAGE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_OPENPAGE_SETS(OSTREVANE_DECLARE_SET)
    OSTREVANE_DATABASEROWS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_DATABASEROWS_SETS(OSTREVANE_DECLARE_SET)

    // A further member of a database row set: the first member's design, the
    // next free index.
    QWidget* addSetMember(const QString& setName);
    // Removes members of a set from `firstIndex` on.
    void removeSetMembers(const QString& setName, int firstIndex);

    // ---- The database list ----
    void listDatabases();
    void removeDatabaseList();
    void DeleteDatabase(const QString& file);
    void renameDatabase(const QString& file, const QString& newName);
    void duplicateDatabase(const QString& file);
    void backupOnlineAll();
    void backupOnlineSingle();

    // ---- Update notice, news and help ----
    void showUpdate();
    void showNews();
    void requestHelp();
    void showGettingStarted();

    // ---- Control event handlers ----
    void fmeLinks_DropObject(const QStringList& paths);
    void fmeLinks_Open();
    bool fmeLinks_ConstructContextualMenu(QMenu* base, int x, int y);
    bool fmeLinks_ContextualMenuAction(QAction* hitItem);
    bool linkIcon_ConstructContextualMenu(int index, QMenu* base, int x, int y);
    bool linkIcon_ContextualMenuAction(int index, QAction* hitItem);
    void link_MouseExit(int index);
    void link_MouseEnter(int index);
    bool link_MouseDown(int index, int x, int y);
    bool link_ConstructContextualMenu(int index, QMenu* base, int x, int y);
    bool link_ContextualMenuAction(int index, QAction* hitItem);
    void chkUpdates_Action();
    void btnFindRecent_MouseUp(int x, int y);
    void btnFindRecent_MouseExit();
    void btnFindRecent_MouseEnter();
    void cmdUpdate_Action();
    void btnRefreshList_MouseUp(int x, int y);
    void btnRefreshList_MouseExit();
    void btnRefreshList_MouseEnter();
    void cvsFacebook_MouseUp(int x, int y);
    void cvsFacebook_MouseExit();
    void cvsFacebook_MouseEnter();
    void cvsRequestHelp_MouseUp(int x, int y);
    void cvsRequestHelp_MouseExit();
    void cvsRequestHelp_MouseEnter();
    void cvsHelp_MouseUp(int x, int y);
    void cvsHelp_MouseExit();
    void cvsHelp_MouseEnter();
    void btnSearch_MouseUp(int x, int y);
    void btnSearch_MouseExit();
    void btnSearch_MouseEnter();
    void btniCloud_MouseExit();
    void btniCloud_MouseEnter();
    void tmrUpdate_Action();

private:
    void connectHandlers();
    void clearLinks();
    // The rows of the data folder's files, under the folder label and the headings.
    void fillDatabaseList();
    // The names' colour when the pointer is not on them, as the window is light or dark.
    QColor plainTextColour() const;

    mainwindow::OpenPageHost& host_;
    QTimer& updateTimer_;
    layout::Builder& builder_;
    // A name was pressed and its database is about to open.
    bool openingQueued_ = false;
};
