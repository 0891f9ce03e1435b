/*
 * Runs a bound query on the program-wide connection and reads single columns of its rows as text;
 * a null record set can be passed straight on and reads as empty text.
 */
#include "data/dataconnect.h"

#include "app/publicvar.h"
#include "core/validate.h"
#include "data/database.h"

namespace dataConnect {

std::unique_ptr<RecordSet> GetRecordset(const QString& sql, const QVariantList& values)
{
    if (!publicVar::db || !publicVar::db->isOpen()) return nullptr;
    db::Statement statement = publicVar::db->prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return nullptr;
    auto rs = std::make_unique<RecordSet>();
    if (!rs->load(statement) || rs->recordCount() <= 0) return nullptr;
    return rs;
}

QString GetFieldString(const RecordSet* rs, const QString& column, bool raw)
{
    if (!rs) return {};
    const std::optional<QVariant> value = rs->value(column);
    // An empty optional and a NULL inside it end alike, so callers cannot tell them apart.
    if (!value || value->isNull()) return {};
    const QString text = value->toString();
    return raw ? text : validate::rpa(text, false);
}

} // namespace dataConnect
