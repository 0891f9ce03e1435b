#include "core/windowplacement.h"

#include "app/publicvar.h"

#include <QApplication>
#include <QWidget>

namespace mysystem {

QWidget* mainWindow()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == QLatin1String("frmTree")) return w;
    }
    return nullptr;
}

void centreMe(QWidget* window, bool modal)
{
    if (!window) return;
    if (const QWidget* main = mainWindow(); main && main != window) {
        const QRect m = main->geometry();
        if (publicVar.splashtopMode) {
            window->move(m.left(), m.top());
        } else {
            const int left = static_cast<int>(m.width() / 2.0 + m.left() - window->width() / 2.0);
            const int top = static_cast<int>(m.height() / 2.0 + m.top() - window->height() / 2.0);
            window->move(left, top);
        }
    }
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    window->show();
    window->raise();
}

} // namespace mysystem
