/*
 * Runs the install step of six widget modules in one fixed order; it keeps no state and returns
 * nothing that would show a failed step.
 */
#include "widgets/desktopinterfaces.h"

#include "widgets/colourdialog.h"
#include "widgets/filedialogs.h"
#include "widgets/frmwait.h"
#include "widgets/messageboxes.h"
#include "widgets/printdialogs.h"
#include "widgets/windowplacement.h"

namespace desktopInterfaces {

void install()
{
    messageBoxes::install();
    frmWaitReporter::install();
    mysystem::installWindowKeeper();
    fileDialogs::install();
    colourDialog::install();
    printDialogs::install();
}

} // namespace desktopInterfaces
