#include "data/lists/allanimals.h"

#include "data/lists/rowreader.h"

namespace lists {

QStringList allAnimalIds(db::Connection& connection)
{
    const std::vector<QString> ids =
        readRows<QString>(connection, QStringLiteral("SELECT id FROM tree ORDER BY id"), {},
                          QStringLiteral("lists.allAnimalIds"),
                          [](const Row& row) -> std::optional<QString> { return row.stored(0); });
    return QStringList(ids.cbegin(), ids.cend());
}

} // namespace lists
