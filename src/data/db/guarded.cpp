#include "data/db/guarded.h"

#include "base/messages.h"
#include "data/db/errorlog.h"

namespace guarded {

void reportFailure(const QString& source, const QString& what, Report report)
{
    Error::writeErrorLog(source, what);
    if (report == Report::LogAndShow) messages::msgBox(what);
}

} // namespace guarded
