#pragma once
// Read-only connections beside a herd's own, kept open between reads: a read
// shared out over connections side by side (the whole herd by name) then
// pays each connection's key derivation once per opening of the file, not
// once per read. A connection is used by one thread at a time: taken, read
// through, given back. Owned by the open herd; closed with the last of it.

#include "data/db/database.h"

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <vector>

namespace db {

class SideReaders : public std::enable_shared_from_this<SideReaders> {
public:
    // A connection taken from the readers; given back as it goes.
    class Lease {
    public:
        Lease() = default;
        ~Lease();
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        explicit operator bool() const { return connection_ != nullptr; }
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        friend class SideReaders;
        Lease(std::shared_ptr<SideReaders> readers, std::unique_ptr<Connection> connection, quint64 opening);

        std::shared_ptr<SideReaders> readers_;
        std::unique_ptr<Connection> connection_;
        quint64 opening_ = 0;  // of the herd's connection it was opened beside
    };

    // How many are kept open between reads at most.
    static constexpr std::size_t mostKept = 8;

    // A read-only connection to the file `herd` has open, under its key: one
    // kept from an earlier read of the same opening, or opened now. Empty
    // when it cannot be opened. Safe to call from any thread while `herd`
    // stays open and unchanged.
    Lease take(const Connection& herd);
    // How many connections are kept open now, for tests.
    std::size_t kept() const;

private:
    struct Kept {
        std::unique_ptr<Connection> connection;
        quint64 opening = 0;
    };
    void giveBack(std::unique_ptr<Connection> connection, quint64 opening);

    mutable std::mutex mutex_;
    std::vector<Kept> kept_;
};

} // namespace db
