/*
 * Holds the rows of a search list for Qt's views and runs the fills that put animals into it. A
 * fill first reads the matching ids and hands them over with their order and connection; names and
 * looks follow when a row is asked for and pageOf() reads its page. New rows pass through
 * replace(), which drops the kept pages because they are keyed by row position. Type-ahead in
 * match() uses the recorded order to choose between halving the list, asking rows in turn and a
 * look-up in the file. Record sets bring their names along and need no later reads.
 */
#include "data/search/searchlist.h"

#include "data/db/lockwait.h"

#include "data/search/filterfill.h"

#include "data/lists/choicelists.h"
#include "base/guiwait.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/search/searchfields.h"
#include "data/search/simplesearch.h"
#include "data/search/statuschoices.h"
#include "data/search/sortedseek.h"
#include "data/search/typeahead.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/db/identifiers.h"
#include "data/db/recordset.h"
#include "data/db/schema.h"
#include "data/db/user.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

namespace lists {

// ---------------------------------------------------------------- the model

namespace {

// Ids that many rows of a list are tested against: a bit per id while the
// ids are small (a studbook's whole herd), else a hash.
class IdSet {
public:
    // `ids` not empty.
    explicit IdSet(const std::vector<qint64>& ids)
    {
        // Both ends matter: a negative id cannot be a bit position, and the highest id decides how
        // much memory the bits take. An empty vector would leave nothing to dereference here.
        const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        dense_ = *low >= 0 && *high < denseLimit;
        if (!dense_) {
            sparse_.insert(ids.begin(), ids.end());
            return;
        }
        // One bit for each id from 0 to the highest, so ids 3 and 7 take 8 bits. Duplicates set
        // the same bit again.
        bits_.assign(std::size_t(*high) + 1, false);
        for (const qint64 id : ids) bits_[std::size_t(id)] = true;
    }
    bool contains(qint64 id) const
    {
        if (!dense_) return sparse_.count(id) > 0;
        // The bits end at the highest id of the set, so a larger id asked for is out of range and
        // simply not contained.
        return id >= 0 && std::size_t(id) < bits_.size() && bits_[std::size_t(id)];
    }

private:
    static constexpr qint64 denseLimit = qint64(1) << 26;  // 8 MB of bits at most
    bool dense_ = false;
    std::vector<bool> bits_;
    std::unordered_set<qint64> sparse_;
};

// Stored text added to the pool in display form.
TextSpan addShown(PooledRows& pool, const QString& stored)
{
    return pool.add(shownFromStored(stored));
}

} // namespace

SearchListModel::SearchListModel(QObject* parent) : QAbstractTableModel(parent) {}

int SearchListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    // Just one of the two containers is filled at a time; holdsIds_ tells which one counts.
    return static_cast<int>(holdsIds_ ? ids_.size() : rows_.rows.size());
}

QModelIndex SearchListModel::index(int row, int column, const QModelIndex& parent) const
{
    const std::size_t rows = holdsIds_ ? ids_.size() : rows_.rows.size();
    if (parent.isValid() || row < 0 || column < 0 || std::size_t(row) >= rows || column >= columns_) return {};
    return createIndex(row, column);
}

int SearchListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant SearchListModel::data(const QModelIndex& index, int role) const
{
    // Indexes that are out of range or have a parent stop here, so the cases below may use the row
    // unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? shownName(index.row()) : QString();
    case IdRole:
        return idAt(index.row());
    case LookRole:
        if (!holdsIds_) return {};
        // Looks are stored per page, so the row is reduced to its place there: row 300 is place 44
        // of page 2.
        return int(pageOf(index.row()).looks[std::size_t(index.row() % pageRows)]);
    default:
        return {};
    }
}

QVariant SearchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole) return heading_;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SearchListModel::setColumns(int count)
{
    if (count < 1 || count == columns_) return;
    beginResetModel();
    columns_ = count;
    endResetModel();
}

