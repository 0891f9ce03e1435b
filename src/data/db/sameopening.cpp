#include "data/db/sameopening.h"

#include "data/db/database.h"

namespace db {

SameOpening::SameOpening(const std::shared_ptr<Connection>& connection)
    : connection_(connection), opening_(connection ? connection->opening() : 0)
{
}

std::shared_ptr<Connection> SameOpening::get() const
{
    std::shared_ptr<Connection> connection = connection_.lock();
    // A closed connection's stamp has no opening.
    if (!connection || opening_ == 0 || connection->opening() != opening_) return {};
    return connection;
}

bool SameOpening::writerRunning() const
{
    const std::shared_ptr<Connection> connection = get();
    return connection && connection->writerElsewhere();
}

} // namespace db
