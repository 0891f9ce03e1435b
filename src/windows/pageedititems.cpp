#include "windows/pageedititems.h"

#include "widgets/menuaddedit.h"

#include <QAction>
#include <QWebEngineView>

#include <utility>

void offerPageEditItems(QObject* context, const MenuAddEdit& menu, QWebEngineView* page,
                        std::function<bool()> pageFocused)
{
    const std::pair<QAction*, QWebEnginePage::WebAction> pageActions[] = {
        {menu.EditCut, QWebEnginePage::Cut},
        {menu.EditCopy, QWebEnginePage::Copy},
        {menu.EditPaste, QWebEnginePage::Paste},
        {menu.EditSelectAll, QWebEnginePage::SelectAll}};
    for (const auto& [item, pageAction] : pageActions) {
        QObject::connect(item, &QAction::triggered, context, [page, pageFocused, action = pageAction] {
            if (pageFocused()) page->triggerPageAction(action);
        });
    }
}
