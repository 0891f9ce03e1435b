#include "data/lineage/pedigreegraph.h"

#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "base/backgroundrun.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/programsettings.h"

#include <sqlite3.h>

#include <QMutex>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>

namespace {

std::atomic<quint64> nextSerial{1};

using Key = PedigreeGraph::Key;

// A parent column that names no animal: empty, NULL, or the word some files
// hold for a parent nobody recorded.
template <typename Char>
bool isUnknownParent(const Char* text, qsizetype size)
{
    static const char unknown[] = "unknown";
    if (size == 0) return true;
    if (size != 7) return false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<char16_t>(text[i]);
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        if (lower != char16_t(unknown[i])) return false;
    }
    return true;
}

using ids::plainNumber;

// Each dropped link is logged once per program run, not at every reload.
void logCut(const PedigreeGraph::CutLink& cut)
{
    static QMutex mutex;  // a worker may load a graph of its own
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    const QString message = QStringLiteral("Animal %1 is recorded as its own ancestor; its %2 link to %3 is ignored")
                                .arg(cut.childId, cut.sire ? QStringLiteral("sire") : QStringLiteral("dam"),
                                     cut.parentId);
    if (logged.contains(message)) return;
    logged.insert(message);
    Error::writeErrorLog(QStringLiteral("PedigreeGraph.load"), message);
}

} // namespace

// The rows as read, their ids and parents as keys, before the graph is made.
struct PedigreeGraph::Build {
    struct Parent {
        Key key;
        bool known = false;
    };
    // A row's id and parents in 32 bytes: a studbook's rows are all held at
    // once while its graph is made.
    class RawRow {
    public:
        RawRow(const Key& id, const Parent& sire, const Parent& dam)
            : values_{id.value, sire.key.value, dam.key.value},
              flags_(quint8((id.isText ? idText : 0) | flagsOf(sire, sireKnown) | flagsOf(dam, damKnown)))
        {
        }
        Key id() const { return {values_[0], (flags_ & idText) != 0}; }
        Parent sire() const { return parentAt(1, sireKnown); }
        Parent dam() const { return parentAt(2, damKnown); }
        void setDam(const Parent& dam)
        {
            values_[2] = dam.key.value;
            flags_ = quint8((flags_ & ~(damKnown | damKnown << 1)) | flagsOf(dam, damKnown));
        }

    private:
        // A parent's two flags: known, and (the next bit) its key a text.
        enum Flag : quint8 { idText = 1, sireKnown = 2, damKnown = 8 };
        static quint8 flagsOf(const Parent& parent, quint8 known)
        {
            return quint8((parent.known ? known : 0) | (parent.key.isText ? known << 1 : 0));
        }
        Parent parentAt(std::size_t at, quint8 known) const
        {
            return {{values_[at], (flags_ & (known << 1)) != 0}, (flags_ & known) != 0};
        }
        qint64 values_[3];
        quint8 flags_;
    };
    std::vector<RawRow> rows;
    std::vector<QString> texts;
    QHash<QString, int> textKeys;

    Key textKey(const QString& text)
    {
        const auto found = textKeys.constFind(text);
        if (found != textKeys.constEnd()) return {found.value(), true};
        const int index = static_cast<int>(texts.size());
        texts.push_back(text);
        textKeys.insert(text, index);
        return {index, true};
    }
    template <typename Char>
    Key keyOf(const Char* text, qsizetype size, QString (*toString)(const Char*, qsizetype))
    {
        if (const std::optional<qint64> number = plainNumber(text, size)) return {*number, false};
        return textKey(toString(text, size));
    }
    template <typename Char>
    Parent parentOf(const Char* text, qsizetype size, QString (*toString)(const Char*, qsizetype))
    {
        if (!text || isUnknownParent(text, size)) return {};
        return {keyOf(text, size, toString), true};
    }

    std::shared_ptr<PedigreeGraph> finish();
};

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

