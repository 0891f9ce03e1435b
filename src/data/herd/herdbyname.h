#pragma once
// The whole herd by name, as "SELECT id FROM tree ORDER BY name, id" lists
// it (the unnamed first, ties by id), kept by the open herd so that "All
// Records" after a write costs what the write changed, not a pass over the
// index by name: on a registry that pass reads and decrypts a hundred
// thousand pages.
//
// The list stands for the file at one moment. After writes of the herd's own
// connection it is brought up to date from the ids of the rows written (the
// connection notes them): each written row is taken out and, where it still
// is, put back at the place the database's own comparison gives it. Any
// other change (another connection's commit, a change of the schema, a
// write not reported row by row, too many rows, an open transaction) reads
// the whole herd again.

#include "data/db/database.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class HerdByName {
public:
    // How the last list came.
    enum class Source { Kept, Updated, Read };

    // The whole herd of `connection`, read from it or brought up to date;
    // none when it is closed or a read fails.
    std::optional<std::vector<qint64>> current(db::Connection& connection, std::optional<int> stretches = std::nullopt);
    // The same where it costs no pass over the file: the list kept, brought
    // up to date from the connection's own writes; none where only reading
    // the whole herd again would give it.
    std::optional<std::vector<qint64>> held(db::Connection& connection);
    // Keeps `ids`, the whole herd by name read on `connection` just now
    // (the simple search's), unless the list kept stands for the file as it
    // is already.
    void keep(db::Connection& connection, const std::vector<qint64>& ids);
    // Whether the list kept stands for the file as `connection` reads it now.
    bool standsFor(db::Connection& connection) const;
    Source lastSource() const { return source_; }

    // The ids of every animal of `connection`'s herd by name, read from the
    // index by name, nothing kept. On a registry most of that read is
    // decrypting the index's pages, which connections side by side share
    // out: the names are cut into stretches at names of animals picked
    // across the ids, the first stretch read on the herd's connection and
    // each other on one of the connection's side readers, and the stretches joined
    // in order. As many stretches as asked for, else as many as the cores
    // allow from 1,000,000 animals up (below that the herd's own page cache
    // holds the index and one pass is quicker); one pass when the connection
    // is in a transaction or has no file, and again when a side connection
    // fails or another connection wrote to the file meanwhile, so the rows
    // are those of one moment. None when the connection is closed or a read
    // fails.
    static std::optional<std::vector<qint64>> read(db::Connection& connection,
                                                   std::optional<int> stretches = std::nullopt);
    // Rows written since the list was read beyond which it is read again.
    static constexpr std::size_t mostWritten = 500;

private:
    // The file's state as the connection sees it.
    struct Mark {
        quint64 opening = 0;
        qint64 dataVersion = -1;
        qint64 schemaVersion = -1;
        qint64 changes = -1;
        quint64 reported = 0;
        quint64 animalRows = 0;
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    static std::optional<Mark> markOf(db::Connection& connection);
    bool update(db::Connection& connection, const Mark& now);
    void hold(db::Connection& connection, std::vector<qint64> ids, const Mark& mark);

    std::vector<qint64> ids_;
    std::size_t unnamed_ = 0;  // the first rows, with no name
    std::optional<Mark> mark_;
    Source source_ = Source::Read;
};
