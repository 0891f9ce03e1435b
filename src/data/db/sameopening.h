#pragma once
// A connection as one opening of it, for what reads from it later (a list
// reading its rows as they are first shown): it gives the connection back
// only while it is still open on that same opening, never once it closed,
// was opened again on a file (the same or another) or was let go.

#include <memory>

#include <QtGlobal>

namespace db {

class Connection;

class SameOpening {
public:
    SameOpening() = default;
    explicit SameOpening(const std::shared_ptr<Connection>& connection);

    // The connection while that opening lasts; null after.
    std::shared_ptr<Connection> get() const;
    // Whether a long write of another connection holds the file now (see
    // Connection::writerElsewhere): a lazy reader reads nothing and marks
    // nothing as read, so it reads once the write has ended.
    bool writerRunning() const;

private:
    std::weak_ptr<Connection> connection_;
    quint64 opening_ = 0;
};

} // namespace db
