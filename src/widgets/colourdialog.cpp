#include "widgets/colourdialog.h"

#include "base/colourchoice.h"

#include <QApplication>
#include <QColorDialog>

namespace colourDialog {

void install()
{
    colourChoice::setChooser([](const QColor& start, const QString& prompt) {
        // getColor gives an invalid colour when the dialog is cancelled.
        return QColorDialog::getColor(start, QApplication::activeWindow(), prompt);
    });
}

} // namespace colourDialog