// The first column of the statement's first row as a number; -1 without one.
qint64 pragmaNumber(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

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

QString fromUtf16(const char16_t* text, qsizetype size) { return QString::fromUtf16(text, size); }
const char16_t* unitsOf(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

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


std::shared_ptr<const PedigreeGraph> readLinks(db::Connection& connection, bool* ok, const std::atomic<bool>* stop,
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

} // namespace

std::shared_ptr<PedigreeGraph> PedigreeGraph::Build::finish()
{
    // Numbers of every id, for the index of nodes by number.
    qint64 lowest = 0, highest = 0;
    std::size_t numbers = 0;
    const auto note = [&](const Key& key) {
        if (key.isText) return;
        if (numbers++ == 0) lowest = highest = key.value;
        lowest = std::min(lowest, key.value);
        highest = std::max(highest, key.value);
    };
    for (const RawRow& row : rows) {
        note(row.id());
        if (const Parent sire = row.sire(); sire.known) note(sire.key);
        if (const Parent dam = row.dam(); dam.known) note(dam.key);
    }
    ids::NumberIndex byNumber;
    byNumber.prepare(lowest, highest, numbers);
    std::vector<int> byText(texts.size(), -1);

    // Provisional numbering: the rows in the order given, then each parent id
    // without a row in the order first met.
    std::vector<Key> keys;
    keys.reserve(rows.size());
    const auto nodeOfKey = [&](const Key& key) { return key.isText ? byText[std::size_t(key.value)] : byNumber.find(key.value); };
    const auto addNode = [&](const Key& key) {
        const int node = static_cast<int>(keys.size());
        if (key.isText) byText[std::size_t(key.value)] = node;
        else byNumber.insert(key.value, node);
        keys.push_back(key);
        return node;
    };
    std::vector<const RawRow*> rowOfNode;
    rowOfNode.reserve(rows.size());
    for (const RawRow& row : rows) {
        if (nodeOfKey(row.id()) >= 0) continue;  // ids are unique in the table; be safe anyway
        addNode(row.id());
        rowOfNode.push_back(&row);
    }
    const std::size_t rowNodes = keys.size();
    std::vector<int> sire(rowNodes, -1);
    std::vector<int> dam(rowNodes, -1);
    const auto nodeOfParent = [&](const Parent& parent) {
        if (!parent.known) return -1;
        const int node = nodeOfKey(parent.key);
        if (node >= 0) return node;
        sire.push_back(-1);
        dam.push_back(-1);
        return addNode(parent.key);
    };
    for (std::size_t node = 0; node < rowNodes; ++node) {
        const int s = nodeOfParent(rowOfNode[node]->sire());
        const int d = nodeOfParent(rowOfNode[node]->dam());
        sire[node] = s;
        dam[node] = d;
    }
    // The rows are all in the links now: their room goes before the graph's is taken.
    std::vector<const RawRow*>().swap(rowOfNode);
    std::vector<RawRow>().swap(rows);

    const auto idText = [&](int node) {
        const Key& key = keys[static_cast<std::size_t>(node)];
        return key.isText ? texts[std::size_t(key.value)] : QString::number(key.value);
    };

    // Depth-first over the parent links: a link to an animal still on the
    // walk's stack closes a cycle and is dropped; the finishing order puts
    // every parent before its offspring.
    const std::size_t n = keys.size();
    std::vector<char> colour(n, 0);  // 0 unseen, 1 on the stack, 2 done
    std::vector<int> order;
    order.reserve(n);
    std::vector<CutLink> cuts;
    struct Frame {
        int node;
        int edge;
    };
    std::vector<Frame> stack;
    for (std::size_t start = 0; start < n; ++start) {
        if (colour[start] != 0) continue;
        colour[start] = 1;
        stack.push_back({static_cast<int>(start), 0});
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto node = static_cast<std::size_t>(top.node);
            if (top.edge == 2) {
                colour[node] = 2;
                order.push_back(top.node);
                stack.pop_back();
                continue;
            }
            const bool sireEdge = top.edge == 0;
            ++top.edge;
            int& parent = sireEdge ? sire[node] : dam[node];
            if (parent < 0) continue;
            const auto p = static_cast<std::size_t>(parent);
            if (colour[p] == 1) {
                cuts.push_back({idText(int(node)), idText(parent), sireEdge});
                parent = -1;
            } else if (colour[p] == 0) {
                colour[p] = 1;
                stack.push_back({parent, 0});  // `top` is not used after this
            }
        }
    }

    auto graph = std::make_shared<PedigreeGraph>();
    // Where every parent is a row listed before its offspring (as a file
    // whose parents have the lower ids lists them), the walk keeps the
    // numbering: the links stand as they are, and nothing is renumbered.
    bool kept = true;
    for (std::size_t i = 0; i < n && kept; ++i) kept = order[i] == static_cast<int>(i);
    std::vector<int> renumber;
    if (!kept) {
        renumber.resize(n);
        for (std::size_t i = 0; i < n; ++i) renumber[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    const auto newNode = [&](int old) { return kept || old < 0 ? old : renumber[static_cast<std::size_t>(old)]; };
    graph->numbers_.resize(n);
    graph->textual_.assign(n, 0);
    graph->hasRow_.resize(n);
    if (kept) {
        graph->sire_ = std::move(sire);
        graph->dam_ = std::move(dam);
    } else {
        graph->sire_.resize(n);
        graph->dam_.resize(n);
    }
    for (std::size_t old = 0; old < n; ++old) {
        const auto node = static_cast<std::size_t>(newNode(int(old)));
        graph->numbers_[node] = keys[old].value;
        graph->textual_[node] = keys[old].isText ? 1 : 0;
        graph->hasRow_[node] = old < rowNodes ? 1 : 0;
        if (kept) continue;
        graph->sire_[node] = newNode(sire[old]);
        graph->dam_[node] = newNode(dam[old]);
    }
    if (!kept) byNumber.renumber(newNode);
    graph->byNumber_ = std::move(byNumber);
    graph->texts_ = std::move(texts);
    for (std::size_t text = 0; text < graph->texts_.size(); ++text) {
        if (byText[text] >= 0) graph->textIndex_.insert(graph->texts_[text], newNode(byText[text]));
    }

    // Offspring lists in one block, each list in ascending order.
    graph->childStart_.assign(n + 1, 0);
    for (std::size_t node = 0; node < n; ++node) {
        for (const int parent : {graph->sire_[node], graph->dam_[node]}) {
            if (parent >= 0) ++graph->childStart_[static_cast<std::size_t>(parent) + 1];
        }
        if (graph->sire_[node] >= 0 && graph->sire_[node] == graph->dam_[node])
            --graph->childStart_[static_cast<std::size_t>(graph->sire_[node]) + 1];  // listed once
    }
    for (std::size_t i = 0; i < n; ++i) graph->childStart_[i + 1] += graph->childStart_[i];
    graph->childList_.resize(static_cast<std::size_t>(graph->childStart_[n]));
    std::vector<int> fill(graph->childStart_.begin(), graph->childStart_.end() - 1);
    for (std::size_t node = 0; node < n; ++node) {
        const int s = graph->sire_[node];
        const int d = graph->dam_[node];
        if (s >= 0) graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(s)]++)] = int(node);
        if (d >= 0 && d != s)
            graph->childList_[static_cast<std::size_t>(fill[static_cast<std::size_t>(d)]++)] = int(node);
    }

    graph->cuts_ = std::move(cuts);
    graph->serial_ = nextSerial.fetch_add(1);
    return graph;
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::fromRows(const std::vector<Row>& rows)
{
    Build build;
    build.rows.reserve(rows.size());
    for (const Row& row : rows) {
        build.rows.push_back({build.keyOf(unitsOf(row.id), row.id.size(), fromUtf16),
                              build.parentOf(unitsOf(row.fatherId), row.fatherId.size(), fromUtf16),
                              build.parentOf(unitsOf(row.motherId), row.motherId.size(), fromUtf16)});
    }
    return build.finish();
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::load(db::Connection& connection, bool* ok)
{
    auto graph = read(connection, ok);
    logCutLinks(*graph);
    return graph;
}

void logCutLinks(const PedigreeGraph& graph)
{
    for (const PedigreeGraph::CutLink& cut : graph.cutLinks()) logCut(cut);
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::read(db::Connection& connection, bool* ok,
                                                          const std::atomic<bool>* stop)
{
    return readLinks(connection, ok, stop, std::nullopt);
}

std::shared_ptr<const PedigreeGraph> PedigreeGraph::read(db::Connection& connection, int stretches, bool* ok,
                                                          const std::atomic<bool>* stop)
{
    return readLinks(connection, ok, stop, stretches);
}

int PedigreeGraph::indexOf(const QString& id) const
{
    if (const std::optional<qint64> number = plainNumber(reinterpret_cast<const char16_t*>(id.utf16()), id.size()))
        return indexOfNumber(*number);
    return textIndex_.value(id, -1);
}

int PedigreeGraph::indexOfNumber(qint64 id) const { return byNumber_.find(id); }

QString PedigreeGraph::id(int node) const
{
    const auto i = static_cast<std::size_t>(node);
    return textual_[i] ? texts_[static_cast<std::size_t>(numbers_[i])] : QString::number(numbers_[i]);
}

std::optional<qint64> PedigreeGraph::idNumber(int node) const
{
    const auto i = static_cast<std::size_t>(node);
    if (textual_[i]) return std::nullopt;
    return numbers_[i];
}

std::span<const int> PedigreeGraph::children(int node) const
{
    const auto begin = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node)]);
    const auto end = static_cast<std::size_t>(childStart_[static_cast<std::size_t>(node) + 1]);
    return {childList_.data() + begin, end - begin};
}

