// What the open page asks of the window.
#include "windows/mainwindow/frmtree.h"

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
