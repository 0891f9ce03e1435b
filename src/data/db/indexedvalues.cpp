#include "data/db/indexedvalues.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

namespace db {
namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// SQLite's rule for a declared type that gives text affinity: the column
// then holds only text, blobs and NULL, which compare as the index orders
// them against a bound text or blob.
bool hasTextAffinity(Connection& connection, const QString& table, const QString& column)
{
    Statement info = connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(identifiers::quote(table)));
    while (info.isValid() && info.step() == Statement::Step::Row) {
        if (!same(info.text(1), column)) continue;
        const QString type = info.text(2).toUpper();
        return !type.contains(QLatin1String("INT"))
               && (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
                   || type.contains(QLatin1String("TEXT")));
    }
    return false;
}

// Whether the index's first column is `column`, ascending, in the column's
// own (binary) order.
bool leadsWith(Connection& connection, const QString& index, const QString& column)
{
    Statement info = connection.prepare(QStringLiteral("PRAGMA index_xinfo(%1)").arg(identifiers::quote(index)));
    if (!info.isValid() || info.step() != Statement::Step::Row) return false;
    // seqno, cid, name, desc, coll, key
    return same(info.text(2), column) && info.integer(3) == 0 && same(info.text(4), QStringLiteral("BINARY"));
}

bool indexLeadsWith(Connection& connection, const QString& table, const QString& column)
{
    QStringList indexes;
    {
        Statement list = connection.prepare(QStringLiteral("PRAGMA index_list(%1)").arg(identifiers::quote(table)));
        // seq, name, unique, origin, partial: an index of some rows lacks the others' values.
        while (list.isValid() && list.step() == Statement::Step::Row) {
            if (list.integer(4) == 0) indexes << list.text(1);
        }
    }
    for (const QString& index : indexes) {
        if (leadsWith(connection, index, column)) return true;
    }
    return false;
}

} // namespace

std::optional<std::vector<QVariant>> distinctByIndex(Connection& connection, const QString& table,
                                                     const QString& column)
{
    if (!connection.isOpen() || !hasTextAffinity(connection, table, column)
        || !indexLeadsWith(connection, table, column))
        return std::nullopt;
    const QString seek = QStringLiteral("SELECT %1 FROM %2 WHERE %1 %3 ORDER BY %1 LIMIT 1")
                             .arg(identifiers::quote(column), identifiers::quote(table));
    // Text sorts after NULL, from the empty text on, and a blob after every
    // text: the first seek passes over the rows without a value.
    Statement first = connection.prepare(seek.arg(QStringLiteral(">= ''")));
    // Each value found is where the next seek starts, in its stored bytes
    // (a text that is no UTF-8 would come back changed from a QString).
    Statement afterText = connection.prepare(seek.arg(QStringLiteral("> CAST(? AS TEXT)")));
    Statement afterBlob = connection.prepare(seek.arg(QStringLiteral("> ?")));
    if (!first.isValid() || !afterText.isValid() || !afterBlob.isValid()) return std::nullopt;
    std::vector<QVariant> values;
    Statement* found = &first;
    QByteArray last;
    bool lastBlob = false;
    for (;;) {
        const Statement::Step step = found->step();
        if (step == Statement::Step::Error) return std::nullopt;
        if (step == Statement::Step::Done) return values;
        const bool blob = found->isBlob(0);
        const QByteArray inPlace = blob ? QByteArray() : found->textInPlace(0);
        QByteArray bytes = blob ? found->blob(0) : QByteArray(inPlace.constData(), inPlace.size());
        // A seek that does not move on would never end.
        if (!values.empty() && blob == lastBlob && bytes == last) return std::nullopt;
        values.push_back(found->value(0));
        found->reset();
        found = blob ? &afterBlob : &afterText;
        last = std::move(bytes);
        lastBlob = blob;
        if (!found->bind(1, last)) return std::nullopt;
    }
}

} // namespace db
