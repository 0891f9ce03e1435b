// The read of table `tree` into the rows the graph is made of: from the
// index that holds the id with both parents (a large table in stretches of
// ids, side by side on connections of their own), or from the parent
// columns' own indexes.

#include "data/lineage/pedigreebuild.h"

#include "data/db/database.h"

#include <sqlite3.h>

#include <QThread>

#include <algorithm>
#include <future>

using Key = PedigreeGraph::Key;

namespace {

QString fromUtf8(const char* text, qsizetype size) { return QString::fromUtf8(text, size); }

// Puts the links in the order of their ids (`idOf(link)`): links already in
// order, numbers rising, stay as they are. Row ids lie
// close together, so each usually goes straight to its place, gathered into
// a new list (on a registry, swapping them into place within the list was
// slower and saved no peak memory). Otherwise they are sorted.
template <typename Link, typename IdOf>
void sortById(std::vector<Link>& links, IdOf idOf)
{
    const auto byId = [&idOf](const Link& a, const Link& b) {
        const Key first = idOf(a);
        const Key second = idOf(b);
        if (first.isText != second.isText) return !first.isText;
        return first.value < second.value;
    };
    if (links.empty()) return;
    // Read from an index on the id, they come in its order.
    const auto after = [&idOf](const Link& a, const Link& b) {
        return idOf(a).isText || idOf(b).isText || idOf(a).value >= idOf(b).value;
    };
    if (std::adjacent_find(links.begin(), links.end(), after) == links.end() && !idOf(links.front()).isText) return;
    qint64 lowest = idOf(links.front()).value, highest = lowest;
    for (const Link& link : links) {
        const Key id = idOf(link);
        if (id.isText) return std::sort(links.begin(), links.end(), byId);
        lowest = std::min(lowest, id.value);
        highest = std::max(highest, id.value);
    }
    const auto span = static_cast<quint64>(highest - lowest) + 1;
    if (span > 4 * links.size() + 1024) return std::sort(links.begin(), links.end(), byId);
    std::vector<int> place(static_cast<std::size_t>(span), -1);
    for (std::size_t i = 0; i < links.size(); ++i) {
        int& at = place[static_cast<std::size_t>(idOf(links[i]).value - lowest)];
        if (at >= 0) return std::sort(links.begin(), links.end(), byId);  // an id twice
        at = static_cast<int>(i);
    }
    std::vector<Link> sorted;
    sorted.reserve(links.size());
    for (const int at : place) {
        if (at >= 0) sorted.push_back(links[static_cast<std::size_t>(at)]);
    }
    links = std::move(sorted);
}

// Gives each row, in id order, the dam of the dam link with its id, found by
// the id's place: what sorting the dam links and pairing them gives, without
// moving them. False, with no row changed, where that would not hold (text
// ids, ids far apart or twice, a dam link of no row); the caller sorts then.
template <typename Row>
bool joinDamsByPlace(std::vector<Row>& rows, const std::vector<Row>& dams)
{
    if (rows.empty() || rows.size() != dams.size()) return false;
    const qint64 lowest = rows.front().id().value;
    const qint64 highest = rows.back().id().value;
    if (rows.front().id().isText || rows.back().id().isText || highest < lowest) return false;
    const auto span = static_cast<quint64>(highest - lowest) + 1;
    if (span > 4 * rows.size() + 1024) return false;
    std::vector<int> place(static_cast<std::size_t>(span), -1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto id = rows[i].id();
        if (id.isText || id.value < lowest || id.value > highest) return false;
        int& at = place[static_cast<std::size_t>(id.value - lowest)];
        if (at >= 0) return false;  // an id twice
        at = static_cast<int>(i);
    }
    // Every dam link must meet a row of its own before any row is changed.
    std::vector<int> rowOfDam(dams.size());
    for (std::size_t i = 0; i < dams.size(); ++i) {
        const auto id = dams[i].id();
        if (id.isText || id.value < lowest || id.value > highest) return false;
        int& at = place[static_cast<std::size_t>(id.value - lowest)];
        if (at < 0) return false;  // no row, or a row met twice
        rowOfDam[i] = at;
        at = -1;
    }
    for (std::size_t i = 0; i < dams.size(); ++i) rows[static_cast<std::size_t>(rowOfDam[i])].setDam(dams[i].dam());
    return true;
}

} // namespace

