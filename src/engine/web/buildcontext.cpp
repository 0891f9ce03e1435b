#include "engine/web/buildcontext.h"

#include "data/db/errorlog.h"

#include <exception>

namespace web {

PageRun runPageBuild(const BuildContext& context, const QString& where, QString& result,
                     const std::function<QString()>& build)
{
    PageRun outcome;
    result.clear();
    if (context.stop && context.stop->load()) return outcome;
    try {
        result = build();
    } catch (const std::exception& error) {
        result.clear();
        outcome = {false, QString::fromUtf8(error.what())};
    }
    if (!outcome.ok && !Error::writeErrorLog(where, outcome.failure)) outcome.failure += QLatin1String(" (not logged)");
    return outcome;
}

} // namespace web