void SearchListModel::setHeading(const QString& text)
{
    if (text == heading_) return;
    heading_ = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

// Pages keep prefix, name and suffix as separate texts, so the switch only repaints column 0 and
// no page is read again. order_ stays as the fill set it, which is why match() compares it with
// this flag.
void SearchListModel::setShowPrefix(bool show)
{
    if (show == showPrefix_) return;
    showPrefix_ = show;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

void SearchListModel::clear() { setRows(PooledRows{}); }

void SearchListModel::setRows(const std::vector<SearchRow>& rows)
{
    PooledRows pooled;
    pooled.rows.reserve(rows.size());
    for (const SearchRow& row : rows) {
        pooled.rows.push_back({pooled.add(row.id), pooled.add(row.name), pooled.add(row.prefix),
                               pooled.add(row.suffix)});
    }
    setRows(std::move(pooled));
}

void SearchListModel::setRows(PooledRows rows)
{
    // An empty list replaced by nothing needs no reset, which would make the views lay themselves
    // out again.
    if (rows.rows.empty() && rowCount() == 0) return;
    replace(std::move(rows), {}, false, Order::Other);
}

// The connection is held weakly, so the list does not keep it alive; pageOf() and match() lock it
// for each use. When nothing would change, the caller gets its own empty vector back, with
// whatever room it had reserved.
std::vector<qint64> SearchListModel::setIds(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids,
                                            Order order)
{
    if (ids.empty() && rowCount() == 0) return ids;
    connection_ = connection;
    return replace({}, std::move(ids), true, order);
}

std::vector<qint64> SearchListModel::replace(PooledRows rows, std::vector<qint64> ids, bool holdsIds, Order order)
{
    beginResetModel();
    rows_ = std::move(rows);
    // The swap leaves the former ids in the parameter, to be returned with their buffer instead of
    // freed.
    std::swap(ids_, ids);
    holdsIds_ = holdsIds;
    order_ = order;
    // A page number means a stretch of row positions, so a page of the former ids would show the
    // wrong animals. It must go before endResetModel(), after which views ask for rows again.
    pages_.clear();
    endResetModel();
    return ids;
}

// One query per page, by id: the names in display form and the look.
const SearchListModel::Page& SearchListModel::pageOf(int row) const
{
    const int number = row / pageRows;
    const auto kept = pages_.find(number);
    if (kept != pages_.end()) return kept->second;

    const std::size_t first = std::size_t(number) * pageRows;
    // The last page is mostly shorter: with 300 ids, page 2 begins at 256 and has 44 rows.
    const std::size_t count = std::min<std::size_t>(pageRows, ids_.size() - first);
    const std::shared_ptr<db::Connection> connection = connection_.lock();
    // While a long write holds the file the rows show blank and the page
    // is not kept: it is read when they are shown after the write.
    const auto blank = [this, count]() -> const Page& {
        // One shared page serves all blank answers, so a reference to it holds good until the next
        // blank one is made. The empty spans point at no text.
        waiting_.rows.rows.assign(count, PooledRows::Row{});
        waiting_.looks.assign(count, 0);
        return waiting_;
    };
    if (connection && connection->writerElsewhere()) return blank();
    // Read while painting (no wait there) and met another program's hold:
    // the rows show blank this time and the page is read when next shown.
    const long long refusalsBefore = guiWait::refusals();
    // Compares the count of refusals with the one taken before the read. If it has moved, the page
    // is dropped, so that an unread or half-read one is not kept as final. Any reference to that
    // page is then dead, and callers must return the blank one at once.
    const auto refused = [this, number, refusalsBefore, &blank]() -> const Page* {
        if (guiWait::refusals() == refusalsBefore) return nullptr;
        pages_.erase(number);
        return &blank();
    };
    // References to elements of an unordered_map survive later insertions, so a page handed out
    // stays valid until it is erased or the next fill clears the map.
    Page& page = pages_[number];
    page.rows.rows.resize(count);
    page.looks.assign(count, 0);
    // The empty page stays in the map here, so a closed connection is not tried again for these
    // rows before the next fill.
    if (!connection || !connection->isOpen()) return page;

    QStringList marks(qsizetype(count), QStringLiteral("?"));
    // The look is a sum of flags worked out by the database: a male of the own stock gives 1 + 4 =
    // 5, an animal of neither sex outside it gives 0.
    db::Statement statement = connection->prepare(
        QStringLiteral("SELECT id, name, prefix, suffix, (CASE WHEN sex = 'male' COLLATE NOCASE THEN %1 WHEN sex = "
                       "'female' COLLATE NOCASE THEN %2 ELSE 0 END) + (CASE WHEN %3 THEN %4 ELSE 0 END) FROM tree "
                       "WHERE id IN (%5)")
            .arg(SexMale)
            .arg(SexFemale)
            .arg(QLatin1String(myStockCondition))
            .arg(MyStock)
            .arg(marks.join(QLatin1Char(','))));
    if (!statement.isValid()) {
        if (const Page* none = refused()) return *none;
        return page;
    }
    for (std::size_t i = 0; i < count; ++i) statement.bind(int(i) + 1, ids_[first + i]);
    // An id may stand in the list more than once (an animal with two pictures).
    std::unordered_multimap<qint64, std::size_t> places;
    // IN returns rows in no promised order, so each id is mapped to its places on the page. An id
    // no longer in the table keeps its blank row.
    for (std::size_t i = 0; i < count; ++i) places.emplace(ids_[first + i], i);
    while (statement.step() == db::Statement::Step::Row) {
        const auto [begin, end] = places.equal_range(statement.integer(0));
        if (begin == end) continue;
        PooledRows::Row read;
        read.id = page.rows.add(statement.text(0));
        read.name = addShown(page.rows, statement.text(1));
        read.prefix = addShown(page.rows, statement.text(2));
        read.suffix = addShown(page.rows, statement.text(3));
        // Repeated animals share the same spans, so their texts are stored once in the page's
        // pool.
        for (auto place = begin; place != end; ++place) {
            page.rows.rows[place->second] = read;
            page.looks[place->second] = quint8(statement.integer(4));
        }
    }
    if (const Page* none = refused()) return *none;
    return page;
}

QModelIndexList SearchListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                       Qt::MatchFlags flags) const
{
    const QString typed = value.toString();
    // Only the plain type-ahead request on a fill of ids is taken over: column 0, starts-with, any
    // letter case, at least one letter. Everything else goes to Qt's own walk, which asks row
    // after row.
    const bool typeAhead = holdsIds_ && role == Qt::DisplayRole && start.isValid() && start.column() == 0
                           && (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith
                           && !(flags & (Qt::MatchCaseSensitive | Qt::MatchRecursive)) && !typed.isEmpty();
    if (!typeAhead) return QAbstractTableModel::match(start, role, value, hits, flags);
    // Rows show blank while a long write holds the file, and none once it closed.
    const std::shared_ptr<db::Connection> connection = connection_.lock();
    if (!connection || !connection->isOpen() || connection->writerElsewhere()) return {};
    // Halving needs a list sorted by what it shows: a fill by name is out of order once prefixes
    // are switched on. It finds a single row, so requests for more hits go on to the look-up.
    if (hits == 1 && order_ == (showPrefix_ ? Order::ByTitle : Order::ByName)) {
        // An empty list is an answer here, meaning no row matches; only nullopt, a row that could
        // not be read, falls through to the slower ways.
        if (std::optional<QModelIndexList> found = sortedMatch(*connection, start, typed, flags)) return *found;
    }
    // No index holds the titles: the look-up passes over every animal, so
    // the rows from `start` on are asked first, a few pages of them and
    // more while that stays short.
    if (showPrefix_ && hits == 1) {
        const int count = rowCount();
        QElapsedTimer asking;
        asking.start();
        int walked = 0;
        for (; walked < count; ++walked) {
            const int at = start.row() + walked;
            // Without wrapping the walk ends at the last row. With it, row 990 of 1000 goes on to
            // 999 and then from 0, so each row is asked at most once.
            if (at >= count && !(flags & Qt::MatchWrap)) return {};
            const int row = at % count;
            if (shownName(row).startsWith(typed, Qt::CaseInsensitive)) return {index(row, 0)};
            // The clock is looked at once per 128 rows walked, and not before 8 * 128 = 1024 of
            // them.
            if ((walked + 1) % pageRows == 0 && walked + 1 >= pagesAskedFirst * pageRows
                && asking.elapsed() >= askingOnMs)
                break;
        }
        // The walk covered the whole circle without a match, so the look-up could add nothing.
        if (walked == count) return {};
    }
    const std::optional<std::vector<qint64>> found = animalsShownStartingWith(*connection, typed, showPrefix_);
    // This check also keeps the promise IdSet needs, a set that is not empty.
    if (!found || found->empty()) return {};
    // The rows of those animals from `start` on, in the list's order.
    const IdSet wanted(*found);
    QModelIndexList rows;
    const int count = rowCount();
    const int from = start.row();
    const int end = (flags & Qt::MatchWrap) ? from + count : count;
    // A negative number of hits means all of them. With 5 rows, a start at 3 and wrapping, the
    // rows are tested as 3, 4, 0, 1, 2.
    for (int at = from; at < end && (hits < 0 || rows.size() < hits); ++at) {
        const int row = at % count;
        if (wanted.contains(ids_[std::size_t(row)])) rows << index(row, 0);
    }
    return rows;
}

std::optional<QModelIndexList> SearchListModel::sortedMatch(db::Connection& connection, const QModelIndex& start,
                                                            const QString& typed, Qt::MatchFlags flags) const
{
    SortedRowsOfIds rows(connection, ids_, showPrefix_ ? SortedRowsOfIds::Shown::Titles : SortedRowsOfIds::Shown::Names);
    const SortedRowReader read = [&rows](int row) { return rows(row); };
    const auto first = [&](int from, int end) {
        return showPrefix_ ? firstTitleRow(read, from, end, typed) : firstNameRow(read, from, end, typed);
    };
    // A wrapped circle is not sorted as a whole, but its two stretches are, so each is halved by
    // itself: from the start to the end, then from the top to the start. A negative result means
    // no match in the stretch.
    std::optional<int> found = first(start.row(), rowCount());
    if (found && *found < 0 && (flags & Qt::MatchWrap)) found = first(0, start.row());
    if (!found) return std::nullopt;
    if (*found < 0) return QModelIndexList{};
    return QModelIndexList{index(*found, 0)};
}

// The spans of a row mean something only in the pool they were added to, so both are handed out
// together. The row must be in range, and the texts must be copied before another page is asked
// for, since a blank page is reused.
const PooledRows::Row& SearchListModel::rowAt(int row, const PooledRows** pool) const
{
    if (!holdsIds_) {
        *pool = &rows_;
        return rows_.rows[std::size_t(row)];
    }
    const Page& page = pageOf(row);
    *pool = &page.rows;
    return page.rows.rows[std::size_t(row % pageRows)];
}

SearchRow SearchListModel::row(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    const PooledRows* pool = nullptr;
    const PooledRows::Row& r = rowAt(row, &pool);
    // The id comes from the list itself, not from the page, so it is right even while the names
    // are blank.
    return {idAt(row), pool->view(r.name).toString(), pool->view(r.prefix).toString(),
            pool->view(r.suffix).toString()};
}

QString SearchListModel::idAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    // Needs no page, so collecting the ids of a long list does not touch the database.
    if (holdsIds_) return QString::number(ids_[std::size_t(row)]);
    return rows_.view(rows_.rows[std::size_t(row)].id).toString();
}

QStringList SearchListModel::ids() const
{
    QStringList ids;
    ids.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) ids << idAt(row);
    return ids;
}

