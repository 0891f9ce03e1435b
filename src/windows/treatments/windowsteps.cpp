/*
 * Small steps for windows that edit records: closing a window by its registry name, turning a
 * batch result into a single write's result, and giving a text area a context menu. They keep no
 * state of their own.
 */
#include "windows/treatments/windowsteps.h"

#include "widgets/menuaddedit.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QMenu>
#include <QPointer>
#include <QTextEdit>

namespace treatments {

void closeAnyOpen(editwindows::EditWindowRegistry& windows, const char* name)
{
    const QString window = QLatin1String(name);
    QWidget* open = windows.find(window);
    if (!open) open = windows.reused(window); // made only to be closed
    if (open) open->close();
}

rowWrite::Outcome asOutcome(const rowWrite::BatchOutcome& batch)
{
    return {batch.saved ? rowWrite::Result::Written : rowWrite::Result::Failed, 0, batch.error};
}

void offerEditItems(QTextEdit* area, const MenuAddEdit* menus)
{
    if (!area || !menus) return;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    // The area is also the connection's context, so the connection ends with it.
    QObject::connect(area, &QWidget::customContextMenuRequested, area,
                     [area, bar = QPointer<const MenuAddEdit>(menus)](const QPoint& at) {
                         // The menu bar can be destroyed before the area; the QPointer is then
                         // null and no menu opens.
                         if (!bar) return;
                         // The edit items act on the focused text: the area's.
                         area->setFocus(Qt::PopupFocusReason);
                         auto* menu = new QMenu(area); // the area owns it until it closes
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         // These are the menu bar's own actions; deleting the popup leaves them
                         // alive.
                         menu->addActions({bar->EditCut, bar->EditCopy, bar->EditPaste, bar->EditSelectAll});
                         menu->popup(area->viewport()->mapToGlobal(at));
                     });
}

} // namespace treatments
