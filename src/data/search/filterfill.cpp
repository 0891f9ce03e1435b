// The filter fills of the search list: their plans and their reads.
#include "data/search/filterfill.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/identifiers.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/lists/choicelists.h"
#include "data/search/searchfields.h"
#include "data/search/searchlist.h"
#include "data/search/simplesearch.h"
#include "data/search/statuschoices.h"

#include <algorithm>
#include <span>
#include <utility>

namespace lists {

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

// The column of `tree` behind a field name, as the file spells it; nothing
// when it names none.
std::optional<QString> realTreeColumn(db::Connection& connection, const User& user, const QString& field)
{
    if (!connection.isOpen()) return std::nullopt;
    return identifiers::realColumn(connection, QStringLiteral("tree"), GetSearchName(user, field));
}

// The same quoted.
std::optional<QString> treeColumn(db::Connection& connection, const User& user, const QString& field)
{
    const std::optional<QString> column = realTreeColumn(connection, user, field);
    return column ? std::optional(identifiers::quote(*column)) : std::nullopt;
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

// How a fill by name reads its rows: from the table in one pass, sorted
// after; or in the order of an index that holds every column its condition
// reads (the status filters' index, or that of the one breed or colour
// chosen), so that nothing is sorted and the table is read only where an
// index lists the rows without their other columns.
enum class Reads { Table, IndexInOrder };

// The animals of `tree` that the condition selects, in the order asked for.
// With no condition the whole herd comes from the index by name, which the
// whole-herd condition (always true) lets the database use; any other condition reads
// the table, in one pass whatever the order, unless an index serves it in order.
QString treeIdsSql(const QString& where, Order order, Reads reads = Reads::Table)
{
    const bool wholeHerdByName = where.isEmpty() && order == Order::ByName;
    return QStringLiteral("SELECT id FROM tree") + (wholeHerdByName ? QStringLiteral(" WHERE ") + QLatin1String(schema::wholeHerd) : where)
           + orderClause(order, wholeHerdByName || (order == Order::ByName && reads == Reads::IndexInOrder));
}

// Whether an index lists the animals of each value of `column` by name
// (the value, then the name; the id follows in every entry).
bool indexListsByNameWithin(const QString& column)
{
    const std::span<const schema::Index> indexes = schema::indexes();
    return std::any_of(indexes.begin(), indexes.end(), [&column](const schema::Index& index) {
        return qstrcmp(index.table, "tree") == 0 && !index.condition && index.columns.size() >= 2
               && column.compare(QLatin1String(index.columns[0]), Qt::CaseInsensitive) == 0
               && qstrcmp(index.columns[1], "name") == 0;
    });
}

// A fill that selects nothing: a field that names no column.
FilterFill readingNothing()
{
    FilterFill fill;
    fill.kept = selectsNothing;
    fill.readsNothing = true;
    return fill;
}

// A fill of the ids `where` selects on `tree`, read by `sql`.
FilterFill treeFill(const Conditions& where, QString sql, QStringList tables = {QStringLiteral("tree")})
{
    FilterFill fill;
    fill.kept = where.condition();
    fill.sql = std::move(sql);
    fill.values = where.values();
    fill.tables = std::move(tables);
    return fill;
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
FilterFill planTableFill(const Herd& herd, const TableFilter& filter, const SearchRequest& request)
{
    const SecondCondition second =
        secondCondition(herd, request.searchField2, request.searchValue2, request.matchMode, NullRows::Pass);
    if (!second.valid) return readingNothing();
    const QString ownCondition = QLatin1String(filter.condition);
    Conditions where;
    where.add(QStringLiteral("id IN (SELECT nameId FROM %1%2)")
                  .arg(QLatin1String(filter.table),
                       ownCondition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ownCondition));
    if (second.condition) where.add(*second.condition);
    // Each animal of the table's rows is sought by id, in id order. Alone,
    // that is one seek in the index of every id; a second condition reads
    // the animal's row in any case.
    const QString from = second.condition
                             ? QStringLiteral("tree")
                             : QStringLiteral("tree INDEXED BY ") + QLatin1String(schema::treeByIdIndex);
    return treeFill(where, QStringLiteral("SELECT id FROM ") + from + where.where(),
                    {QStringLiteral("tree"), QLatin1String(filter.table)});
}

// The selection of a status filter or first-field value on `tree`, and
// whether the my-stock restriction may follow it. `valid` false when the
// first field names no column.
struct Selection {
    bool valid = true;
    Conditions condition;
    bool restrictionMayFollow = true;
    // An index lists what it selects by name, with the my-stock
    // restriction's columns too.
    Reads reads = Reads::Table;
};

Selection treeSelection(const Herd& herd, std::optional<StatusFilter> filter, const SearchRequest& request)
{
    Selection selection;
    if (!filter) {
        if (request.searchValue.isEmpty()) return selection;
        const std::optional<QString> column = realTreeColumn(herd.connection(), herd.user(), request.searchField);
        if (!column) return {false, {}, false};
        selection.condition.add(identifiers::quote(*column) + QStringLiteral(" = ?"),
                                {validate::rma(request.searchValue)});
        if (indexListsByNameWithin(*column)) selection.reads = Reads::IndexInOrder;
        return selection;
    }
    // Each status below reads only columns of the status filters' index.
    selection.reads = Reads::IndexInOrder;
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
        // A NULL parent id is no parent, as an empty one is; found through
        // the parents' indexes, then sorted.
        selection.condition.add(
            QStringLiteral("(fatherId = '' OR fatherId IS NULL) AND (motherId = '' OR motherId IS NULL)"));
        selection.reads = Reads::Table;
        break;
    default:  // the age, photo and table filters have their own plans
        selection.reads = Reads::Table;
        break;
    }
    return selection;
}

// The statement of a fill on `tree`: by date added, else by prefix and name
// or by name.
QString fillSql(const QString& where, const SearchRequest& request, bool byTitle, Reads reads)
{
    if (request.byDateAdded) return QStringLiteral("SELECT id FROM tree") + where + QStringLiteral(" ORDER BY dateAdded");
    return treeIdsSql(where, byTitle ? Order::ByPrefixThenName : Order::ByName, reads);
}

// A settings sex word as the stored sex; other texts unchanged.
QString storedSexOf(const QString& value, const User& user)
{
    if (same(value, user.male)) return QStringLiteral("male");
    if (same(value, user.female)) return QStringLiteral("female");
    return value;
}

} // namespace

// ------------------------------------------------------------- the plans

FilterFill planFilterFill(const Herd& herd, const SearchRequest& request, bool byTitle)
{
    SearchRequest r = request;
    r.searchField = language::ge(request.searchField);
    r.searchValue = language::ge(request.searchValue);
    r.searchField2 = language::ge(request.searchField2);
    r.searchValue2 = language::ge(request.searchValue2);
    const QString heading = language::gl(r.byDateAdded ? QStringLiteral("Sort by date added")
                                                       : QStringLiteral("Right-click for options"));
    const auto headed = [&heading](FilterFill fill) {
        fill.heading = heading;
        return fill;
    };

    const User& user = herd.user();
    std::optional<StatusFilter> filter = statusFilterOf(user, r.searchValue, request.searchValue);
    if (filter == StatusFilter::AgeUnder12Months || filter == StatusFilter::AgeOver12Months)
        return headed(planAgeFill(herd, r, filter == StatusFilter::AgeUnder12Months));
    if (filter == StatusFilter::HasPhoto) return headed(planPictureFill(r.myStockOnly));

    const QString value = storedSexOf(r.searchValue, user);
    if (value != r.searchValue) {
        r.searchValue = value;
        filter = statusFilterOf(user, value);
    }
    r.searchValue2 = storedSexOf(r.searchValue2, user);

    if (const std::optional<TableFilter> table = tableFilterOf(filter)) return headed(planTableFill(herd, *table, r));

    const Selection selection = treeSelection(herd, filter, r);
    const SecondCondition second = secondCondition(herd, r.searchField2, r.searchValue2, r.matchMode, NullRows::Pass);
    if (!selection.valid || !second.valid) return headed(readingNothing());
    Conditions where = selection.condition;
    if (second.condition) where.add(*second.condition);
    if (r.myStockOnly && selection.restrictionMayFollow) where.add(QLatin1String(myStockCondition));

    // A second condition may read any column.
    const Reads reads = second.condition ? Reads::Table : selection.reads;
    FilterFill fill = treeFill(where, fillSql(where.where(), r, byTitle, reads));
    if (!r.byDateAdded) fill.order = byTitle ? ListOrder::ByTitle : ListOrder::ByName;
    if (where.where().isEmpty() && !r.byDateAdded)
        fill.wholeHerd = byTitle ? FilterFill::WholeHerd::ByTitle : FilterFill::WholeHerd::ByName;
    return headed(std::move(fill));
}

FilterFill planAgeFill(const Herd& herd, const SearchRequest& request, bool younger)
{
    const SecondCondition second =
        secondCondition(herd, request.searchField2, request.searchValue2, request.matchMode, NullRows::Fail);
    if (!second.valid) return readingNothing();
    Conditions where;
    if (second.condition) where.add(*second.condition);
    if (request.myStockOnly) where.add(QLatin1String(myStockCondition));
    // An empty date sorts before every date, but is no age.
    where.add(younger ? QStringLiteral("DOB > ?") : QStringLiteral("DOB <> '' AND DOB < ?"), {yearsAgo(1)});
    // The date of birth and the restriction's columns are in the status
    // filters' index; a second condition may read any column.
    const Reads reads = second.condition ? Reads::Table : Reads::IndexInOrder;
    FilterFill fill = treeFill(where, treeIdsSql(where.where(), Order::ByName, reads));
    fill.order = ListOrder::ByName;
    return fill;
}

FilterFill planPictureFill(bool myStockOnly)
{
    FilterFill fill;
    // An animal with several stored first pictures is listed once for each.
    fill.sql = QStringLiteral(
        "SELECT tree.id FROM tree, pictures WHERE pictures.nameId = tree.id AND pictures.pic0 NOTNULL");
    if (myStockOnly) fill.sql += QStringLiteral(" AND ") + QLatin1String(myStockCondition);
    fill.sql += QStringLiteral(" ORDER BY tree.name, tree.id, pictures.id");
    fill.order = ListOrder::ByName;
    fill.tables = QStringList{QStringLiteral("tree"), QStringLiteral("pictures")};
    return fill;
}

// ------------------------------------------------------------- the reads

std::optional<std::vector<qint64>> readFilterIds(db::Connection& connection, const FilterFill& fill,
                                                 const std::atomic<bool>* stop)
{
    if (fill.readsNothing) return std::vector<qint64>();
    if (!connection.isOpen()) return std::nullopt;
    db::Statement statement = connection.prepare(fill.sql);
    if (!statement.isValid() || !statement.bindAll(fill.values)) return std::nullopt;
    std::vector<qint64> ids;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
        ids.push_back(statement.integer(0));
    }
    if (step == db::Statement::Step::Error) return std::nullopt;
    return ids;
}

std::optional<std::vector<qint64>> heldWholeHerd(const Herd& herd, const FilterFill& fill,
                                                 const SimpleSearch* simpleSearch)
{
    if (fill.wholeHerd == FilterFill::WholeHerd::No) return std::nullopt;
    const bool byTitle = fill.wholeHerd == FilterFill::WholeHerd::ByTitle;
    db::Connection& connection = herd.connection();
    if (simpleSearch) {
        if (std::optional<std::vector<qint64>> ids = simpleSearch->wholeHerd(connection, byTitle)) return ids;
    }
    if (byTitle) return std::nullopt;
    return herd.byName().held(connection);
}

db::Connection::ChangeStamp stampOf(db::Connection& connection, const FilterFill& fill)
{
    db::Connection::ChangeStamp stamp;
    if (!connection.isOpen()) return stamp;
    stamp.opening = connection.opening();
    stamp.changes = 0;
    for (const QString& table : fill.tables) stamp.changes += static_cast<qint64>(connection.writeCount(table));
    stamp.dataVersion = connection.dataVersion();
    return stamp;
}

} // namespace lists
