#pragma once
// Type-ahead in the search list: the animals whose name as the list shows it
// starts with the letters typed, letter case aside as Qt compares it. A list
// of a whole studbook holds only ids and reads its names a page at a time,
// so asking each row's name in turn would read the whole list; instead the
// index by name gives the few animals whose stored name can start so (each
// of the first letters in every case, and in its stored escaped form), and
// each of those is compared as shown.

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace lists {

// A stored text as the list shows it: the stored escapes restored.
QString shownFromStored(const QString& stored);
// The title the list shows for stored parts: prefix, name and suffix with
// their escapes restored, trimmed.
QString titleOfStored(const QString& prefix, const QString& name, const QString& suffix);

// The ids of the animals of `connection` whose shown name (with `titles`,
// the title: prefix, name and suffix, trimmed) starts with `typed`, case
// aside; in no particular order. None when the file could not be read.
// `typed` is not empty.
std::optional<std::vector<qint64>> animalsShownStartingWith(db::Connection& connection, const QString& typed,
                                                            bool titles);

} // namespace lists
