#include "windows/closeallforms.h"
#include "data/db/errorlog.h"
#include "windows/archive/frmftp.h"
#include "windows/frmexport.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace startup {

void closeAllForms()
{
    try {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            QPointer<QWidget> w = windows.at(i);
            if (!w || !w->isWindow() || !w->isVisible()) continue;
            if (w->inherits("frmTree") || w->inherits("frmAddRecord") || w->inherits("frmReposition")) continue;
            // A running archive transfer keeps its window.
            if (const auto* ftp = qobject_cast<frmFtp*>(w.data()); ftp && ftp->busy()) continue;
            // So does an export or a split under way (its count beside a wait
            // window the user can reach past): closed, it would end untold.
            if (const auto* exporter = qobject_cast<frmExport*>(w.data()); exporter && exporter->exporting()) continue;
            if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            w->close();
        }
    } catch (...) {
        // Ends the walk; the caller goes on.
        Error::writeErrorLog(QStringLiteral("closeAllForms"), QStringLiteral("unknown error"));
    }
}

} // namespace startup
