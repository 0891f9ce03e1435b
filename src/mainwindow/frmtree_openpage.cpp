// The open page and the road to and from a database file.
// Operations whose work comes with a later part of the program do nothing yet.
#include "mainwindow/frmtree.h"

// Has no effect on the labels: the update text on the page comes from showUpdateState and
// showVersionInfo.
void frmTree::showUpdate() {}

void frmTree::showNews() {}

// Leaves the named file on disk and DataPath unchanged, so a caller cannot take a return from here
// as proof of deletion.
void frmTree::DeleteDatabase(const QString&) {}

// Neither name is read, and the file keeps the name it had.
void frmTree::renameDatabase(const QString&, const QString&) {}

void frmTree::backupOnlineAll() {}

void frmTree::backupOnlineSingle() {}

void frmTree::requestHelp() {}

void frmTree::showGettingStarted() {}

void frmTree::duplicateDatabase(const QString&) {}

void frmTree::fillRecentFileList() {}

void frmTree::fmeLinks_DropObject(const QStringList&) {}

void frmTree::fmeLinks_Open() {}

// Adds nothing to the menu and reports false. The pointer is not read, so null makes no difference
// here.
bool frmTree::fmeLinks_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

// Reports false for every action, so a caller that tests the result sees the choice as not
// handled.
bool frmTree::fmeLinks_ContextualMenuAction(QAction*)
{
    return false;
}

// The index is not checked against any list, so an index out of range gives the same false as a
// valid one.
bool frmTree::linkIcon_ConstructContextualMenu(int, QMenu*, int, int)
{
    return false;
}

bool frmTree::linkIcon_ContextualMenuAction(int, QAction*)
{
    return false;
}

bool frmTree::link_ConstructContextualMenu(int, QMenu*, int, int)
{
    return false;
}

bool frmTree::link_ContextualMenuAction(int, QAction*)
{
    return false;
}

void frmTree::btnFindRecent_MouseUp(int, int) {}

// Press handlers such as this one return false without recording the press, so the matching
// release handler has no state to rely on.
bool frmTree::btnFindRecent_MouseDown(int, int)
{
    return false;
}

void frmTree::btnFindRecent_MouseExit() {}

void frmTree::btnFindRecent_MouseEnter() {}

void frmTree::cmdUpdate_Action() {}

void frmTree::btnRefreshList_MouseUp(int, int) {}

bool frmTree::btnRefreshList_MouseDown(int, int)
{
    return false;
}

void frmTree::btnRefreshList_MouseExit() {}

void frmTree::btnRefreshList_MouseEnter() {}

bool frmTree::cvsFacebook_MouseDown(int, int)
{
    return false;
}

void frmTree::cvsFacebook_MouseUp(int, int) {}

void frmTree::cvsFacebook_MouseExit() {}

void frmTree::cvsFacebook_MouseEnter() {}

bool frmTree::cvsRequestHelp_MouseDown(int, int)
{
    return false;
}

void frmTree::cvsRequestHelp_MouseUp(int, int) {}

void frmTree::cvsRequestHelp_MouseExit() {}

void frmTree::cvsRequestHelp_MouseEnter() {}

bool frmTree::cvsHelp_MouseDown(int, int)
{
    return false;
}

void frmTree::cvsHelp_MouseUp(int, int) {}

void frmTree::cvsHelp_MouseExit() {}

void frmTree::cvsHelp_MouseEnter() {}

void frmTree::btnSearch_MouseUp(int, int) {}

bool frmTree::btnSearch_MouseDown(int, int)
{
    return false;
}

void frmTree::btnSearch_MouseExit() {}

void frmTree::btnSearch_MouseEnter() {}

void frmTree::btniCloud_MouseUp(int, int) {}

bool frmTree::btniCloud_MouseDown(int, int)
{
    return false;
}

void frmTree::btniCloud_MouseExit() {}

void frmTree::btniCloud_MouseEnter() {}

// Changes no state and does not stop a timer, so repeated ticks have no effect on the window.
void frmTree::tmrDownloadProgress_Action() {}

