#include "data/search/searchlist.h"

#include "data/lists/choicelists.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/search/searchfields.h"
#include "data/search/simplesearch.h"
#include "data/search/statuschoices.h"
#include "data/search/typeahead.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/db/identifiers.h"
#include "data/db/recordset.h"
#include "data/db/schema.h"
#include "data/db/user.h"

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
        const auto [low, high] = std::minmax_element(ids.begin(), ids.end());
        dense_ = *low >= 0 && *high < denseLimit;
        if (!dense_) {
            sparse_.insert(ids.begin(), ids.end());
            return;
        }
        bits_.assign(std::size_t(*high) + 1, false);
        for (const qint64 id : ids) bits_[std::size_t(id)] = true;
    }
    bool contains(qint64 id) const
    {
        if (!dense_) return sparse_.count(id) > 0;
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
    return static_cast<int>(holdsIds_ ? ids_.size() : rows_.rows.size());
}

int SearchListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant SearchListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? shownName(index.row()) : QString();
    case IdRole:
        return idAt(index.row());
    case LookRole:
        if (!holdsIds_) return {};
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
    if (rows.rows.empty() && rowCount() == 0) return;
    replace(std::move(rows), {}, false);
}

std::vector<qint64> SearchListModel::setIds(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids)
{
    if (ids.empty() && rowCount() == 0) return ids;
    connection_ = connection;
    return replace({}, std::move(ids), true);
}

std::vector<qint64> SearchListModel::replace(PooledRows rows, std::vector<qint64> ids, bool holdsIds)
{
    beginResetModel();
    rows_ = std::move(rows);
    std::swap(ids_, ids);
    holdsIds_ = holdsIds;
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
    const std::size_t count = std::min<std::size_t>(pageRows, ids_.size() - first);
    const std::shared_ptr<db::Connection> connection = connection_.lock();
    // While a long write holds the file the rows show blank and the page
    // is not kept: it is read when they are shown after the write.
    if (connection && connection->writerElsewhere()) {
        waiting_.rows.rows.assign(count, PooledRows::Row{});
        waiting_.looks.assign(count, 0);
        return waiting_;
    }
    Page& page = pages_[number];
    page.rows.rows.resize(count);
    page.looks.assign(count, 0);
    if (!connection || !connection->isOpen()) return page;

    QStringList marks(qsizetype(count), QStringLiteral("?"));
    db::Statement statement = connection->prepare(
        QStringLiteral("SELECT id, name, prefix, suffix, (CASE WHEN sex = 'male' COLLATE NOCASE THEN %1 WHEN sex = "
                       "'female' COLLATE NOCASE THEN %2 ELSE 0 END) + (CASE WHEN %3 THEN %4 ELSE 0 END) FROM tree "
                       "WHERE id IN (%5)")
            .arg(SexMale)
            .arg(SexFemale)
            .arg(QLatin1String(myStockCondition))
            .arg(MyStock)
            .arg(marks.join(QLatin1Char(','))));
    if (!statement.isValid()) return page;
    for (std::size_t i = 0; i < count; ++i) statement.bind(int(i) + 1, ids_[first + i]);
    // An id may stand in the list more than once (an animal with two pictures).
    std::unordered_multimap<qint64, std::size_t> places;
    for (std::size_t i = 0; i < count; ++i) places.emplace(ids_[first + i], i);
    while (statement.step() == db::Statement::Step::Row) {
        const auto [begin, end] = places.equal_range(statement.integer(0));
        if (begin == end) continue;
        PooledRows::Row read;
        read.id = page.rows.add(statement.text(0));
        read.name = addShown(page.rows, statement.text(1));
        read.prefix = addShown(page.rows, statement.text(2));
        read.suffix = addShown(page.rows, statement.text(3));
        for (auto place = begin; place != end; ++place) {
            page.rows.rows[place->second] = read;
            page.looks[place->second] = quint8(statement.integer(4));
        }
    }
    return page;
}

