#pragma once
// A pass that changes indexed columns in most rows of a large table costs
// less with the indexes over those columns set aside: dropped before it and
// made again after it, one sorted build each, instead of each row moving its
// entries about an index far larger than the page cache.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}
namespace schema {
struct Index;
}

namespace repair {

// The program's own indexes of the table that the file holds and that hold
// any of the columns (letter case ignored), but for those led by the id. Both steps belong to the
// caller's transaction: a rollback brings the indexes back as they were.
class IndexesAside {
public:
    IndexesAside(db::Connection& connection, const QString& table, const QStringList& columns);

    // Drops them: true. Where one cannot be dropped (a statement of the
    // caller's still reads the table) those dropped are made again and the
    // rows move their entries as ever: false. None when the database refused
    // to make them again.
    [[nodiscard]] std::optional<bool> setAside();
    // Those set aside, made again as the program makes them.
    [[nodiscard]] bool makeAgain();

private:
    db::Connection& connection_;
    std::vector<const schema::Index*> indexes_;
    bool dropped_ = false;
};

} // namespace repair
