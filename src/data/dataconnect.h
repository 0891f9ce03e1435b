#pragma once
// The query helpers every window uses on the program-wide connection.

#include "data/recordset.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace dataConnect {

// Runs a query with its bound values on publicVar.db. A query that fails or
// gives no rows gives no record set at all.
std::unique_ptr<RecordSet> GetRecordset(const QString& sql, const QVariantList& values = {});

// The named column of the current row as text: unescaped unless raw; empty for
// no record set, no such column or NULL.
QString GetFieldString(const RecordSet* rs, const QString& column, bool raw = false);

} // namespace dataConnect