QString PedigreeGraph::parentId(const QString& id, const QString& which) const
{
    return which.compare(QLatin1String("Father"), Qt::CaseInsensitive) == 0 ? fatherId(id) : motherId(id);
}

QString PedigreeGraph::fatherId(const QString& id) const
{
    const int node = indexOf(id);
    const int parent = node < 0 ? -1 : sire(node);
    return parent < 0 ? QString() : this->id(parent);
}

QString PedigreeGraph::motherId(const QString& id) const
{
    const int node = indexOf(id);
    const int parent = node < 0 ? -1 : dam(node);
    return parent < 0 ? QString() : this->id(parent);
}

bool PedigreeGraph::isSelfOrDescendant(int node, int ancestor) const
{
    if (node < 0 || ancestor < 0) return false;
    if (node == ancestor) return true;
    // Ancestors have smaller indices: only those above `ancestor` can lead to it.
    QSet<int> visited;
    std::vector<int> pending{node};
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        for (const int parent : {sire(current), dam(current)}) {
            if (parent == ancestor) return true;
            if (parent > ancestor && !visited.contains(parent)) {
                visited.insert(parent);
                pending.push_back(parent);
            }
        }
    }
    return false;
}

namespace pedigreeGraph {
namespace {

// The watch on one connection. SQLite owns it through the function's
// destructor, which runs when the connection closes.
struct Watch {
    sqlite3* handle = nullptr;
};

// A load of the open file on a worker's connection, and the state of the
// file as the program's connection saw it when the load began.
struct Preload {
    struct Result {
        std::shared_ptr<const PedigreeGraph> graph;
        bool ok = false;
    };
    background::Run<Result> run;  // taken by the first caller, never handed back
    sqlite3* handle = nullptr;
    quint64 changes = 0;
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
};

struct Service {
    std::shared_ptr<const PedigreeGraph> graph;
    Watch* watch = nullptr;  // the watch on the connection last asked for, null while none
    bool stale = true;
    // Changes of the pedigree on the watched connection, counted.
    quint64 changes = 0;
    qint64 dataVersion = -1;
    qint64 schemaVersion = -1;
    quint64 loads = 0;
    // Nodes of the graph loaded last: whether the next load is long.
    int lastSize = 0;
    std::optional<Preload> preload;
};

// From how many nodes the GUI thread reads the graph on a worker, inside the
// wait window, rather than in place (a read from a cold cache that can pass
// the moment the GUI thread may wait), and
// what the worker does before it reads (tests hold it there).
struct ReadAside {
    int fromNodes = 20000;
    std::function<void()> pause;
};

ReadAside& readAside()
{
    static ReadAside settings;
    return settings;
}

// Never destroyed: SQLite may call the destructor below while the program ends.
Service& service()
{
    static auto* instance = new Service;
    return *instance;
}

void changed()
{
    service().stale = true;
    ++service().changes;
}

void markStale(sqlite3_context* context, int, sqlite3_value**)
{
    if (service().watch == sqlite3_user_data(context)) changed();
    sqlite3_result_null(context);
}

void rolledBack(void* watch)
{
    // A rolled-back write leaves a graph that may hold rows that are gone.
    if (service().watch == watch) changed();
}

void watchEnds(void* data)
{
    auto* watch = static_cast<Watch*>(data);
    if (service().watch == watch) {
        service().watch = nullptr;
        service().graph.reset();
        service().preload.reset();
        changed();
    }
    delete watch;
}

bool run(sqlite3* handle, const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The triggers call the function for every row whose parents or id change.
bool createTriggers(sqlite3* handle)
{
    return run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_insert AFTER INSERT ON tree "
                       "BEGIN SELECT ostrevane_pedigree_changed(); END")
           && run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_delete AFTER DELETE ON tree "
                          "BEGIN SELECT ostrevane_pedigree_changed(); END")
           && run(handle, "CREATE TEMP TRIGGER IF NOT EXISTS ostrevane_pedigree_update "
                          "AFTER UPDATE OF id, fatherId, motherId ON tree "
                          "BEGIN SELECT ostrevane_pedigree_changed(); END");
}

void watchConnection(db::Connection& connection)
{
    Service& s = service();
    s.graph.reset();
    s.preload.reset();
    s.stale = true;
    s.watch = nullptr;
    auto* watch = new Watch{connection.handle()};
    const int rc = sqlite3_create_function_v2(connection.handle(), "ostrevane_pedigree_changed", 0, SQLITE_UTF8, watch,
                                              markStale, nullptr, nullptr, watchEnds);
    if (rc != SQLITE_OK) return;  // SQLite has run the destructor; the graph loads at every call
    s.watch = watch;
    sqlite3_rollback_hook(connection.handle(), rolledBack, watch);
}

const std::shared_ptr<const PedigreeGraph>& emptyGraph()
{
    static const auto graph = std::make_shared<const PedigreeGraph>();
    return graph;
}

// The graph the preload read, when it read the file as it stands: the same
// connection, no change of the pedigree on it, no commit of another
// connection and no change of the schema since it began. Waits while it runs.
std::optional<Preload::Result> takePreload(Service& s, sqlite3* handle, qint64 dataVersion, qint64 schemaVersion)
{
    if (!s.preload) return std::nullopt;
    const Preload preload = std::move(*s.preload);
    s.preload.reset();
    if (preload.handle != handle || preload.changes != s.changes || preload.dataVersion != dataVersion
        || preload.schemaVersion != schemaVersion)
        return std::nullopt;
    if (!preload.run.isFinished()) {
        const background::Run<Preload::Result> run = preload.run;
        guiWait::wait(language::gl(QStringLiteral("Reading the pedigree")),
                      [run](int milliseconds) { return run.waitForWork(milliseconds); });
    }
    std::optional<background::Outcome<Preload::Result>> taken = preload.run.take();
    if (!taken || taken->failed()) return std::nullopt;
    Preload::Result result = std::move(*taken->result);
    if (!result.ok || !result.graph) return std::nullopt;
    logCutLinks(*result.graph);
    return result;
}

} // namespace

