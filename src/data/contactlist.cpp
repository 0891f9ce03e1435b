#include "data/contactlist.h"

#include "base/validate.h"
#include "data/dataconnect.h"

namespace contactList {

namespace {

const QString selectColumns = QStringLiteral(
    "SELECT id, name, organisation, address, city, state, country, postcode, phone, email, notes, category "
    "FROM contacts ");

std::vector<Contact> read(const QString& sql, const QVariantList& values)
{
    std::vector<Contact> rows;
    const auto rs = dataConnect::GetRecordset(sql, values);
    if (!rs) return rows;
    const auto text = [&rs](const char* column) { return dataConnect::GetFieldString(rs.get(), QLatin1String(column)); };
    for (; !rs->eof(); rs->moveNext()) {
        Contact row;
        row.id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        row.fields = {.name = text("name"),
                      .organisation = text("organisation"),
                      .address = text("address"),
                      .city = text("city"),
                      .state = text("state"),
                      .country = text("country"),
                      .postcode = text("postcode"),
                      .phone = text("phone"),
                      .email = text("email"),
                      .notes = text("notes"),
                      .category = text("category")};
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<Contact> search(const QString& text, const std::optional<QString>& category)
{
    // Stored texts are escaped, so the patterns are too; an empty text asks
    // for at least one character.
    const QString stored = validate::rma(text);
    const QString pattern = QLatin1Char('%') + (stored.isEmpty() ? QStringLiteral("_") : stored) + QLatin1Char('%');
    QString sql = selectColumns
                  + QStringLiteral("WHERE (name LIKE ? OR address LIKE ? OR city LIKE ? OR state LIKE ? OR country "
                                   "LIKE ? OR email LIKE ? OR phone LIKE ? OR organisation LIKE ? OR notes LIKE ?)");
    QVariantList values;
    for (int column = 0; column < 9; ++column) values << pattern;
    if (category) {
        sql += QStringLiteral(" AND lower(category) LIKE ?");
        values << QLatin1Char('%') + validate::rma(category->toLower()) + QLatin1Char('%');
    }
    sql += QStringLiteral(" ORDER BY name");
    return read(sql, values);
}

std::optional<Contact> contact(const QString& id)
{
    std::vector<Contact> rows = read(selectColumns + QStringLiteral("WHERE id = ?"), {id});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

QString addressLine(const contactRecord::ContactForm& fields)
{
    QString address = fields.address;
    address.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString line;
    for (const QString& part : {address, fields.city, fields.state, fields.postcode})
        if (!part.isEmpty()) line += part + QStringLiteral(", ");
    return line + fields.country;
}

bool hasCategory(const QString& category)
{
    // Categories are stored escaped, so the text is compared in that form.
    const auto rs = dataConnect::GetRecordset(
        QStringLiteral("SELECT category FROM contacts WHERE category = ? LIMIT 1"), {validate::rma(category)});
    return rs != nullptr;
}

} // namespace contactList
