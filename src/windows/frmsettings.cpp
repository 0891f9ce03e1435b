#include "windows/frmsettings.h"

#include "base/language.h"
#include "widgets/windowplacement.h"

namespace {

QPointer<frmSettings>& theWindow()
{
    static QPointer<frmSettings> window;
    return window;
}

} // namespace

frmSettings* frmSettings::instance()
{
    // Owned by the main window when there is one, so it goes when that closes.
    if (!theWindow()) theWindow() = new frmSettings(mysystem::mainWindow());
    return theWindow();
}

frmSettings* frmSettings::existing()
{
    return theWindow();
}

frmSettings::frmSettings(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSettings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(language::gl(QStringLiteral("Settings")));
    resize(640, 480);
}
