#pragma once
// How a tab list reads its rows: one statement run with its bound values,
// each row handed over with its stored texts decoded from the stored form as
// they are read, and a failure written to the error log under the list's
// name. The list's own function turns each row into its typed entry.

#include "data/db/database.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace lists {

// One row of a list query.
class Row {
public:
    explicit Row(const db::Statement& statement) : statement_(statement) {}

    // The text as the user wrote it (the stored form decoded).
    QString text(int column) const;
    // The text as stored: ids, SQL dates, flags and other program texts.
    QString stored(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    // The value as an ORDER BY compares it, for a list put in order after
    // the read, and its kind.
    db::SortValue sortValue(int column) const;
    db::SortValue::Kind kind(int column) const;
    // The same value appended to the column the rows are put in order by.
    void appendSortValue(db::SortColumn& sortColumn, int column) const;
    // The stored text's bytes without a copy, valid only while the row is
    // handed over: to find a value seen in an earlier row. A copy of the
    // QByteArray still points into the row; QByteArray(data, size) keeps it.
    QByteArray storedInPlace(int column) const;
    // For readers of a column's value in a form of their own.
    const db::Statement& statement() const { return statement_; }

private:
    const db::Statement& statement_;
};

// Runs `sql` with `values` bound, calling `each` for every row. False after a
// refusal (the statement, a value or a step), which the error log holds under
// `logSource`; the rows handed over until then stand. A raised `stop` ends
// the read before the next row (true: nothing was refused).
[[nodiscard]] bool forEachRow(db::Connection& connection, const QString& sql, const QVariantList& values,
                              const QString& logSource, const std::function<void(const Row&)>& each,
                              const std::atomic<bool>* stop = nullptr);

// The entries `read` makes of the rows; a row it gives nothing for is left
// out. A refusal ends the list where it happened (and is logged).
template <typename Entry>
std::vector<Entry> readRows(db::Connection& connection, const QString& sql, const QVariantList& values,
                            const QString& logSource, const std::function<std::optional<Entry>(const Row&)>& read)
{
    std::vector<Entry> entries;
    const bool complete = forEachRow(connection, sql, values, logSource, [&](const Row& row) {
        if (std::optional<Entry> entry = read(row)) entries.push_back(std::move(*entry));
    });
    static_cast<void>(complete); // logged; the rows read so far are shown
    return entries;
}

} // namespace lists
