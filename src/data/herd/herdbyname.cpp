#include "data/herd/herdbyname.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "data/db/database.h"
#include "data/db/schema.h"
#include "data/db/sidereaders.h"
#include "data/lineage/herdcaches.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <unordered_set>

namespace {

// Where a stretch begins or ends: an animal, by its id. Rows compare with
// it as ORDER BY name, id orders them, through its name as the table holds
// it: a name read into the program and bound again would compare by its
// converted text where its bytes are no UTF-8.
struct Bound {
    qint64 id = 0;
};

// From `from` (none: the first named animal) up to below `below` (none: to
// the last).
struct Stretch {
    std::optional<Bound> from;
    std::optional<Bound> below;
};

constexpr std::size_t manyRows = 1000000;
constexpr int mostStretches = 8;
// Animals picked per stretch to find its ends: more even stretches for a
// handful of look-ups.
constexpr int picksPerStretch = 16;

// Runs the statement and appends its first column to `ids`.
bool appendIds(db::Connection& connection, const QString& sql, const QVariantList& values, std::vector<qint64>& ids)
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return false;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) ids.push_back(statement.integer(0));
    return step == db::Statement::Step::Done;
}

// The unnamed animals, which sort first: the index by name holds them together.
bool appendUnnamed(db::Connection& connection, std::vector<qint64>& ids)
{
    return appendIds(connection,
                     QStringLiteral("SELECT id FROM tree WHERE %1 AND name IS NULL ORDER BY name, id")
                         .arg(QLatin1String(schema::wholeHerd)),
                     {}, ids);
}

// The named animals of a stretch, by name and id. A NULL name compares
// with no bound, so the stretches hold only the named.
bool appendStretch(db::Connection& connection, const Stretch& stretch, std::vector<qint64>& ids)
{
    QStringList conditions;
    QVariantList values;
    // The bound's own row gives its name: the comparison is the column's own.
    const auto bound = [&values](const char* comparison, const Bound& at) {
        values << at.id;
        return QStringLiteral("(name, id) %1 ((SELECT name FROM tree WHERE id = ?%2), ?%2)")
            .arg(QLatin1String(comparison))
            .arg(values.size());
    };
    if (stretch.from) conditions << bound(">=", *stretch.from);
    else conditions << QStringLiteral("name IS NOT NULL");
    if (stretch.below) conditions << bound("<", *stretch.below);
    return appendIds(connection,
                     QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY name, id")
                         .arg(conditions.join(QStringLiteral(" AND "))),
                     values, ids);
}

// The first and last id of the table, none when it is empty or cannot be read.
std::optional<std::pair<qint64, qint64>> idSpan(db::Connection& connection)
{
    db::Statement span = connection.prepare(QStringLiteral("SELECT (SELECT min(id) FROM tree), (SELECT max(id) FROM tree)"));
    if (!span.isValid() || span.step() != db::Statement::Step::Row || !span.isInteger(0) || !span.isInteger(1))
        return std::nullopt;
    return std::make_pair(span.integer(0), span.integer(1));
}