QModelIndexList SearchListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                       Qt::MatchFlags flags) const
{
    const QString typed = value.toString();
    const bool typeAhead = holdsIds_ && role == Qt::DisplayRole && start.isValid() && start.column() == 0
                           && (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith
                           && !(flags & (Qt::MatchCaseSensitive | Qt::MatchRecursive)) && !typed.isEmpty();
    if (!typeAhead) return QAbstractTableModel::match(start, role, value, hits, flags);
    // Rows show blank while a long write holds the file, and none once it closed.
    const std::shared_ptr<db::Connection> connection = connection_.lock();
    if (!connection || !connection->isOpen() || connection->writerElsewhere()) return {};
    // No index holds the titles: the look-up passes over every animal, so
    // the rows from `start` on are asked first, a few pages of them.
    if (showPrefix_ && hits == 1) {
        const int count = rowCount();
        const int walked = std::min(count, pagesAskedFirst * pageRows);
        for (int at = start.row(); at < start.row() + walked; ++at) {
            if (at >= count && !(flags & Qt::MatchWrap)) break;
            const int row = at % count;
            if (shownName(row).startsWith(typed, Qt::CaseInsensitive)) return {index(row, 0)};
        }
        if (walked == count) return {};
    }
    const std::optional<std::vector<qint64>> found = animalsShownStartingWith(*connection, typed, showPrefix_);
    if (!found || found->empty()) return {};
    // The rows of those animals from `start` on, in the list's order.
    const IdSet wanted(*found);
    QModelIndexList rows;
    const int count = rowCount();
    const int from = start.row();
    const int end = (flags & Qt::MatchWrap) ? from + count : count;
    for (int at = from; at < end && (hits < 0 || rows.size() < hits); ++at) {
        const int row = at % count;
        if (wanted.contains(ids_[std::size_t(row)])) rows << index(row, 0);
    }
    return rows;
}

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
    return {idAt(row), pool->view(r.name).toString(), pool->view(r.prefix).toString(),
            pool->view(r.suffix).toString()};
}

QString SearchListModel::idAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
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
    return shown.trimmed();
}

// ------------------------------------------------------------ the statements

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Conditions joined with AND, each with its bound values in order.
class Conditions {
public:
    void add(const QString& text, const QVariantList& values = {})
    {
        texts_ << text;
        values_ << values;
    }
    void add(const Conditions& other)
    {
        texts_ << other.texts_;
        values_ << other.values_;
    }
    QString where() const
    {
        return texts_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + texts_.join(QStringLiteral(" AND "));
    }
    const QVariantList& values() const { return values_; }
    dataConnect::Condition condition() const { return {where().trimmed(), values_}; }

private:
    QStringList texts_;
    QVariantList values_;
};

// The quoted column of `tree` behind a field name; nothing when it names none.
std::optional<QString> treeColumn(db::Connection& connection, const User& user, const QString& field)
{
    if (!connection.isOpen()) return std::nullopt;
    return identifiers::quotedColumn(connection, QStringLiteral("tree"), GetSearchName(user, field));
}