QString SearchListModel::shownName(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    const PooledRows* pool = nullptr;
    const PooledRows::Row& r = rowAt(row, &pool);
    if (!showPrefix_) return pool->view(r.name).toString();
    QString shown;
    shown.reserve(r.prefix.size + r.name.size + r.suffix.size + 2);
    shown.append(pool->view(r.prefix)).append(QLatin1Char(' ')).append(pool->view(r.name));
    shown.append(QLatin1Char(' ')).append(pool->view(r.suffix));
    // Trimming removes the joining space of a missing prefix or suffix: "Hill", "Max" and no
    // suffix give "Hill Max".
    return shown.trimmed();
}

QString containsPattern(const QString& storedText)
{
    QString escaped;
    escaped.reserve(storedText.size() + 2);
    escaped += QLatin1Char('%');
    for (const QChar c : storedText) {
        // For example 5%_a becomes %5\%\_a%, where only the outer signs still act as wildcards. An
        // empty text gives %%, which matches any text but NULL.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
        escaped += c;
    }
    escaped += QLatin1Char('%');
    return escaped;
}

// ------------------------------------------------------------- the fillers

namespace {

// The fill made here and now on the herd's connection: the list emptied
// under the fill's heading, the condition kept, the ids read and the result
// line written; a failed read leaves the list empty and says why instead,
// but for one kept out by another program (its wait stopped), which leaves
// the list as it was.
void fillHere(const Herd& herd, SearchListModel& listBox, const FilterFill& fill, const SearchPane& pane)
{
    const std::shared_ptr<db::Connection> connection = herd.sharedConnection();
    std::optional<std::vector<qint64>> ids;
    const bool reads = !fill.readsNothing && connection;
    if (reads) {
        // The cheapest source comes first: ids already in memory, then the herd's own list by
        // name, then the filter's query. Each is tried only when the one before gave nothing. All
        // reading is done before the list is touched, so a read kept out can still leave it alone.
        ids = heldWholeHerd(herd, fill, pane.simpleSearch);
        // By name the herd reads the whole herd itself, in stretches beside
        // its connection, and keeps it.
        if (!ids && fill.wholeHerd == FilterFill::WholeHerd::ByName)
            ids = herd.byName().current(*connection, pane.wholeHerdStretches);
        if (!ids) ids = readFilterIds(*connection, fill);
        if (!ids && connection->isOpen() && db::lockWait::keptOut(connection->lastErrorCode()) && pane.showReadFailed)
            return pane.showReadFailed(connection->lastError());
    }
    listBox.clear();
    if (fill.heading) listBox.setHeading(*fill.heading);
    if (fill.kept && pane.searchSQLWhere) *pane.searchSQLWhere = *fill.kept;
    if (reads) {
        // Moving the vector out leaves the optional itself engaged, so the test of ids below still
        // tells a failed read from one that found no animals.
        listBox.setIds(connection, ids ? std::move(*ids) : std::vector<qint64>(), fill.order);
        // A closed file has nothing to list; an open one that failed says why.
        if (!ids && connection->isOpen() && pane.showReadFailed) return pane.showReadFailed(connection->lastError());
    }
    if (pane.showResultsCount) pane.showResultsCount();
}

} // namespace

