// What the open page and the archive window ask of the window.
#include "windows/mainwindow/frmtree.h"

#include "data/herd/herd.h"

bool frmTree::closeOpenFile()
{
    if (!herd_) return true;
    if (!letGoOfOpenFile()) return false;
    DisplayOpenPageInfo(true);
    return !herd_;
}

QString frmTree::openFilePath() const
{
    return herd_ ? herd_->path() : QString();
}

bool frmTree::closeHeldHerd()
{
    return !herd_ || letGoOfOpenFile();
}

void frmTree::openListedDatabase(const QString& name)
{
    OpenFile(name, false);
}

void frmTree::bringDatabaseFolders(const QString& folder)
{
    copydatabaseFolders(folder);
}

void frmTree::closeForUpdate()
{
    close();
}
