#include "widgets/desktopinterfaces.h"

#include "widgets/filedialogs.h"
#include "widgets/frmwait.h"
#include "widgets/messageboxes.h"

namespace desktopInterfaces {

void install()
{
    messageBoxes::install();
    frmWaitReporter::install();
    fileDialogs::install();
}

} // namespace desktopInterfaces
