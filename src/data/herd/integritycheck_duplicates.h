#pragma once
// The duplicates of an integrity check, for the check's own files: the pass
// that finds the rows sharing name and registration as the read goes
// (integritycheck_read.cpp feeds it), defined in integritycheck_duplicates.cpp
// with the listings of the report.

#include "data/db/database.h"

#include <QByteArray>
#include <QHash>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace integrity::detail {

// The name and registration of the rows in name order, to find the pairs
// that occur more than once as GROUP BY name, tag would: NULL in either never
// takes part, values are equal when of the same kind (text or blob) with the
// same bytes. Equal names lie next to each other in name order, so only the
// rows of one name are held at a time; names stored as numbers sort apart
// from the texts they equal and are gathered with those texts.
class PairFinder {
public:
    // The row at the by-name query's current step; `id` its id when a number.
    void add(const db::Statement& query, int nameColumn, int tagColumn, std::optional<qint64> id);
    // The ids of the rows whose pair another row has too, ascending.
    std::vector<qint64> shared();

private:
    struct Entry {
        std::size_t at = 0;
        std::size_t size = 0;
        char kind = 't';
        std::optional<qint64> id;
    };
    struct Gathered {
        std::vector<Entry> entries;
        std::string tags;
    };
    static void addEntry(const db::Statement& query, int tagColumn, std::optional<qint64> id,
                         std::vector<Entry>& entries, std::string& tags);
    void flush();
    // The rows of one name whose registration another of them has too.
    void pick(std::vector<Entry>& entries, const std::string& tags);

    bool inRun_ = false;
    char runKind_ = 't';
    QByteArray runName_;
    std::vector<Entry> entries_;
    std::string tags_;
    QHash<QByteArray, Gathered> numberNames_;
    std::vector<qint64> shared_;
};

} // namespace integrity::detail
