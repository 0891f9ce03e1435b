#include "widgets/printdesigner.h"

#include <QApplication>
#include <QWidget>

namespace printDesigner {

QWidget* window()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (candidate->objectName() == QLatin1String("frmPrint")) return candidate;
    }
    return nullptr;
}

} // namespace printDesigner
