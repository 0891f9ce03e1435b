#pragma once
// The main search list: the animals that match the search pane's filter.
// Each row carries the animal's tree id in Qt::UserRole. A fill is one query
// of ids in the list's order; the names and looks of the rows shown are read
// a page at a time and kept until the next fill, so painting never reads the
// database row by row. Filter values always reach SQL as bound values; field
// names pass only when they name a real column of `tree`.

#include "data/db/dataconnect.h"
#include "data/search/listorder.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Herd;
class RecordSet;
namespace db {
class Connection;
}

namespace lists {

class SimpleSearch;

// One row of the list: the animal's id and its names in display form.
struct SearchRow {
    QString id;
    QString name;
    QString prefix;
    QString suffix;
};

// A text inside a buffer shared by many rows.
struct TextSpan {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// The texts of many rows in one buffer: a list of tens of thousands of
// animals then costs a handful of allocations instead of one per text, to
// build and to free.
struct PooledRows {
    struct Row {
        TextSpan id;
        TextSpan name;
        TextSpan prefix;
        TextSpan suffix;
    };
    QString texts;
    std::vector<Row> rows;

    TextSpan add(const QString& text)
    {
        const TextSpan span{texts.size(), text.size()};
        texts += text;
        return span;
    }
    QStringView view(TextSpan span) const { return QStringView(texts).mid(span.offset, span.size); }
};

// The list behind frmTree.lstSearch (and the other lists painted from row
// ids). Column 0 shows the name, with prefix and suffix when asked; further
// columns stay empty. The heading is the header of column 0.
//
// Rows come in one of two ways. Given whole (setRows), each row brings its
// names. Given as the `tree` ids of a fill (setIds), the list holds only the
// ids in order and reads the names and looks of the rows asked for a page at
// a time from the connection of the fill, keeping what it read until the next
// fill: a list of a whole studbook costs what the screen shows, not the herd.
// Once that connection has closed, pages not read yet stay empty.
class SearchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole;
    // The look read with a row of a fill of ids: SexMale or SexFemale, plus
    // MyStock. Nothing for rows given whole.
    static constexpr int LookRole = Qt::UserRole + 1;
    enum LookFlag { SexMale = 1, SexFemale = 2, MyStock = 4 };
    // Rows read from the database at a time: a screenful and more.
    static constexpr int pageRows = 128;
    // The pages type-ahead in a list of titles asks before it looks the
    // letters up in the file, and how long it goes on asking past them
    // while no row matches: the look-up passes over every animal (seconds
    // on a registry), and the first match mostly lies a few pages on.
    static constexpr int pagesAskedFirst = 8;
    static constexpr int askingOnMs = 60;

