#include "data/db/sidereaders.h"

#include <sqlite3.h>

#include <utility>

namespace db {

SideReaders::Lease::Lease(std::shared_ptr<SideReaders> readers, std::unique_ptr<Connection> connection, quint64 opening)
    : readers_(std::move(readers)), connection_(std::move(connection)), opening_(opening)
{
}

SideReaders::Lease::~Lease()
{
    if (readers_ && connection_) readers_->giveBack(std::move(connection_), opening_);
}

SideReaders::Lease SideReaders::take(const Connection& herd)
{
    const quint64 opening = herd.opening();
    if (opening == 0) return {};
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Those of an earlier opening read another file, or under another key.
        std::erase_if(kept_, [opening](const Kept& kept) { return kept.opening != opening; });
        if (!kept_.empty()) {
            Kept taken = std::move(kept_.back());
            kept_.pop_back();
            return Lease(shared_from_this(), std::move(taken.connection), opening);
        }
    }
    auto connection = std::make_unique<Connection>();
    if (!connection->openReadOnlyBeside(herd)) return {};
    return Lease(shared_from_this(), std::move(connection), opening);
}

std::size_t SideReaders::kept() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return kept_.size();
}

void SideReaders::giveBack(std::unique_ptr<Connection> connection, quint64 opening)
{
    // What it read is of no more use: a later read reads other pages, or
    // the same after a write.
    if (connection->isOpen()) sqlite3_db_release_memory(connection->handle());
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!connection->isOpen() || kept_.size() >= mostKept) return;
    kept_.push_back({std::move(connection), opening});
}

} // namespace db
