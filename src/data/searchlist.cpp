#include "data/searchlist.h"

#include "data/publicvar.h"
#include "data/choicelists.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/searchfields.h"
#include "data/statuschoices.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/identifiers.h"
#include "data/recordset.h"
#include "data/user.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace lists {

// ---------------------------------------------------------------- the model

SearchListModel::SearchListModel(QObject* parent) : QAbstractTableModel(parent) {}

int SearchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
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
    if (rows.rows.empty() && rows_.rows.empty()) return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

SearchRow SearchListModel::row(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    const PooledRows::Row& r = rows_.rows[std::size_t(row)];
    return {rows_.view(r.id).toString(), rows_.view(r.name).toString(), rows_.view(r.prefix).toString(),
            rows_.view(r.suffix).toString()};
}

QString SearchListModel::idAt(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    return rows_.view(rows_.rows[std::size_t(row)].id).toString();
}

QStringList SearchListModel::ids() const
{
    QStringList ids;
    ids.reserve(rowCount());
    for (const PooledRows::Row& row : rows_.rows) ids << rows_.view(row.id).toString();
    return ids;
}

QString SearchListModel::shownName(int row) const
{
    if (row < 0 || row >= rowCount()) return {};
    const PooledRows::Row& r = rows_.rows[std::size_t(row)];
    if (!showPrefix_) return rows_.view(r.name).toString();
    QString shown;
    shown.reserve(r.prefix.size + r.name.size + r.suffix.size + 2);
    shown.append(rows_.view(r.prefix)).append(QLatin1Char(' ')).append(rows_.view(r.name));
    shown.append(QLatin1Char(' ')).append(rows_.view(r.suffix));
    return shown.trimmed();
}

// ------------------------------------------------------------ the statements

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

db::Connection* openDatabase() { return publicVar.db && publicVar.db->isOpen() ? publicVar.db.get() : nullptr; }

// Whether stored text holds an escape (a backtick or a "-chr" token); most
// names hold none, and the list may hold tens of thousands of them.
bool holdsEscape(const QString& stored)
{
    const QChar* c = stored.constData();
    const QChar* end = c + stored.size();
    for (; c != end; ++c) {
        if (*c == QLatin1Char('`')) return true;
        if (*c == QLatin1Char('-') && end - c > 3 && c[1] == QLatin1Char('c') && c[2] == QLatin1Char('h')
            && c[3] == QLatin1Char('r'))
            return true;
    }
    return false;
}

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
std::optional<QString> treeColumn(const QString& field)
{
    db::Connection* database = openDatabase();
    if (!database) return std::nullopt;
    return identifiers::quotedColumn(*database, QStringLiteral("tree"), GetSearchName(field));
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

SecondCondition secondCondition(const QString& field, const QString& value, int matchMode, NullRows nullRows,
                                const QString& qualifier = QString())
{
    if (value.isEmpty() || matchMode < 0 || matchMode > 2) return {};
    const std::optional<QString> column = treeColumn(field);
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

// How the rows reach the list. Names are sorted here rather than by the
// database: on a large herd its sorter costs more than the scan itself. The
// order is the database's own for text: code point order (that of UTF-8
// bytes), NULL first.
enum class Order { AsSelected, ByName, ByPrefixThenName };

// A UTF-16 unit moved so that units compare in code point order: a
// surrogate (part of a character from U+10000 up) above U+E000 to U+FFFF.
inline quint32 codePointRank(char16_t unit)
{
    if (unit >= 0xE000) return unit - 0x800u;
    if (unit >= 0xD800) return unit + 0x2000u;
    return unit;
}

int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i]) return codePointRank(a[i].unicode()) < codePointRank(b[i].unicode()) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Rows read for the list, their texts pooled: what the list shows (display
// form), and for the sort columns the stored form the database orders by.
struct FetchedRows {
    struct Sort {
        TextSpan name;
        TextSpan prefix;
        bool nameNull = false;
        bool prefixNull = false;
    };
    PooledRows shown;
    std::vector<Sort> sort;

    // Adds stored text in display form; the span of the stored form goes to
    // `stored`, which is the same span unless the text held an escape.
    TextSpan addShown(const QString& text, TextSpan* stored = nullptr)
    {
        const TextSpan span = shown.add(text);
        if (stored) *stored = span;
        if (!holdsEscape(text)) return span;
        return shown.add(validate::rpa(text, false));
    }
};

// A sort column's place in the order, held beside the other rows' so that
// most comparisons never reach the text: NULL first, then the first 24
// UTF-16 units by code point (a missing unit counts as 0), then, where those
// are equal, the length or the whole text.
struct ColumnKey {
    static constexpr qsizetype headUnits = 24;
    std::array<quint64, headUnits / 4> head{};
    QStringView text;
    bool isNull = true;

    ColumnKey() = default;
    ColumnKey(QStringView value, bool null) : text(value), isNull(null)
    {
        const qsizetype count = std::min(text.size(), headUnits);
        for (qsizetype i = 0; i < count; ++i) {
            head[std::size_t(i / 4)] |= quint64(codePointRank(text[i].unicode())) << (48 - 16 * (i % 4));
        }
    }

    friend int compare(const ColumnKey& a, const ColumnKey& b)
    {
        if (a.isNull || b.isNull) return int(b.isNull) - int(a.isNull);
        if (a.head != b.head) return a.head < b.head ? -1 : 1;
        // Equal heads that hold both texts whole: the shorter comes first.
        if (a.text.size() <= headUnits && b.text.size() <= headUnits)
            return a.text.size() < b.text.size() ? -1 : (a.text.size() > b.text.size() ? 1 : 0);
        return compareCodePoints(a.text, b.text);
    }
};

// Puts the rows in the list's order; ties keep the order they were read in.
// Only the small row records move: the texts stay where they are.
void sortRows(FetchedRows& fetched, Order order)
{
    if (order == Order::AsSelected) return;
    struct Key {
        ColumnKey first;
        ColumnKey second;  // unused (always equal) when sorting by name alone
        quint32 index;
    };
    const bool byPrefix = order == Order::ByPrefixThenName;
    std::vector<Key> keys;
    keys.reserve(fetched.sort.size());
    for (std::size_t i = 0; i < fetched.sort.size(); ++i) {
        const FetchedRows::Sort& s = fetched.sort[i];
        const ColumnKey name(fetched.shown.view(s.name), s.nameNull);
        if (byPrefix) {
            keys.push_back({ColumnKey(fetched.shown.view(s.prefix), s.prefixNull), name, static_cast<quint32>(i)});
        } else {
            keys.push_back({name, ColumnKey(), static_cast<quint32>(i)});
        }
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (const int c = compare(a.first, b.first)) return c < 0;
        if (const int c = compare(a.second, b.second)) return c < 0;
        return a.index < b.index;
    });
    std::vector<PooledRows::Row> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) sorted.push_back(fetched.shown.rows[key.index]);
    fetched.shown.rows = std::move(sorted);
}

