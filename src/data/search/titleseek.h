#pragma once
// Type-ahead in a list of titles in the order the database sorts them by
// stored prefix, name and id (text by its UTF-8 bytes, NULL first). The rows
// whose title starts with the letters typed lie in a few stretches of that
// order: the first prefixes that can begin so, and under a prefix the
// typed letters run past, the names that can follow it. A binary search
// reaches each stretch in a few dozen rows read, where asking each row's
// title in turn would read every animal of a registry.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Statement;
}

namespace lists {

// A row of the list: its sort key as stored and its title as shown.
struct TitleRow {
    std::optional<QByteArray> prefix;  // UTF-8; none: NULL
    std::optional<QByteArray> name;
    QString title;
};

// Reads a row of the list by its number; none when it cannot be read.
using TitleRowReader = std::function<std::optional<TitleRow>(int row)>;

// The first row of [from, end) whose title starts with `typed`, letter case
// aside as Qt compares it; -1 for none. None when a row could not be read.
// The rows must come in the order above.
std::optional<int> firstTitleRow(const TitleRowReader& read, int from, int end, const QString& typed);

// The title the list shows for stored parts: prefix, name and suffix with
// their escapes restored, trimmed.
QString titleOfStored(const QString& prefix, const QString& name, const QString& suffix);

// The rows of a list of animals' ids, read one by one from `connection`
// (which must outlive the reader). A row whose animal is gone reads none.
class TitleRowsOfIds {
public:
    TitleRowsOfIds(db::Connection& connection, const std::vector<qint64>& ids);
    ~TitleRowsOfIds();
    TitleRowsOfIds(const TitleRowsOfIds&) = delete;
    TitleRowsOfIds& operator=(const TitleRowsOfIds&) = delete;
    std::optional<TitleRow> operator()(int row);

private:
    std::unique_ptr<db::Statement> statement_;
    const std::vector<qint64>& ids_;
};

} // namespace lists
