#pragma once
// Type-ahead in a list in an order the database sorts it by: titles by the
// stored prefix, name and id, or names by the stored name and id (text by
// its UTF-8 bytes, NULL first). The rows whose shown text starts with the
// letters typed lie in a few stretches of that order: for names, those
// whose stored form can begin so; for titles, the prefixes that can begin
// the title, and under a prefix the typed letters run past, the names that
// can follow it. A binary search reaches each stretch in a few dozen rows
// read, where asking each row's text in turn would read every animal of a
// registry.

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

// A row of the list: its sort key as stored and what the list shows of it
// (its title, or its name).
struct SortedRow {
    std::optional<QByteArray> prefix;  // UTF-8; none: NULL
    std::optional<QByteArray> name;
    QString shown;
};

// Reads a row of the list by its number; none when it cannot be read.
using SortedRowReader = std::function<std::optional<SortedRow>(int row)>;

// The first row of [from, end) whose shown text starts with `typed`, letter
// case aside as Qt compares it; -1 for none. None when a row could not be
// read. The rows must come in the order of titles, or of names.
std::optional<int> firstTitleRow(const SortedRowReader& read, int from, int end, const QString& typed);
std::optional<int> firstNameRow(const SortedRowReader& read, int from, int end, const QString& typed);

// The rows of a list of animals' ids, read one by one from `connection`
// (which must outlive the reader), showing titles or names. A row whose
// animal is gone reads none.
class SortedRowsOfIds {
public:
    enum class Shown { Titles, Names };
    SortedRowsOfIds(db::Connection& connection, const std::vector<qint64>& ids, Shown shown);
    ~SortedRowsOfIds();
    SortedRowsOfIds(const SortedRowsOfIds&) = delete;
    SortedRowsOfIds& operator=(const SortedRowsOfIds&) = delete;
    std::optional<SortedRow> operator()(int row);

private:
    std::unique_ptr<db::Statement> statement_;
    const std::vector<qint64>& ids_;
    Shown shown_;
};

} // namespace lists