namespace {

// Starts reading the graph on a worker's own connection to the file, in
// `stretches` (none: as many as the read picks).
void startRead(db::Connection& connection, std::optional<int> stretches)
{
    Service& s = service();
    if (!connection.isOpen() || connection.path().isEmpty()) return;
    if (!s.watch || s.watch->handle != connection.handle()) watchConnection(connection);
    // Watched from before the read begins: a change while it runs is seen.
    if (s.watch && !createTriggers(connection.handle())) return;

    Preload preload;
    preload.handle = connection.handle();
    preload.changes = s.changes;
    preload.dataVersion = pragmaNumber(connection.handle(), "PRAGMA data_version");
    preload.schemaVersion = pragmaNumber(connection.handle(), "PRAGMA schema_version");
    const QString path = connection.path();
    const QByteArray key = programSettings::databaseKey();
    background::Options options;
    options.reads = path;
    const std::function<void()> pause = readAside().pause;
    preload.run = background::run<Preload::Result>(nullptr, [path, key, stretches, pause](const std::atomic<bool>& stop, const background::Report&) {
        Preload::Result result;
        if (pause) pause();
        // Stopped: the file is being let go of, and nothing reads it again.
        if (stop.load()) return result;
        db::Connection reader;
        if (!reader.open(path, key) || stop.load()) return result;
        // Reading only: the GUI thread's connection does every write. A
        // safeguard only: the reader writes nothing either way.
        (void)reader.exec(QStringLiteral("PRAGMA query_only = 1"));
        result.graph = stretches ? PedigreeGraph::read(reader, *stretches, &result.ok, &stop)
                                 : PedigreeGraph::read(reader, &result.ok, &stop);
        return result;
    }, {}, {}, std::move(options));
    s.preload = std::move(preload);
}

// Whether the GUI thread reads the graph on a worker, waiting inside the
// wait window: a long read (as the last graph or the table's ids tell) of
// what is in the file, with nothing of the connection's own uncommitted.
bool readsAside(const Service& s, db::Connection& connection)
{
    if (!guiWait::waitsInWindow() || connection.inTransaction() || connection.path().isEmpty()) return false;
    const int fromNodes = readAside().fromNodes;
    if (s.lastSize > 0) return s.lastSize >= fromNodes;
    return pragmaNumber(connection.handle(), "SELECT max(rowid) FROM tree") >= fromNodes;
}

} // namespace