qint64 pedigreeRead::pragmaNumber(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

namespace {

using pedigreeRead::pragmaNumber;

// Room to make for the links of the tree's rows before reading them: its
// largest row id (the row count where ids run on, found without a pass),
// bounded by the rows the file's pages could hold, so that sparse ids do
// not claim memory the read never uses. Growing by doubling instead would
// copy every link several times and leave up to half of the room unused.
std::size_t rowsToExpect(sqlite3* handle)
{
    const qint64 highest = pragmaNumber(handle, "SELECT max(rowid) FROM tree");
    const qint64 fileBytes = pragmaNumber(handle, "PRAGMA page_count") * pragmaNumber(handle, "PRAGMA page_size");
    constexpr qint64 leastRowBytes = 64;  // a row of `tree` holds at least a byte for each of its columns
    return static_cast<std::size_t>(std::clamp<qint64>(std::min(highest, fileBytes / leastRowBytes), 0, 1 << 28));
}

// The id of the statement's row in column 0. The type first: reading a value
// as another type converts it.
Key idAt(sqlite3_stmt* statement, PedigreeGraph::Build& build)
{
    if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) return {sqlite3_column_int64(statement, 0), false};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return build.keyOf(text ? text : "", sqlite3_column_bytes(statement, 0), fromUtf8);
}

PedigreeGraph::Build::Parent parentAt(sqlite3_stmt* statement, int column, PedigreeGraph::Build& build)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return build.parentOf(text, sqlite3_column_bytes(statement, column), fromUtf8);
}

// Steps the statement through, handing each row to `take`; true when it
// read every row (a raised `stop` ends it early, not read through).
template <typename Take>
bool stepThrough(sqlite3_stmt* statement, const std::atomic<bool>* stop, Take take)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        take();
    }
    return rc == SQLITE_DONE;
}

// The links in one index that holds the id with both parent columns (see
// the schema's indexes): one pass over far less than the rows of the table,
// in id order, with nothing to join.
constexpr const char* linksInOneIndex = "SELECT id, fatherId, motherId FROM tree INDEXED BY tree_coi";

// The ids from `from` up to below `below`, each end open when none, and
// the most rows they can hold (as many as there are whole numbers in them).
struct Stretch {
    std::optional<qint64> from;
    std::optional<qint64> below;
    std::size_t room = 0;
};

// Reads the links of the stretch from the index into the build, in the
// index's order. None when the file has no such index (nor any other
// failure to prepare the statement).
std::optional<bool> readStretch(sqlite3* handle, const Stretch& stretch, PedigreeGraph::Build& build,
                                const std::atomic<bool>* stop)
{
    QByteArray sql(linksInOneIndex);
    if (stretch.from) sql += " WHERE id >= ?1";
    if (stretch.below) sql += stretch.from ? " AND id < ?2" : " WHERE id < ?2";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK
        || (stretch.from && sqlite3_bind_int64(statement, 1, *stretch.from) != SQLITE_OK)
        || (stretch.below && sqlite3_bind_int64(statement, 2, *stretch.below) != SQLITE_OK)) {
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    const bool readThrough = stepThrough(statement, stop, [&] {
        const Key id = idAt(statement, build);
        const PedigreeGraph::Build::Parent sire = parentAt(statement, 1, build);
        build.rows.emplace_back(id, sire, parentAt(statement, 2, build));
    });
    sqlite3_finalize(statement);
    return readThrough;
}

// Appends the rows of a stretch read aside, its text keys made the build's.
void appendStretch(PedigreeGraph::Build& build, PedigreeGraph::Build&& stretch)
{
    using Build = PedigreeGraph::Build;
    std::vector<qint64> textKey(stretch.texts.size());
    for (std::size_t text = 0; text < stretch.texts.size(); ++text)
        textKey[text] = build.textKey(stretch.texts[text]).value;
    const auto keyOf = [&textKey](const Key& key) {
        return key.isText ? Key{textKey[static_cast<std::size_t>(key.value)], true} : key;
    };
    const auto parentOf = [&keyOf](const Build::Parent& parent) {
        return Build::Parent{keyOf(parent.key), parent.known};
    };
    for (const Build::RawRow& row : stretch.rows)
        build.rows.emplace_back(keyOf(row.id()), parentOf(row.sire()), parentOf(row.dam()));
    std::vector<Build::RawRow>().swap(stretch.rows);
}