// The stretches for `count` connections: cut at the names of animals picked
// evenly across the ids, so each holds about as many animals. One stretch
// (the whole herd) for a small table or when too few animals were found.
std::vector<Stretch> stretchesFor(db::Connection& connection, std::optional<int> asked)
{
    const std::optional<std::pair<qint64, qint64>> span = idSpan(connection);
    if (!span) return {Stretch{}};
    const quint64 width = quint64(span->second) - quint64(span->first);
    if (!asked && width + 1 < manyRows) return {Stretch{}};
    const int count = asked ? *asked : std::clamp(QThread::idealThreadCount(), 1, mostStretches);
    if (count <= 1) return {Stretch{}};

    const int picks = count * picksPerStretch;
    QStringList marks;
    QVariantList ids;
    for (int pick = 0; pick < picks; ++pick) {
        marks << QStringLiteral("?");
        ids << qint64(quint64(span->first) + quint64(static_cast<long double>(width) * pick / picks));
    }
    db::Statement picked = connection.prepare(
        QStringLiteral("SELECT id FROM tree WHERE id IN (%1) AND name IS NOT NULL ORDER BY name, id")
            .arg(marks.join(QLatin1Char(','))));
    if (!picked.isValid() || !picked.bindAll(ids)) return {Stretch{}};
    std::vector<Bound> found;
    db::Statement::Step step;
    while ((step = picked.step()) == db::Statement::Step::Row) found.push_back({picked.integer(0)});
    if (step != db::Statement::Step::Done) return {Stretch{}};
    // Each cut at a different animal, in order, so no row falls in two stretches.
    const int cuts = std::min<int>(count - 1, int(found.size()));
    if (cuts < 1) return {Stretch{}};
    std::vector<Stretch> stretches(std::size_t(cuts) + 1);
    for (int cut = 1; cut <= cuts; ++cut) {
        const Bound& at = found[std::size_t(qint64(found.size()) * cut / (cuts + 1))];
        stretches[std::size_t(cut) - 1].below = at;
        stretches[std::size_t(cut)].from = at;
    }
    return stretches;
}

struct Aside {
    std::vector<qint64> ids;
    bool read = false;
};

qint64 pragmaNumber(db::Connection& connection, const char* pragma)
{
    db::Statement statement = connection.prepare(QLatin1String(pragma));
    return statement.isValid() && statement.step() == db::Statement::Step::Row ? statement.integer(0) : -1;
}

// A row written since the list was read, as it is now.
struct Written {
    qint64 id = 0;
    bool named = false;
};

// The rows of these ids that are still there, in the list's order: the
// database's own ORDER BY puts the written rows in order among themselves.
std::optional<std::vector<Written>> writtenRows(db::Connection& connection, const std::vector<qint64>& ids)
{
    QStringList marks;
    QVariantList values;
    for (const qint64 id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT id, name IS NOT NULL FROM tree WHERE id IN (%1) ORDER BY name, id")
            .arg(marks.join(QLatin1Char(','))));
    if (!statement.isValid() || !statement.bindAll(values)) return std::nullopt;
    std::vector<Written> rows;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row)
        rows.push_back({statement.integer(0), statement.integer(1) != 0});
    if (step != db::Statement::Step::Done) return std::nullopt;
    return rows;
}

} // namespace

std::optional<HerdByName::Mark> HerdByName::markOf(db::Connection& connection)
{
    if (!connection.isOpen()) return std::nullopt;
    Mark mark;
    mark.opening = connection.opening();
    mark.dataVersion = connection.dataVersion();
    mark.schemaVersion = pragmaNumber(connection, "PRAGMA schema_version");
    mark.changes = sqlite3_total_changes(connection.handle());
    mark.reported = connection.rowsReported();
    mark.animalRows = connection.animalRowsNoted();
    if (mark.dataVersion < 0 || mark.schemaVersion < 0) return std::nullopt;
    return mark;
}

bool HerdByName::standsFor(db::Connection& connection) const
{
    return mark_ && mark_ == markOf(connection);
}

void HerdByName::hold(db::Connection& connection, std::vector<qint64> ids, const Mark& mark)
{
    // The unnamed lead the list; they are few, and the index by name holds
    // them together.
    db::Statement unnamed = connection.prepare(QStringLiteral("SELECT count(*) FROM tree WHERE %1 AND name IS NULL")
                                                   .arg(QLatin1String(schema::wholeHerd)));
    if (!unnamed.isValid() || unnamed.step() != db::Statement::Step::Row) {
        mark_.reset();
        return;
    }
    unnamed_ = std::size_t(unnamed.integer(0));
    ids_ = std::move(ids);
    mark_ = unnamed_ <= ids_.size() ? std::optional<Mark>(mark) : std::nullopt;
}

