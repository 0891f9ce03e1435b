// The two windows that open the table chooser, found for it by name.
#include "windows/frmexport.h"
#include "windows/import/frmimport.h"
#include "windows/import/tablechoicecaller.h"

TableChoiceCaller* openTableChoiceCaller(const QString& frmCaller)
{
    if (frmCaller.compare(QLatin1String(toolwindow::toolWindows("frmExport")), Qt::CaseInsensitive) == 0) return frmExport::openWindow();
    return frmImport::openWindow();
}
