// Under data/: a publicVar member whose name only starts like the window
// state, a failure reported from its catch, and QDesktopServices named in a
// comment only.
#include "data/errorlog.h"

QString folder()
{
    try {
        return publicVar.Animals.value(publicVar.AppFolder);
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("folder"), QString::fromUtf8(error.what()));
    }
    return QString();
}
