#include "data/contactlist.h"

#include "base/validate.h"
#include "data/dataconnect.h"

namespace contactList {

std::vector<Contact> contacts()
{
    const auto rs = dataConnect::GetRecordset(QStringLiteral("SELECT id, name, category FROM contacts ORDER BY name"));
    std::vector<Contact> rows;
    if (!rs) return rows;
    rows.reserve(static_cast<std::size_t>(rs->recordCount()));
    for (; !rs->eof(); rs->moveNext()) {
        rows.push_back({dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true),
                        dataConnect::GetFieldString(rs.get(), QStringLiteral("name")),
                        dataConnect::GetFieldString(rs.get(), QStringLiteral("category"))});
    }
    return rows;
}

bool hasCategory(const QString& category)
{
    // Categories are stored escaped, so the text is compared in that form.
    const auto rs = dataConnect::GetRecordset(
        QStringLiteral("SELECT category FROM contacts WHERE category = ? LIMIT 1"), {validate::rma(category)});
    return rs != nullptr;
}

} // namespace contactList
