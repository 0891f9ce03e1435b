#include "data/lists/choicesaside.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"

#include <utility>

namespace lists {
namespace {

ChoicesAsidePause& pauseSet()
{
    static ChoicesAsidePause pause;
    return pause;
}

using Read = std::optional<std::vector<Choice>>;

} // namespace

ChoicesAsidePause setChoicesAsidePause(ChoicesAsidePause pause) { return std::exchange(pauseSet(), std::move(pause)); }

std::optional<std::vector<Choice>> readChoicesAside(db::Connection& connection, const QString& table,
                                                    const QString& column, bool myStockOnly)
{
    if (!connection.isOpen() || connection.inTransaction()) return std::nullopt;
    const std::shared_ptr<db::SideReaders> readers = HerdCaches::of(connection).sideReaders();
    if (!readers) return std::nullopt;
    background::Options options;
    options.reads = connection.path();
    const background::Run<Read> run = background::run<Read>(
        nullptr,
        [readers, table, column, myStockOnly, pause = pauseSet()](const std::atomic<bool>& stop,
                                                                   const background::Report&) -> Read {
            if (pause) pause();
            // Stopped: the file is being let go of.
            if (stop.load()) return std::nullopt;
            const db::SideReaders::Lease reader = readers->take();
            if (!reader || stop.load()) return std::nullopt;
            std::vector<Choice> choices = listChoices(*reader, table, column, myStockOnly);
            // A stop may have cut the read short.
            if (stop.load()) return std::nullopt;
            return choices;
        },
        {}, {}, std::move(options));
    guiWait::wait(language::gl(QStringLiteral("Reading the database")),
                  [run](int milliseconds) { return run.waitForWork(milliseconds); });
    std::optional<background::Outcome<Read>> taken = run.take();
    if (!taken) return std::nullopt;
    if (taken->failed()) {
        (void)Error::writeErrorLog(QStringLiteral("lists.readChoicesAside"), taken->failure());
        return std::nullopt;
    }
    Read* read = taken->result();
    if (!read || !*read) return std::nullopt;
    return std::move(**read);
}

} // namespace lists
