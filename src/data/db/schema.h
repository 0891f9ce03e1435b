#pragma once
// The tables every database file holds, kept as data: the 22 tables as their
// creating statements list them, and the fixed list of columns that files of
// older versions may lack. One builder turns both into SQL.
//
// Names and declared types are written exactly as existing files hold them,
// mixed spellings included: SQLite derives each column's affinity from its
// declared type, so "Varchar" and "DATE" store the same text differently.

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace db { class Connection; }

namespace schema {

struct Column {
    const char* name;
    const char* type;  // declared type; empty for a column without one
};

// Every table starts with `id integer NOT NULL PRIMARY KEY`; `columns` lists
// the columns after it, in order.
struct Table {
    const char* name;
    std::span<const Column> columns;
};

// One entry of the upgrade list: a column added to a table that lacks it.
struct Addition {
    const char* table;
    Column column;
};

// The 22 tables in the order they are created.
std::span<const Table> tables();
// The 168 columns of the upgrade list, in the order they are added.
std::span<const Addition> upgradeList();

// The columns of the table that every herd file holding it has had since
// the table was made: `id` and those of its creating statement that the
// upgrade list does not add. The schema step never adds them.
QStringList originalColumns(const Table& table);
// Each original column that a table of the file lacks, as "table.column",
// in creating order; empty for a herd file of any version (a table it lacks
// is made whole by the schema step). None when the file cannot be read.
// Reads only.
std::optional<QStringList> missingOriginalColumns(db::Connection& connection);

QString createStatement(const Table& table);
QString addColumnStatement(const Addition& addition);
// The creating statements followed by the upgrade statements.
QStringList statements();

// An index over plain columns of one table, made only on a table that holds
// them all (a file of some older version may lack a column the upgrade list
// does not add). `condition`, when given, limits which queries may use it.
struct Index {
    const char* name;
    const char* table;
    std::span<const char* const> columns;
    const char* condition = nullptr;
};
// Indexes on the columns through which an animal's own rows are found, so
// loading one animal does not read whole tables, and the search list's by
// name. They change no table and hold no function of the program's own, so
// files keep opening and taking writes in every SQLCipher reader.
std::span<const Index> indexes();
// Indexes of earlier versions, dropped by the schema step.
std::span<const char* const> retiredIndexes();

// The condition of the queries over the whole herd by name: true of every
// row (a tree id is the row id), it marks the queries meant to walk the index
// by name.
inline constexpr const char* wholeHerd = "typeof(id) = 'integer'";
// The name as a sort key of a query that reads rows of the table: the unary
// plus keeps the database from walking the index by name and looking up each
// row in the table, several times slower than reading the table in one pass
// and sorting what it keeps. The order is the same.
inline constexpr const char* nameFromTable = "+name";
// The animals' ids as an index holds them all (with the coefficients and
// parents): an animal found by id there reads one of its compact pages, not
// a page of the table's whole rows, which a studbook's page cache cannot hold.
inline constexpr const char* treeByIdIndex = "tree_coi";
QString indexStatement(const Index& index);

} // namespace schema

namespace dataConnect {

// Gives the connection the full schema: creates the missing tables and adds
// the missing columns, all in one transaction. The failures a current file
// gives ("already exists", "duplicate column") are expected and passed over;
// any other failure rolls everything back, is written to the error log and
// gives false with the database's message in `error`.
[[nodiscard]] bool makeFields(db::Connection& connection, QString* error = nullptr);

} // namespace dataConnect
