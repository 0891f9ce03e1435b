/*
 * Hands out a connection only while it still exists and is in the same opening as when this object
 * was built.
 */
#include "data/sameopening.h"

#include "data/database.h"

namespace db {

// A null connection records opening 0, which get() always answers with null.
SameOpening::SameOpening(const std::shared_ptr<Connection>& connection)
    : connection_(connection), opening_(connection ? connection->changeStamp().opening : 0)
{
}

std::shared_ptr<Connection> SameOpening::get() const
{
    std::shared_ptr<Connection> connection = connection_.lock();
    // A closed connection's stamp has no opening.
    if (!connection || opening_ == 0 || connection->changeStamp().opening != opening_) return {};
    return connection;
}

} // namespace db
