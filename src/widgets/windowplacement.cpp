#include "widgets/windowplacement.h"

#include "data/publicvar.h"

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

QPoint placementOver(const QRect& mainGeometry, const QSize& windowSize, bool remoteDesktop)
{
    if (remoteDesktop) return mainGeometry.topLeft();
    // static_cast truncates toward zero, as the placement has always done.
    const int left = static_cast<int>(mainGeometry.width() / 2.0 + mainGeometry.left() - windowSize.width() / 2.0);
    const int top = static_cast<int>(mainGeometry.height() / 2.0 + mainGeometry.top() - windowSize.height() / 2.0);
    return {left, top};
}

void centreMe(QWidget* window, bool modal)
{
    if (!window) return;
    if (const QWidget* main = mainWindow(); main && main != window) {
        window->move(placementOver(main->geometry(), window->size(), publicVar.splashtopMode));
    }
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (window->windowModality() != modality) {
        // Qt takes a new modality only when the window is shown anew.
        const bool wasVisible = window->isVisible();
        if (wasVisible) window->hide();
        window->setWindowModality(modality);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace mysystem