    explicit SearchListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The view lays out every row at each fill (half a million on a
    // studbook, on the GUI thread): an index made here asks no row and
    // column counts through the model's virtual calls.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The view's type-ahead asks for the rows whose shown name starts with
    // the letters typed: a fill of ids sorted as it shows (titles or names)
    // is halved to them (data/search/sortedseek.h); in another order they
    // are looked up in the file (data/search/typeahead.h) and found among
    // the list's ids, in the list's order (for titles, a few pages from
    // `start` are asked first). Either way not every row's name is read.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    void setColumns(int count);
    void setHeading(const QString& text);
    QString heading() const { return heading_; }
    // Names shown as "prefix name suffix" (frmTree.chkShowPrefix) or bare.
    void setShowPrefix(bool show);
    bool showPrefix() const { return showPrefix_; }

    void clear();
    // Replace all rows in one reset, so a view redraws once.
    void setRows(const std::vector<SearchRow>& rows);
    void setRows(PooledRows rows);
    using Order = ListOrder;
    // Replace all rows by the animals of these `tree` ids of `connection`, in
    // this order. Gives back the ids it held before, for a caller that
    // refills the list often to write the next ids into.
    std::vector<qint64> setIds(const std::shared_ptr<db::Connection>& connection, std::vector<qint64> ids,
                               Order order = Order::Other);
    // The pages read since the last fill, for tests and benchmarks.
    int pagesRead() const { return static_cast<int>(pages_.size()); }

    SearchRow row(int row) const;
    QString idAt(int row) const;
    QStringList ids() const;
    QString shownName(int row) const;

private:
    // The names and looks of one page of a fill of ids, in row order.
    struct Page {
        PooledRows rows;
        std::vector<quint8> looks;
    };
    bool holdsIds() const { return holdsIds_; }
    const Page& pageOf(int row) const;
    const PooledRows::Row& rowAt(int row, const PooledRows** pool) const;
    // Gives back the ids held before.
    std::vector<qint64> replace(PooledRows rows, std::vector<qint64> ids, bool holdsIds, Order order);
    // Type-ahead's row in a list in the order of what it shows; none when a
    // row could not be read.
    std::optional<QModelIndexList> sortedMatch(db::Connection& connection, const QModelIndex& start,
                                               const QString& typed, Qt::MatchFlags flags) const;

    PooledRows rows_;
    std::vector<qint64> ids_;
    std::weak_ptr<db::Connection> connection_;
    bool holdsIds_ = false;
    Order order_ = Order::Other;
    mutable std::unordered_map<int, Page> pages_;
    mutable Page waiting_;  // the blank rows of a page while a long write runs
    int columns_ = 1;
    QString heading_;
    bool showPrefix_ = false;
};

// A filter of the search pane's Filters tab, as the pane hands it over.
struct SearchRequest {
    QString searchField;         // first field, as shown ("Status", "Breed")
    QString searchValue;         // a status title or a value of the first field
    bool showTitlesFlag = false; // kept for the callers; not read
    QString searchField2;        // second field
    QString searchValue2;        // its value; empty for no second condition
    bool myStockOnly = false;
    int matchMode = 0;           // 0 is, 1 contains, 2 is not; anything else: no second condition
    bool byDateAdded = false;    // order by date added
};

// What the fillers read from and write to the main window besides the list.
struct SearchPane {
    bool showPrefix = false;                           // frmTree.chkShowPrefix is ticked
    dataConnect::Condition* searchSQLWhere = nullptr;  // receives the condition of the fill
    std::function<void()> showResultsCount;            // frmTree.ShowResultsCount
    // Instead of the result line, for a read that failed (another program
    // holding the file, a Stop): says why, never "No result found.".
    std::function<void(const QString& why)> showReadFailed;
    // The pane's simple search: the whole herd it holds in memory serves a
    // fill with no condition instead of a pass over the index by name.
    const SimpleSearch* simpleSearch = nullptr;
    // The stretches the whole herd by name is read in otherwise (none: as
    // many as the read picks for the file).
    std::optional<int> wholeHerdStretches;
};

// Fills the list with animals of `herd` (its connection, and its settings for
// the species' words and the custom fields' names) for the filter: the status titles select their fixed sets,
// any other first value the rows whose first field's column holds it, and
// the second condition narrows them (is / contains / is not). The texts are
// taken as shown, in the user's language. Rows come by name (by prefix, then
// name, when the pane shows prefixes; by date added when asked), ties by id;
// the sale and purchase filters list each animal once, in the database's
// order. The condition used goes to
// the pane's searchSQLWhere as a condition on `tree`, and the result line is
// written after every fill.
void FillCavySearchNames(const Herd& herd, SearchListModel& listBox, const SearchRequest& request,
                         const SearchPane& pane = {});

// The age filters on the animals of `herd`: born within the last year
// (`younger`) or before it, with the second condition and the my-stock
// restriction of the request.
void fill12MonthSearchList(const Herd& herd, SearchListModel& listBox, const SearchRequest& request, bool younger,
                           const SearchPane& pane = {});

// The animals of `connection` whose first picture slot is stored in the database.
void fillPictureSearchList(const std::shared_ptr<db::Connection>& connection, SearchListModel& listBox,
                           bool myStockOnly, const SearchPane& pane = {});

// Fills the list with the rows of the record set from its current row on: the
// id from `nameId` when it is there and not empty, else from `id`; the names
// from `name`, `prefix` and `suffix` where the record set has them. No record
// set empties the list.
void loadSearchColumns(RecordSet* recordSet, SearchListModel& listBox);

// The stored form of a text as a LIKE pattern that finds it anywhere: the
// wildcards and the escape character are escaped for ESCAPE '\'.
QString containsPattern(const QString& storedText);

} // namespace lists
