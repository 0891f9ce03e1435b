#pragma once
// The names of the animals a list's rows point at, read once per fill. A
// join would look every row's animal up in the wide `tree` table; for a list
// the size of a herd one pass over the names is several times faster, and
// for a few rows a look-up per animal is.
//
// A row's animal is the one its stored id text equals under SQLite's
// comparison, as `tree.id = x.nameId` would find it: `keyColumn` gives that
// id as a number, or NULL when the text can name no animal.

#include "data/db/sameopening.h"
#include "data/db/sqlcondition.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Statement;
}

// The IdTextColumn of `column`, a column the program names, written as a literal.
#define OSTREVANE_ID_TEXT_COLUMN(column)                                                                               \
    ::animalNames::IdTextColumn { column " < '1'", column " >= ? AND " column " < ?" }

namespace animalNames {

// The query column giving the animal id of the stored id text `column`.
QString keyColumn(const QString& column);

// The same id read from the stored value in the program: the usual texts of
// a whole number ("123") directly, any other text once through SQLite with
// `keyColumn`'s comparison, then remembered. A list of a whole table's rows
// spends less than half the time in the query this way.
class KeyReader {
public:
    explicit KeyReader(db::Connection& connection) : connection_(connection) {}

    // The id of the statement's current value in `column`.
    std::optional<qint64> keyOf(const db::Statement& statement, int column);

private:
    std::optional<qint64> askSqlite(const QVariant& value);

    db::Connection& connection_;
    QHash<QByteArray, std::optional<qint64>> others_;
};

// The two tests idTextCandidates makes of a stored id text column, written
// for the column by OSTREVANE_ID_TEXT_COLUMN so that each is program SQL.
struct IdTextColumn {
    sql::ProgramSql belowOne; // the text sorts before "1"
    sql::ProgramSql range;    // the text lies from the first bound text up to the second
};

// A condition on the stored id text `column` that an index on it serves,
// true for every text that `tree.id = column` reads as `id` ("123", "0123",
// " 123", "123.0", "1.23e2") and for few others; with `keyColumn(column) = id`
// beside it, it finds an animal's rows without reading the whole table.
// `id` is positive.
sql::Condition idTextCandidates(const IdTextColumn& column, qint64 id);

// How a list writes an animal's name, in display form.
enum class Form {
    Title,          // prefix, name and suffix joined by blanks, trimmed
    NameThenPrefix, // "name (prefix)", or the name alone
    // "name suffix (prefix)" trimmed, or without the brackets when there is
    // no prefix: a herd's own prefix before every name tells none apart.
    NameFirst,
};

// The NameFirst form of an animal's name from its parts in display form.
QString nameFirst(const QString& prefix, const QString& name, const QString& suffix);

struct Names {
    // By animal id; an id no animal has is absent.
    QHash<qint64, QString> byId;
    // The sex as stored, by animal id, when it was asked for.
    QHash<qint64, QString> sexById;
    // Why the names could not all be read; empty when they were.
    QString error;
};

Names namesOf(db::Connection& connection, const QSet<qint64>& ids, Form form);
// The same with each animal's sex beside its name, read in the same pass.
Names namesAndSexesOf(db::Connection& connection, const QSet<qint64>& ids, Form form);

// An animal's id, its name in display form and its sex as stored.
using NameTaker = std::function<void(qint64 id, QString name, QString sex)>;
// The same handed over animal by animal, for a caller that keeps hundreds
// of thousands in a form of its own; the error, empty when all were read.
QString readNamesAndSexes(db::Connection& connection, const QSet<qint64>& ids, Form form, const NameTaker& take);

// The names of a list's animals, read as the list's rows are first shown:
// the animals of one page of rows together, and once many pages have been
// asked for (a sort, a selection of everything) all the others in one pass.
// A fill of a whole herd's rows then reads only the names on screen. Names
// are read from the opening of the connection the list was filled from:
// once that closed, the rows not read yet show none, whatever file is open.
class NamesAsShown {
public:
    // The animal of each row, in list order; none for a row without one.
    NamesAsShown(std::vector<std::optional<qint64>> animalOfRow, Form form, db::SameOpening source);

    // The name of the row's animal; empty when it has none or no animal has
    // its id.
    QString nameOfRow(int row);
    // Whether a long write holds the file: the names not read yet wait.
    bool waiting() const { return source_.writerRunning(); }
    // Why names could not be read at the last read; empty when they were.
    QString error() const { return error_; }

private:
    void readPageOf(size_t row);
    void read(const QSet<qint64>& ids);

    std::vector<std::optional<qint64>> animalOfRow_;
    Form form_;
    db::SameOpening source_;
    std::vector<bool> pageRead_;
    size_t pagesRead_ = 0;
    bool allRead_ = false;
    QHash<qint64, QString> names_;
    QString error_;
};

} // namespace animalNames
