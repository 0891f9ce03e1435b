#pragma once
// Reading one animal's tree row with its parents' and contacts' names joined
// in, and its first sale and purchase records: what the animal record and the
// record window's form both load.

#include <QHash>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace animalRow {

// The tree row of one id with, joined in, the parents' prefix, name and
// suffix (sire_*, dam_*) and the breeder and owner contacts' names.
extern const char* const fullQuery;
// The first sale record and the first purchase record of one id (bound
// twice): columns kind (1 sale, 2 purchase), day, price, party.
extern const char* const tradeQuery;

// One row of a query, read once; columns are found by name without regard to
// letter case, each in constant time.
class QueryRow {
public:
    // Runs the query with its values and keeps its first row; false when the
    // query fails (logged under `source`) or gives no row.
    bool read(db::Connection& connection, const QString& sql, const QVariantList& values, const QString& source);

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
