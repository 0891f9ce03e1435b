#include "data/contactlist.h"

#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/publicvar.h"

namespace contactList {

namespace {

const QString selectColumns = QStringLiteral(
    "SELECT id, name, organisation, address, city, state, country, postcode, phone, email, notes, category "
    "FROM contacts ");

// One statement stepped through, each column read by its place: a search
// of thousands of contacts reads every row at each keystroke.
std::vector<Contact> read(const QString& sql, const QVariantList& values)
{
    std::vector<Contact> rows;
    const std::shared_ptr<db::Connection> connection = publicVar.db;
    if (!connection || !connection->isOpen()) return rows;
    db::Statement query = connection->prepare(sql);
    if (!query.isValid() || !query.bindAll(values)) return rows;
    const auto shown = [&query](int column) { return validate::rpa(query.text(column)); };
    while (query.step() == db::Statement::Step::Row) {
        Contact row;
        row.id = query.text(0);
        row.fields = {.name = shown(1),
                      .organisation = shown(2),
                      .address = shown(3),
                      .city = shown(4),
                      .state = shown(5),
                      .country = shown(6),
                      .postcode = shown(7),
                      .phone = shown(8),
                      .email = shown(9),
                      .notes = shown(10),
                      .category = shown(11)};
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
