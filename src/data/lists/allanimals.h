#pragma once
// Every animal of the file, for the choices that take the whole herd (the
// export window's "All records").

#include <QStringList>

namespace db {
class Connection;
}

namespace lists {

// The `tree` ids of every animal, in id order. A refused read is logged and
// ends the list where it happened.
QStringList allAnimalIds(db::Connection& connection);

} // namespace lists