QString sqlDate(const mysystem::Date& date) { return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// Today less a number of years, as an SQL date.
QString yearsAgo(qint64 years)
{
    QDateTime today = QDateTime::currentDateTime();
    return sqlDate(mysystem::DateAdd(QStringLiteral("yyyy"), -years, today));
}

// How "is not" treats a row whose column is NULL.
enum class NullRows { Pass, Fail };

// The second condition. Nothing when there is none; `valid` false when its
// field names no column, so that nothing is selected.
struct SecondCondition {
    bool valid = true;
    std::optional<Conditions> condition;
};

SecondCondition secondCondition(const Herd& herd, const QString& field, const QString& value, int matchMode,
                                NullRows nullRows, const QString& qualifier = QString())
{
    if (value.isEmpty() || matchMode < 0 || matchMode > 2) return {};
    const std::optional<QString> column = treeColumn(herd.connection(), herd.user(), field);
    if (!column) return {false, std::nullopt};
    const QString target = qualifier + *column;
    const QString stored = validate::rma(value);
    Conditions condition;
    switch (matchMode) {
    case 0:
        condition.add(target + QStringLiteral(" = ?"), {stored});
        break;
    case 1:
        // Case-blind in every alphabet, and "_" or "%" in the value match only
        // themselves.
        condition.add(QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(target), {containsPattern(stored)});
        break;
    default:
        condition.add(target + (nullRows == NullRows::Pass ? QStringLiteral(" IS NOT ?") : QStringLiteral(" <> ?")),
                      {stored});
        break;
    }
    return {true, condition};
}

// The condition stored for the web site builder when the fill selects nothing.
const dataConnect::Condition selectsNothing{QStringLiteral("WHERE 0 = 1"), {}};

void storeCondition(const SearchPane& pane, const dataConnect::Condition& condition)
{
    if (pane.searchSQLWhere) *pane.searchSQLWhere = condition;
}

void showResults(const SearchPane& pane)
{
    if (pane.showResultsCount) pane.showResultsCount();
}

// How the rows reach the list: in the order of the selection, by name, or
// by prefix and then name. A tie keeps the order of the ids, as a list sorted
// by the database always lists its rows.
enum class Order { AsSelected, ByName, ByPrefixThenName };

QString orderClause(Order order, bool fromIndex)
{
    switch (order) {
    case Order::ByName:
        return QStringLiteral(" ORDER BY %1, id").arg(fromIndex ? QStringLiteral("name") : QLatin1String(schema::nameFromTable));
    case Order::ByPrefixThenName:
        return QStringLiteral(" ORDER BY prefix, name, id");
    case Order::AsSelected:
        break;
    }
    return {};
}

// Runs the statement, whose first column is the animal's `tree` id, and puts
// the ids into the list in one reset; the names are read as rows are shown.
// A failing statement leaves the list empty.
void fillFromStatement(const std::shared_ptr<db::Connection>& connection, SearchListModel& listBox, const QString& sql,
                       const QVariantList& values)
{
    std::vector<qint64> ids;
    if (connection && connection->isOpen()) {
        db::Statement statement = connection->prepare(sql);
        if (statement.isValid() && statement.bindAll(values)) {
            db::Statement::Step step;
            while ((step = statement.step()) == db::Statement::Step::Row) ids.push_back(statement.integer(0));
            if (step == db::Statement::Step::Error) ids.clear();
        }
    }
    listBox.setIds(connection, std::move(ids));
}

// The animals of `tree` that the condition selects, in the order asked for.
// With no condition the whole herd comes from the index by name, which the
// whole-herd condition (always true) lets the database use; any other condition reads
// the table, in one pass whatever the order.
QString treeIdsSql(const QString& where, Order order)
{
    const bool wholeHerdByName = where.isEmpty() && order == Order::ByName;
    return QStringLiteral("SELECT id FROM tree") + (wholeHerdByName ? QStringLiteral(" WHERE ") + QLatin1String(schema::wholeHerd) : where)
           + orderClause(order, wholeHerdByName);
}

// The three filters that select the animals of the sale and purchase tables.
// They select from `tree` through the animals' ids, so that the second
// condition applies to the animal and the kept condition is one on `tree`.
struct TableFilter {
    const char* table;
    const char* condition;  // on the table's own columns; empty for none
};

std::optional<TableFilter> tableFilterOf(std::optional<StatusFilter> filter)
{
    if (!filter) return std::nullopt;
    switch (*filter) {
    case StatusFilter::ForSale:
        return TableFilter{"soldStock", "SoldTo = ''"};
    case StatusFilter::SoldStock:
        return TableFilter{"soldStock", ""};
    case StatusFilter::PurchasedStock:
        return TableFilter{"purchases", ""};
    default:
        return std::nullopt;
    }
}

// The my-stock restriction never applies to these filters, so the list and
// the kept condition select the same animals.
void fillTableFilter(const Herd& herd, SearchListModel& listBox, const TableFilter& filter,
                     const SearchRequest& request, const SearchPane& pane)
{
    const SecondCondition second =
        secondCondition(herd, request.searchField2, request.searchValue2, request.matchMode, NullRows::Pass);
    if (!second.valid) {
        storeCondition(pane, selectsNothing);
        listBox.clear();
        showResults(pane);
        return;
    }
    const QString ownCondition = QLatin1String(filter.condition);
    Conditions where;
    where.add(QStringLiteral("id IN (SELECT nameId FROM %1%2)")
                  .arg(QLatin1String(filter.table),
                       ownCondition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ownCondition));
    if (second.condition) where.add(*second.condition);
    storeCondition(pane, where.condition());
    fillFromStatement(herd.sharedConnection(), listBox, treeIdsSql(where.where(), Order::AsSelected), where.values());
    showResults(pane);
}

// The selection of a status filter or first-field value on `tree`, and
// whether the my-stock restriction may follow it. `valid` false when the
// first field names no column.
struct Selection {
    bool valid = true;
    Conditions condition;
    bool restrictionMayFollow = true;
};

Selection treeSelection(const Herd& herd, std::optional<StatusFilter> filter, const SearchRequest& request)
{
    Selection selection;
    if (!filter) {
        if (request.searchValue.isEmpty()) return selection;
        const std::optional<QString> column = treeColumn(herd.connection(), herd.user(), request.searchField);
        if (!column) return {false, {}, false};
        selection.condition.add(*column + QStringLiteral(" = ?"), {validate::rma(request.searchValue)});
        return selection;
    }
    switch (*filter) {
    case StatusFilter::AllRecords:
        selection.restrictionMayFollow = false;
        break;
    case StatusFilter::MyStock:
        selection.condition.add(QLatin1String(myStockCondition));
        selection.restrictionMayFollow = false;
        break;
    case StatusFilter::NotMyStock:
        selection.condition.add(QStringLiteral("owner IS NOT 'True'"));
        break;
    case StatusFilter::Leased:
        selection.condition.add(QStringLiteral("leased = 'True'"));
        break;
    case StatusFilter::Retired:
        selection.condition.add(QStringLiteral("retired = 'True'"));
        break;
    case StatusFilter::DeceasedStock:
        // Marked deceased, or born longer ago than the animals live.
        selection.condition.add(QStringLiteral("(deceased = 'True' OR (dob <> '' AND dob < ?))"),
                                {yearsAgo(herd.user().lifeYears)});
        break;
    case StatusFilter::OrphanRecord:
        selection.condition.add(QStringLiteral("fatherId = '' AND motherId = ''"));
        break;
    default:  // the age, photo and table filters have their own fillers
        break;
    }
    return selection;
}

// The statement of a fill on `tree`: by date added, else by prefix and name
// or by name.
QString fillSql(const QString& where, const SearchRequest& request, const SearchPane& pane)
{
    if (request.byDateAdded) return QStringLiteral("SELECT id FROM tree") + where + QStringLiteral(" ORDER BY dateAdded");
    return treeIdsSql(where, pane.showPrefix ? Order::ByPrefixThenName : Order::ByName);
}

// A fill with no condition lists the whole herd, which by name (or prefix
// and name) the simple search usually holds already. On a large file that
// spares a pass over the index by name: by then the Filters page's first
// fill, a pass over the index of the stock, has pushed part of it out of the
// page cache, and a pass in order then reads and decrypts every page again.
// False when the simple search holds no such list; the list is untouched.
// By name the herd keeps that list too, and brings it up to date after its
// own writes (a save, an import) and with "my stock" or a group ticked in
// the simple search.
bool fillWholeHerd(const Herd& herd, SearchListModel& listBox, const Conditions& where, const SearchRequest& request,
                   const SearchPane& pane)
{
    if (!where.where().isEmpty() || request.byDateAdded) return false;
    const std::shared_ptr<db::Connection> connection = herd.sharedConnection();
    if (!connection) return false;
    std::optional<std::vector<qint64>> ids;
    if (pane.simpleSearch) ids = pane.simpleSearch->wholeHerd(*connection, pane.showPrefix);
    if (!ids && !pane.showPrefix) ids = herd.byName().current(*connection, herd.sideReaders(), pane.wholeHerdStretches);
    if (!ids) return false;
    listBox.setIds(connection, std::move(*ids));
    return true;
}

// A settings sex word as the stored sex; other texts unchanged.
QString storedSexOf(const QString& value, const User& user)
{
    if (same(value, user.male)) return QStringLiteral("male");
    if (same(value, user.female)) return QStringLiteral("female");
    return value;
}

} // namespace

