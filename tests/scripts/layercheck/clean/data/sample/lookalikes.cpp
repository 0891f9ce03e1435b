// Under data/: names that only contain the program-wide object's name, the
// object named in a comment (publicVar.db) and in a text, a failure reported
// from its catch, and QDesktopServices named in a comment only.
#include "data/db/errorlog.h"

QString folder(const Herd& herd)
{
    try {
        const PublicVarGuard guard;
        return herd.folders().pictures + myPublicVar.name + QStringLiteral("publicVar.db");
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("folder"), QString::fromUtf8(error.what()));
    }
    return QString();
}