// Runs the statement and puts its rows into the list in one reset. The
// statement names its columns nameId (optional), id, name, prefix and suffix.
// A failing statement leaves the list empty.
void fillFromStatement(SearchListModel& listBox, const QString& sql, const QVariantList& values, Order order)
{
    FetchedRows fetched;
    db::Connection* database = openDatabase();
    if (database) {
        db::Statement statement = database->prepare(sql);
        if (statement.isValid() && statement.bindAll(values)) {
            int nameIdColumn = -1, idColumn = -1, nameColumn = -1, prefixColumn = -1, suffixColumn = -1;
            for (int c = 0; c < statement.columnCount(); ++c) {
                const QString name = statement.columnName(c);
                if (same(name, QStringLiteral("nameId"))) nameIdColumn = c;
                else if (same(name, QStringLiteral("id"))) idColumn = c;
                else if (same(name, QStringLiteral("name"))) nameColumn = c;
                else if (same(name, QStringLiteral("prefix"))) prefixColumn = c;
                else if (same(name, QStringLiteral("suffix"))) suffixColumn = c;
            }
            const auto text = [&statement](int column) { return column < 0 ? QString() : statement.text(column); };
            const auto isNull = [&statement](int column) { return column < 0 || statement.isNull(column); };
            db::Statement::Step step;
            while ((step = statement.step()) == db::Statement::Step::Row) {
                QString id = text(nameIdColumn);
                if (id.isEmpty()) id = text(idColumn);
                PooledRows::Row& row = fetched.shown.rows.emplace_back();
                FetchedRows::Sort& sort = fetched.sort.emplace_back();
                row.id = fetched.shown.add(id);
                row.name = fetched.addShown(text(nameColumn), &sort.name);
                row.prefix = fetched.addShown(text(prefixColumn), &sort.prefix);
                row.suffix = fetched.addShown(text(suffixColumn));
                sort.nameNull = isNull(nameColumn);
                sort.prefixNull = isNull(prefixColumn);
            }
            if (step == db::Statement::Step::Error) fetched = {};
        }
    }
    sortRows(fetched, order);
    listBox.setRows(std::move(fetched.shown));
}