// The stretches a large table's ids are read in, each on a connection of
// its own: most of a registry's load goes into decrypting the index's pages
// and stepping through them, which connections side by side share out. Each
// costs its key derivation, worth it only for many rows (or as many as
// asked for). One stretch (the whole index) where the ids are not all whole
// numbers: the stretches, one after the other, give the rows of one pass
// only where every id falls in one of them.
std::vector<Stretch> stretchesFor(sqlite3* handle, std::size_t rows, std::optional<int> asked)
{
    constexpr std::size_t manyRows = 100000;
    constexpr int mostStretches = 8;
    if (!asked && rows < manyRows) return {Stretch{}};
    const int count = asked ? *asked : std::clamp(QThread::idealThreadCount(), 1, mostStretches);
    if (count <= 1) return {Stretch{}};
    sqlite3_stmt* statement = nullptr;
    std::optional<std::pair<qint64, qint64>> span;
    if (sqlite3_prepare_v2(handle,
                           "SELECT (SELECT id FROM tree INDEXED BY tree_coi ORDER BY id LIMIT 1), "
                           "(SELECT id FROM tree INDEXED BY tree_coi ORDER BY id DESC LIMIT 1)",
                           -1, &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER
        && sqlite3_column_type(statement, 1) == SQLITE_INTEGER)
        span.emplace(sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1));
    sqlite3_finalize(statement);
    // The first and the last id in the index's order are whole numbers: no
    // NULL (which would come first) nor any text (which would come last).
    if (!span) return {Stretch{}};
    const quint64 width = quint64(span->second) - quint64(span->first);
    const quint64 step = width / quint64(count) + 1;
    // From the first id: at most the last, so the bounds stay whole numbers.
    const auto offset = [&](int part) { return part == count ? width + 1 : std::min(step * quint64(part), width); };
    std::vector<Stretch> stretches(static_cast<std::size_t>(count));
    for (int part = 0; part < count; ++part) {
        Stretch& stretch = stretches[std::size_t(part)];
        if (part > 0) stretch.from = qint64(quint64(span->first) + offset(part));
        if (part + 1 < count) stretch.below = qint64(quint64(span->first) + offset(part + 1));
        stretch.room = static_cast<std::size_t>(std::min<quint64>(offset(part + 1) - offset(part), rows));
    }
    return stretches;
}

// The links of the index in id order: in stretches side by side where the
// table is large, the first on the connection itself and each other on a
// read-only connection of its own beside it, else in one pass. None when the
// file has no such index. The stretches read again in one pass on the
// connection when one of them could not be read aside or another
// connection wrote to the file meanwhile: one pass reads the file as it
// stands at one moment.
std::optional<bool> readLinksInOneIndex(db::Connection& connection, PedigreeGraph::Build& build,
                                        const std::atomic<bool>* stop, std::optional<int> stretchesAsked)
{
    sqlite3* handle = connection.handle();
    const std::size_t rows = build.rows.capacity();
    // Other connections see neither what an open transaction wrote nor a
    // file without a path.
    const bool othersSeeAll =
        !connection.inTransaction() && sqlite3_get_autocommit(handle) != 0 && !connection.path().isEmpty();
    const std::vector<Stretch> stretches =
        othersSeeAll ? stretchesFor(handle, rows, stretchesAsked) : std::vector<Stretch>{Stretch{}};
    if (stretches.size() == 1) return readStretch(handle, stretches.front(), build, stop);

    const qint64 version = pragmaNumber(handle, "PRAGMA data_version");
    struct Aside {
        PedigreeGraph::Build build;
        std::optional<bool> read;  // none: not read (the connection did not open, or no statement)
    };
    std::vector<std::future<Aside>> aside;
    for (std::size_t part = 1; part < stretches.size(); ++part) {
        aside.push_back(std::async(std::launch::async, [&connection, stretch = stretches[part], stop] {
            Aside result;
            db::Connection own;
            if (!own.openReadOnlyBeside(connection)) return result;
            result.build.rows.reserve(stretch.room);
            result.read = readStretch(own.handle(), stretch, result.build, stop);
            return result;
        }));
    }
    std::optional<bool> read = readStretch(handle, stretches.front(), build, stop);
    for (std::future<Aside>& part : aside) {
        Aside taken = part.get();
        if (!read || !*read) continue;
        if (!taken.read || !*taken.read) read = taken.read;
        else appendStretch(build, std::move(taken.build));
    }
    const bool stopped = stop && stop->load(std::memory_order_relaxed);
    if (read && *read && pragmaNumber(handle, "PRAGMA data_version") == version) return true;
    if (stopped) return false;
    // Read again in one pass, from nothing.
    std::vector<PedigreeGraph::Build::RawRow>().swap(build.rows);
    build.texts.clear();
    build.textKeys.clear();
    build.rows.reserve(rows);
    return readStretch(handle, Stretch{}, build, stop);
}