void FillCavySearchNames(const Herd& herd, SearchListModel& listBox, const SearchRequest& request,
                         const SearchPane& pane)
{
    fillHere(herd, listBox, planFilterFill(herd, request, pane.showPrefix), pane);
}

void fill12MonthSearchList(const Herd& herd, SearchListModel& listBox, const SearchRequest& request, bool younger,
                           const SearchPane& pane)
{
    fillHere(herd, listBox, planAgeFill(herd, request, younger), pane);
}

// Unlike fillHere(), this changes neither the heading nor the pane's condition. Without a
// connection the list is emptied.
void fillPictureSearchList(const std::shared_ptr<db::Connection>& connection, SearchListModel& listBox,
                           bool myStockOnly, const SearchPane& pane)
{
    const FilterFill fill = planPictureFill(myStockOnly);
    std::optional<std::vector<qint64>> ids;
    if (connection) ids = readFilterIds(*connection, fill);
    listBox.setIds(connection, ids ? std::move(*ids) : std::vector<qint64>(), fill.order);
    if (pane.showResultsCount) pane.showResultsCount();
}

void loadSearchColumns(RecordSet* recordSet, SearchListModel& listBox)
{
    std::vector<SearchRow> rows;
    if (recordSet && recordSet->recordCount() > 0) {
        rows.reserve(static_cast<std::size_t>(recordSet->recordCount()));
        // Reading starts wherever the record set stands and leaves it at its end. The count above
        // only reserves room and may be larger than the rows still to come.
        for (; !recordSet->eof(); recordSet->moveNext()) {
            QString id = dataConnect::GetFieldString(recordSet, QStringLiteral("nameId"), true);
            if (id.isEmpty()) id = dataConnect::GetFieldString(recordSet, QStringLiteral("id"), true);
            rows.push_back({std::move(id), dataConnect::GetFieldString(recordSet, QStringLiteral("name")),
                            dataConnect::GetFieldString(recordSet, QStringLiteral("prefix")),
                            dataConnect::GetFieldString(recordSet, QStringLiteral("suffix"))});
        }
    }
    listBox.setRows(rows);
}

} // namespace lists