void HerdByName::keep(db::Connection& connection, const std::vector<qint64>& ids)
{
    // What an open transaction wrote may yet be rolled back, unnoted.
    if (connection.inTransaction() || sqlite3_get_autocommit(connection.handle()) == 0) return;
    const std::optional<Mark> now = markOf(connection);
    if (!now || mark_ == now) return;
    hold(connection, ids, *now);
}

std::optional<std::vector<qint64>> HerdByName::current(db::Connection& connection, std::optional<int> stretches)
{
    if (!connection.isOpen()) return std::nullopt;
    source_ = Source::Read;
    if (connection.inTransaction() || sqlite3_get_autocommit(connection.handle()) == 0)
        return read(connection, stretches);
    if (std::optional<std::vector<qint64>> kept = held(connection)) return kept;
    const std::optional<Mark> now = markOf(connection);
    std::optional<std::vector<qint64>> ids = read(connection, stretches);
    if (!ids) return std::nullopt;
    if (now && markOf(connection) == now) hold(connection, *ids, *now);
    return ids;
}

// The written rows taken out of the list and put back where they now sort:
// a row's place is found by halving, each step asking the database whether
// the row at the middle sorts before it (so the order is the database's own,
// its collation and its order of types included). Both names are compared
// where the table holds them, never read out and bound again: a name whose
// bytes are no UTF-8 would come back as its converted text.
std::optional<std::vector<qint64>> HerdByName::held(db::Connection& connection)
{
    // What an open transaction wrote may yet be rolled back, unnoted.
    if (!connection.isOpen() || connection.inTransaction() || sqlite3_get_autocommit(connection.handle()) == 0)
        return std::nullopt;
    const std::optional<Mark> now = markOf(connection);
    if (now && mark_) {
        if (*mark_ == *now) {
            source_ = Source::Kept;
            return ids_;
        }
        if (update(connection, *now)) {
            source_ = Source::Updated;
            mark_ = now;
            return ids_;
        }
    }
    mark_.reset();
    return std::nullopt;
}

bool HerdByName::update(db::Connection& connection, const Mark& now)
{
    if (now.opening != mark_->opening || now.dataVersion != mark_->dataVersion
        || now.schemaVersion != mark_->schemaVersion)
        return false;
    // More rows changed than reported one by one: a table emptied at once.
    if (now.changes - mark_->changes > qint64(now.reported - mark_->reported)) return false;
    const std::optional<std::vector<qint64>> noted = connection.animalRowsSince(mark_->animalRows);
    if (!noted) return false;
    const std::unordered_set<qint64> written(noted->begin(), noted->end());
    if (written.size() > mostWritten) return false;
    if (written.empty()) return true;
    const std::optional<std::vector<Written>> rows =
        writtenRows(connection, std::vector<qint64>(written.begin(), written.end()));
    if (!rows) return false;

    // Most ids lie outside the written ones' span: no look-up for them.
    const auto [lowest, highest] = std::minmax_element(noted->begin(), noted->end());
    const qint64 first = *lowest;
    const qint64 last = *highest;
    std::vector<qint64> others;
    others.reserve(ids_.size());
    std::size_t unnamed = 0;
    for (std::size_t at = 0; at < ids_.size(); ++at) {
        const qint64 id = ids_[at];
        if (id >= first && id <= last && written.count(id)) continue;
        others.push_back(id);
        if (at < unnamed_) ++unnamed;
    }
    db::Statement before = connection.prepare(
        QStringLiteral("SELECT listed.name < written.name OR (listed.name = written.name AND listed.id < written.id) "
                       "FROM tree AS listed, tree AS written WHERE listed.id = ?1 AND written.id = ?2"));
    if (!before.isValid()) return false;
    // Whether the row of the list at `at` sorts before `row`; none on a failed read.
    const auto sortsBefore = [&](std::size_t at, const Written& row) -> std::optional<bool> {
        before.reset();
        if (!before.bindAll({others[at], row.id}) || before.step() != db::Statement::Step::Row)
            return std::nullopt;
        return before.integer(0) != 0;
    };
    // Where each written row goes among the others, in the list's order.
    std::vector<std::size_t> places;
    places.reserve(rows->size());
    for (const Written& row : *rows) {
        std::size_t low = row.named ? unnamed : 0;
        std::size_t high = row.named ? others.size() : unnamed;
        if (!row.named) {
            low = std::size_t(std::lower_bound(others.begin(), others.begin() + std::ptrdiff_t(unnamed), row.id)
                              - others.begin());
        } else {
            while (low < high) {
                const std::size_t middle = low + (high - low) / 2;
                const std::optional<bool> earlier = sortsBefore(middle, row);
                if (!earlier) return false;
                if (*earlier) low = middle + 1;
                else high = middle;
            }
        }
        places.push_back(low);
    }
    std::vector<qint64> merged;
    merged.reserve(others.size() + rows->size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        merged.insert(merged.end(), others.begin() + std::ptrdiff_t(from), others.begin() + std::ptrdiff_t(places[i]));
        from = places[i];
        merged.push_back((*rows)[i].id);
        if (!(*rows)[i].named) ++unnamed;
    }
    merged.insert(merged.end(), others.begin() + std::ptrdiff_t(from), others.end());
    ids_ = std::move(merged);
    unnamed_ = unnamed;
    return true;
}

