#include "data/lineage/herdcaches.h"

#include "data/db/database.h"
#include "data/db/sidereaders.h"
#include "base/backgroundrun.h"
#include "base/programsettings.h"

#include <sqlite3.h>

void HerdAnimals::load()
{
    loader_.LoadAnimalsFromDb(connection_.isOpen() ? connection_.path() : QString(), programSettings::databaseKey(),
                              dictionary_);
}

HerdCaches::HerdCaches(db::Connection& connection) : connection_(connection), pedigree_(connection) {}

// The readers close with the herd, also those a worker still holds as it
// gives them back: a reader left open would hold the file let go of.
HerdCaches::~HerdCaches()
{
    if (sideReaders_) sideReaders_->end();
}

HerdCaches& HerdCaches::of(db::Connection& connection)
{
    std::shared_ptr<HerdCaches>& held = connection.herdCaches_;
    if (!held) held = std::make_shared<HerdCaches>(connection);
    return *held;
}

namespace {

// A whole-number pragma of the connection; 0 when it has none.
qint64 pragmaNumber(sqlite3* handle, const char* pragma)
{
    qint64 value = 0;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, pragma, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

} // namespace

std::shared_ptr<db::SideReaders> HerdCaches::sideReaders()
{
    if (sideReaders_) return sideReaders_;
    const QString path = connection_.isOpen() ? connection_.path() : QString();
    if (path.isEmpty() || path == QLatin1String(":memory:")) return nullptr;
    db::SideReaders::Setup setup;
    setup.file = connection_.file();
    setup.identity = connection_.identity();
    setup.opening = connection_.opening();
    // The rounds the opening's key was derived with (none for a plain file),
    // and its page cache, which a reader then keeps from one read to the next.
    if (!setup.file.key.isEmpty()) setup.keyRounds = int(pragmaNumber(connection_.handle(), "PRAGMA kdf_iter"));
    setup.cacheSize = pragmaNumber(connection_.handle(), "PRAGMA cache_size");
    sideReaders_ = std::make_shared<db::SideReaders>(std::move(setup));
    return sideReaders_;
}

void HerdCaches::deriveReadersKeyAside()
{
    const std::shared_ptr<db::SideReaders> readers = sideReaders();
    if (!readers) return;
    background::Options options;
    // It reads the file's salt: a close waits for it.
    options.reads = connection_.path();
    (void)background::run<bool>(
        nullptr,
        [readers](const std::atomic<bool>& stop, const background::Report&) {
            if (!stop.load()) readers->deriveKey();
            return true;
        },
        {}, {}, std::move(options));
}

HerdAnimals& HerdCaches::animals()
{
    if (!animals_) animals_ = std::make_unique<HerdAnimals>(connection_);
    return *animals_;
}

std::shared_ptr<const PedigreeGraph> currentPedigree(db::Connection* connection)
{
    static const auto none = std::make_shared<const PedigreeGraph>();
    if (!connection || !connection->isOpen()) return none;
    return HerdCaches::of(*connection).pedigree().current();
}
