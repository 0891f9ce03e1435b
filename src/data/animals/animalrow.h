#pragma once
// Reading one animal's tree row with its parents' and contacts' names joined
// in, and its first sale and purchase records: what the animal record and the
// record window's form both load.

#include <QHash>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
class Statement;
}

namespace animalRow {

// The tree row of one id with, joined in, the parents' prefix, name and
// suffix (sire_*, dam_*) and the breeder and owner contacts' names.
extern const char* const fullQuery;
// The first sale record and the first purchase record of one id (bound
// twice): columns kind (1 sale, 2 purchase), day, price, party.
extern const char* const tradeQuery;

// The same for many ids at once: a common table `ids(k)` of the asked ids
// goes before each. The tree rows carry the asked id as `asked_key`; the
// trade rows are every sale and purchase record, columns key, kind, day,
// price, party, ordered by kind and record, so each key's first of a kind
// comes first. The weight rows are every weighing, columns key, date, time
// and weight, in record order.
extern const char* const fullRowsOfIds;
extern const char* const tradeRowsOfIds;
extern const char* const weightRowsOfIds;
// The common table of `count` asked ids, ready for one of the queries above:
// "WITH ids(k) AS (VALUES (?),(?),...) ". A table other than `tree` is read
// by `nameId IN (SELECT k FROM ids)`, never joined to it: given a few
// hundred ids, this SQLite would rather pass over the whole other table, or
// build an index of it, than look each id up in the index it has.
QString withIds(qsizetype count);
// At most this many ids go into one query, one bound value each.
inline constexpr qsizetype idsPerQuery = 999;

// One row of a query, read once; columns are found by name without regard to
// letter case, each in constant time.
class QueryRow {
public:
    // Runs the query with its values and keeps its first row; false when the
    // query fails (logged under `source`) or gives no row.
    bool read(db::Connection& connection, const QString& sql, const QVariantList& values, const QString& source);
    // Keeps the row a statement has stepped onto.
    void take(const db::Statement& statement);

    // The column's text as stored; empty for NULL or a missing column.
    QString stored(const QString& column) const { return values_.value(column.toLower()); }
    QString stored(const char* column) const { return stored(QString::fromLatin1(column)); }
    // The same in display form.
    QString display(const QString& column) const;
    QString display(const char* column) const { return display(QString::fromLatin1(column)); }
    // A flag column: true when it reads "True", letter case and blanks aside.
    bool flag(const char* column) const;

private:
    QHash<QString, QString> values_;
};

// The title name of a joined parent row: prefix, name and suffix in display
// form, trimmed; empty when the row has no such parent.
QString parentTitleName(const QueryRow& row, const char* prefix, const char* name, const char* suffix);

} // namespace animalRow
