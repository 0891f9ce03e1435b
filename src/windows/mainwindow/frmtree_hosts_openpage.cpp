// What the open page and the archive window ask of the window.
#include "windows/mainwindow/frmtree.h"

#include "data/herd/connectdata.h"
#include "widgets/publicvar.h"

void frmTree::closeOpenFile()
{
    if (publicVar.DataPath.isEmpty()) return;
    dataConnect::CloseData(publicVar.DataPath, herd_ ? &herd_->connection() : nullptr);
    DisplayOpenPageInfo(true);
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