void preload(db::Connection& connection)
{
    // In one pass: beside the opening's own reads and writes, connections of
    // its own would compete with them, and a commit of the opening meanwhile
    // would have the stretches read again.
    startRead(connection, 1);
}

namespace {

std::shared_ptr<const PedigreeGraph> noGraph(Service& s)
{
    s.graph.reset();
    s.preload.reset();
    s.stale = true;
    return emptyGraph();
}

} // namespace

std::shared_ptr<const PedigreeGraph> current(db::Connection* connection)
{
    return connection ? current(*connection) : noGraph(service());
}

std::shared_ptr<const PedigreeGraph> current(db::Connection& connection)
{
    Service& s = service();
    if (!connection.isOpen()) return noGraph(s);
    if (!s.watch || s.watch->handle != connection.handle()) watchConnection(connection);

    // Commits by other connections to the same file, and schema changes
    // (a dropped and remade `tree` loses its triggers).
    const qint64 dataVersion = pragmaNumber(connection.handle(), "PRAGMA data_version");
    const qint64 schemaVersion = pragmaNumber(connection.handle(), "PRAGMA schema_version");
    if (schemaVersion != s.schemaVersion) s.stale = true;
    if (dataVersion != s.dataVersion) s.stale = true;
    bool watched = s.watch != nullptr;
    if (s.stale && watched) watched = createTriggers(connection.handle());

    if (s.stale || !s.graph) {
        std::optional<Preload::Result> read = takePreload(s, connection.handle(), dataVersion, schemaVersion);
        if (!read && readsAside(s, connection)) {
            // Read on a worker while the window answers.
            startRead(connection, std::nullopt);
            read = takePreload(s, connection.handle(), dataVersion, schemaVersion);
        }
        if (!read) {
            read.emplace();
            read->graph = PedigreeGraph::load(connection, &read->ok);
        }
        s.graph = read->graph;
        s.lastSize = s.graph ? s.graph->size() : 0;
        ++s.loads;
        // Without its triggers the connection cannot tell of changes: load every time.
        s.stale = !watched || !read->ok;
        s.dataVersion = dataVersion;
        s.schemaVersion = schemaVersion;
    }
    return s.graph;
}