std::optional<std::vector<qint64>> HerdByName::read(db::Connection& connection, std::optional<int> stretchesAsked)
{
    if (!connection.isOpen()) return std::nullopt;
    std::vector<qint64> ids;
    // Other connections see neither what an open transaction wrote nor a
    // file without a path.
    const std::shared_ptr<db::SideReaders> beside =
        connection.inTransaction() ? nullptr : HerdCaches::of(connection).sideReaders();
    const bool othersSeeAll = beside != nullptr;
    // Taken before the stretches' ends are picked: an end's row removed after
    // the pick would leave rows in no stretch.
    const db::Connection::ChangeStamp before = connection.changeStamp();
    const std::vector<Stretch> stretches =
        othersSeeAll ? stretchesFor(connection, stretchesAsked) : std::vector<Stretch>{Stretch{}};
    const auto onePass = [&]() -> std::optional<std::vector<qint64>> {
        ids.clear();
        if (!appendUnnamed(connection, ids) || !appendStretch(connection, Stretch{}, ids)) return std::nullopt;
        return std::move(ids);
    };
    if (stretches.size() == 1) return onePass();

    std::vector<std::future<Aside>> aside;
    for (std::size_t part = 1; part < stretches.size(); ++part) {
        aside.push_back(std::async(std::launch::async, [beside, stretch = stretches[part]] {
            Aside result;
            if (const db::SideReaders::Lease own = beside->take()) {
                result.read = appendStretch(*own, stretch, result.ids);
                // The next read of this reader reads other pages (a fill,
                // another stretch): the herd's own cache keeps the index.
                sqlite3_db_release_memory(own->handle());
            }
            return result;
        }));
    }
    bool read = appendUnnamed(connection, ids) && appendStretch(connection, stretches.front(), ids);
    // The other stretches may take longer than the GUI thread's own.
    guiWait::wait(language::gl(QStringLiteral("Reading the database")), [&aside](int milliseconds) {
        const QDeadlineTimer deadline(milliseconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                       : QDeadlineTimer(milliseconds));
        for (const std::future<Aside>& part : aside) {
            const qint64 left = deadline.remainingTime();
            if (left < 0) part.wait();
            else if (part.wait_for(std::chrono::milliseconds(left)) != std::future_status::ready) return false;
        }
        return true;
    });
    for (std::future<Aside>& part : aside) {
        Aside taken = part.get();
        read = read && taken.read;
        if (read) ids.insert(ids.end(), taken.ids.begin(), taken.ids.end());
    }
    if (read && connection.changeStamp() == before) return ids;
    return onePass();
}
