#include "data/lists/choicesaside.h"

#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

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

std::optional<std::vector<Choice>> readChoicesAside(const db::Connection& connection, const QString& table,
                                                    const QString& column, bool myStockOnly)
{
    if (!connection.isOpen() || connection.path().isEmpty() || connection.inTransaction()) return std::nullopt;
    const db::Connection::File file = connection.file();
    background::Options options;
    options.reads = file.path;
    const background::Run<Read> run = background::run<Read>(
        nullptr,
        [file, table, column, myStockOnly, pause = pauseSet()](const std::atomic<bool>& stop,
                                                                const background::Report&) -> Read {
            if (pause) pause();
            // Stopped: the file is being let go of.
            if (stop.load()) return std::nullopt;
            db::Connection reader;
            if (!reader.openReadOnly(file.path, file.key) || stop.load()) return std::nullopt;
            std::vector<Choice> choices = listChoices(reader, table, column, myStockOnly);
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