QString containsPattern(const QString& storedText)
{
    QString escaped;
    escaped.reserve(storedText.size() + 2);
    escaped += QLatin1Char('%');
    for (const QChar c : storedText) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
        escaped += c;
    }
    escaped += QLatin1Char('%');
    return escaped;
}

// ------------------------------------------------------------- the fillers

void FillCavySearchNames(const Herd& herd, SearchListModel& listBox, const SearchRequest& request,
                         const SearchPane& pane)
{
    SearchRequest r = request;
    r.searchField = language::ge(request.searchField);
    r.searchValue = language::ge(request.searchValue);
    r.searchField2 = language::ge(request.searchField2);
    r.searchValue2 = language::ge(request.searchValue2);

    listBox.clear();
    listBox.setHeading(language::gl(r.byDateAdded ? QStringLiteral("Sort by date added")
                                                   : QStringLiteral("Right-click for options")));

    const User& user = herd.user();
    std::optional<StatusFilter> filter = statusFilterOf(user, r.searchValue, request.searchValue);
    if (filter == StatusFilter::AgeUnder12Months || filter == StatusFilter::AgeOver12Months) {
        fill12MonthSearchList(herd, listBox, r, filter == StatusFilter::AgeUnder12Months, pane);
        return;
    }
    if (filter == StatusFilter::HasPhoto) {
        fillPictureSearchList(herd.sharedConnection(), listBox, r.myStockOnly, pane);
        return;
    }

    const QString value = storedSexOf(r.searchValue, user);
    if (value != r.searchValue) {
        r.searchValue = value;
        filter = statusFilterOf(user, value);
    }
    r.searchValue2 = storedSexOf(r.searchValue2, user);

    if (const std::optional<TableFilter> table = tableFilterOf(filter)) {
        fillTableFilter(herd, listBox, *table, r, pane);
        return;
    }

    const Selection selection = treeSelection(herd, filter, r);
    const SecondCondition second = secondCondition(herd, r.searchField2, r.searchValue2, r.matchMode, NullRows::Pass);
    if (!selection.valid || !second.valid) {
        storeCondition(pane, selectsNothing);
        showResults(pane);
        return;
    }
    Conditions where = selection.condition;
    if (second.condition) where.add(*second.condition);
    if (r.myStockOnly && selection.restrictionMayFollow) where.add(QLatin1String(myStockCondition));

    storeCondition(pane, where.condition());
    if (!fillWholeHerd(herd, listBox, where, r, pane))
        fillFromStatement(herd.sharedConnection(), listBox, fillSql(where.where(), r, pane), where.values());
    showResults(pane);
}