Hold holdAcrossWorkerWrite(db::Connection& connection)
{
    const Service& s = service();
    if (!connection.isOpen() || !s.watch || s.watch->handle != connection.handle() || s.stale || !s.graph) return {};
    const qint64 dataVersion = pragmaNumber(connection.handle(), "PRAGMA data_version");
    if (dataVersion != s.dataVersion
        || pragmaNumber(connection.handle(), "PRAGMA schema_version") != s.schemaVersion)
        return {};
    return {s.watch, s.changes, dataVersion};
}

void keepAfterWorkerWrite(db::Connection& connection, const Hold& hold)
{
    Service& s = service();
    if (!hold.watch || !connection.isOpen() || s.watch != hold.watch || s.watch->handle != connection.handle()
        || s.stale || s.changes != hold.changes || s.dataVersion != hold.dataVersion)
        return;
    // A compaction gives the schema a new version: the triggers are made
    // again should they have gone with it.
    if (!createTriggers(connection.handle())) {
        s.stale = true;
        return;
    }
    s.dataVersion = pragmaNumber(connection.handle(), "PRAGMA data_version");
    s.schemaVersion = pragmaNumber(connection.handle(), "PRAGMA schema_version");
}

void invalidate() { changed(); }

int setReadAsideFrom(int nodes) { return std::exchange(readAside().fromNodes, nodes); }

std::function<void()> setReadPause(std::function<void()> pause) { return std::exchange(readAside().pause, std::move(pause)); }

quint64 loadCount() { return service().loads; }

} // namespace pedigreeGraph