// Each parent column from its own index, which holds it with the id: far
// less to read (and decrypt) than the rows of the table. The sire links are
// the rows themselves; the dam links join them once the rows are in id order.
bool readLinksByParent(sqlite3* handle, PedigreeGraph::Build& build, const std::atomic<bool>* stop)
{
    using RawRow = PedigreeGraph::Build::RawRow;
    std::vector<RawRow>& rows = build.rows;
    std::vector<RawRow> dams;
    dams.reserve(rows.capacity());
    sqlite3_stmt* statement = nullptr;
    bool readThrough = false;
    if (sqlite3_prepare_v2(handle, "SELECT id, fatherId, 0 FROM tree UNION ALL SELECT id, motherId, 1 FROM tree", -1,
                           &statement, nullptr)
        == SQLITE_OK) {
        readThrough = stepThrough(statement, stop, [&] {
            const Key id = idAt(statement, build);
            const PedigreeGraph::Build::Parent parent = parentAt(statement, 1, build);
            if (sqlite3_column_int(statement, 2) == 0) rows.emplace_back(id, parent, PedigreeGraph::Build::Parent{});
            else dams.emplace_back(id, PedigreeGraph::Build::Parent{}, parent);
        });
        readThrough = readThrough && rows.size() == dams.size();
    }
    sqlite3_finalize(statement);
    if (!readThrough) return false;

    // In id order, so that the same file always breaks a cycle at the same
    // link; every row stands once in each list.
    const auto idOf = [](const RawRow& row) { return row.id(); };
    sortById(rows, idOf);
    if (joinDamsByPlace(rows, dams)) return true;
    sortById(dams, idOf);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i].id() == dams[i].id())) return false;
        rows[i].setDam(dams[i].dam());
    }
    return true;
}

} // namespace

std::shared_ptr<const PedigreeGraph> pedigreeRead::readLinks(db::Connection& connection, bool* ok,
                                                             const std::atomic<bool>* stop,
                                                             std::optional<int> stretches)
{
    // Straight on the handle: a load must not change what the connection
    // reports about the caller's last statement.
    if (ok) *ok = false;
    using Build = PedigreeGraph::Build;
    Build build;
    std::vector<Build::RawRow>& rows = build.rows;
    bool readThrough = false;
    if (connection.isOpen()) {
        rows.reserve(rowsToExpect(connection.handle()));
        const std::optional<bool> inOneIndex = readLinksInOneIndex(connection, build, stop, stretches);
        readThrough = inOneIndex ? *inOneIndex : readLinksByParent(connection.handle(), build, stop);
        // In id order, so that the same file always breaks a cycle at the
        // same link; read from an index on the id, the rows come in that order.
        if (inOneIndex && readThrough) sortById(rows, [](const Build::RawRow& row) { return row.id(); });
    }
    if (ok) *ok = readThrough;
    if (!readThrough) rows.clear();
    return build.finish();
}