// The columns the list needs from `tree`.
const QString treeColumns = QStringLiteral("SELECT id, name, prefix, suffix FROM tree");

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
void fillTableFilter(SearchListModel& listBox, const TableFilter& filter, const SearchRequest& request,
                     const SearchPane& pane)
{
    const SecondCondition second =
        secondCondition(request.searchField2, request.searchValue2, request.matchMode, NullRows::Pass);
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
    fillFromStatement(listBox, treeColumns + where.where(), where.values(), Order::AsSelected);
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

Selection treeSelection(std::optional<StatusFilter> filter, const SearchRequest& request, const User& user)
{
    Selection selection;
    if (!filter) {
        if (request.searchValue.isEmpty()) return selection;
        const std::optional<QString> column = treeColumn(request.searchField);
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
        selection.condition.add(QStringLiteral("owner <> 'True'"));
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
                                {yearsAgo(user.lifeYears)});
        break;
    case StatusFilter::OrphanRecord:
        selection.condition.add(QStringLiteral("fatherId = '' AND motherId = ''"));
        break;
    default:  // the age, photo and table filters have their own fillers
        break;
    }
    return selection;
}

// The order of the list: by date added (which the database sorts), else by
// prefix and name or by name.
std::pair<QString, Order> orderOf(const SearchRequest& request, const SearchPane& pane)
{
    if (request.byDateAdded) return {QStringLiteral(" ORDER BY dateAdded"), Order::AsSelected};
    return {QString(), pane.showPrefix ? Order::ByPrefixThenName : Order::ByName};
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

void FillCavySearchNames(SearchListModel& listBox, const SearchRequest& request, const SearchPane& pane)
{
    SearchRequest r = request;
    r.searchField = language::ge(request.searchField);
    r.searchValue = language::ge(request.searchValue);
    r.searchField2 = language::ge(request.searchField2);
    r.searchValue2 = language::ge(request.searchValue2);

    listBox.clear();
    listBox.setHeading(language::gl(r.byDateAdded ? QStringLiteral("Sort by date added")
                                                   : QStringLiteral("Right-click for options")));

    std::optional<StatusFilter> filter = statusFilterOf(r.searchValue, request.searchValue);
    if (filter == StatusFilter::AgeUnder12Months || filter == StatusFilter::AgeOver12Months) {
        fill12MonthSearchList(listBox, r, filter == StatusFilter::AgeUnder12Months, pane);
        return;
    }
    if (filter == StatusFilter::HasPhoto) {
        fillPictureSearchList(listBox, r.myStockOnly, pane);
        return;
    }

    const auto user = publicVar.U;
    if (!user) return;  // nothing to search by without the settings
    const QString value = storedSexOf(r.searchValue, *user);
    if (value != r.searchValue) {
        r.searchValue = value;
        filter = statusFilterOf(value);
    }
    r.searchValue2 = storedSexOf(r.searchValue2, *user);

    if (const std::optional<TableFilter> table = tableFilterOf(filter)) {
        fillTableFilter(listBox, *table, r, pane);
        return;
    }

    const Selection selection = treeSelection(filter, r, *user);
    const SecondCondition second = secondCondition(r.searchField2, r.searchValue2, r.matchMode, NullRows::Pass);
    if (!selection.valid || !second.valid) {
        storeCondition(pane, selectsNothing);
        showResults(pane);
        return;
    }
    Conditions where = selection.condition;
    if (second.condition) where.add(*second.condition);
    if (r.myStockOnly && selection.restrictionMayFollow) where.add(QLatin1String(myStockCondition));

    storeCondition(pane, where.condition());
    const auto [orderBy, order] = orderOf(r, pane);
    fillFromStatement(listBox, treeColumns + where.where() + orderBy, where.values(), order);
    showResults(pane);
}

void fill12MonthSearchList(SearchListModel& listBox, const SearchRequest& request, bool younger,
                           const SearchPane& pane)
{
    const SecondCondition second =
        secondCondition(request.searchField2, request.searchValue2, request.matchMode, NullRows::Fail);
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
    fillFromStatement(listBox, treeColumns + where.where(), where.values(), Order::ByName);
    showResults(pane);
}

void fillPictureSearchList(SearchListModel& listBox, bool myStockOnly, const SearchPane& pane)
{
    QString sql = QStringLiteral(
        "SELECT pictures.nameId AS nameId, tree.id AS id, tree.name AS name, tree.prefix AS prefix, "
        "tree.suffix AS suffix FROM tree, pictures WHERE pictures.nameId = tree.id AND pictures.pic0 NOTNULL");
    if (myStockOnly) sql += QStringLiteral(" AND ") + QLatin1String(myStockCondition);
    fillFromStatement(listBox, sql, {}, Order::ByName);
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