void fill12MonthSearchList(const Herd& herd, SearchListModel& listBox, const SearchRequest& request, bool younger,
                           const SearchPane& pane)
{
    const SecondCondition second =
        secondCondition(herd, request.searchField2, request.searchValue2, request.matchMode, NullRows::Fail);
    if (!second.valid) {
        storeCondition(pane, selectsNothing);
        listBox.clear();
        showResults(pane);
        return;
    }
    Conditions where;
    if (second.condition) where.add(*second.condition);
    if (request.myStockOnly) where.add(QLatin1String(myStockCondition));
    // An empty date sorts before every date, but is no age.
    where.add(younger ? QStringLiteral("DOB > ?") : QStringLiteral("DOB <> '' AND DOB < ?"), {yearsAgo(1)});

    storeCondition(pane, where.condition());
    fillFromStatement(herd.sharedConnection(), listBox, treeIdsSql(where.where(), Order::ByName), where.values());
    showResults(pane);
}

void fillPictureSearchList(const std::shared_ptr<db::Connection>& connection, SearchListModel& listBox,
                           bool myStockOnly, const SearchPane& pane)
{
    // An animal with several stored first pictures is listed once for each.
    QString sql = QStringLiteral(
        "SELECT tree.id FROM tree, pictures WHERE pictures.nameId = tree.id AND pictures.pic0 NOTNULL");
    if (myStockOnly) sql += QStringLiteral(" AND ") + QLatin1String(myStockCondition);
    fillFromStatement(connection, listBox, sql + QStringLiteral(" ORDER BY tree.name, tree.id, pictures.id"), {});
    showResults(pane);
}

void loadSearchColumns(RecordSet* recordSet, SearchListModel& listBox)
{
    std::vector<SearchRow> rows;
    if (recordSet && recordSet->recordCount() > 0) {
        rows.reserve(static_cast<std::size_t>(recordSet->recordCount()));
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
