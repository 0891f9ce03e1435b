#include "data/lists/contactlist.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"

#include <cstring>

namespace contactList {

namespace {

const QString selectColumns = QStringLiteral(
    "SELECT id, name, organisation, address, city, state, country, postcode, phone, email, notes, category "
    "FROM contacts ");

constexpr int storedColumns = 11;

// One statement stepped through, each row's columns kept as their stored
// bytes in one block: a search of thousands of contacts reads every row at
// each keystroke.
bool readInto(db::Connection& connection, std::vector<QString>& ids, std::vector<QByteArray>& stored,
              const QString& sql, const QVariantList& values)
{
    if (!connection.isOpen()) return false;
    db::Statement query = connection.prepare(sql);
    if (!query.isValid() || !query.bindAll(values)) return false;
    while (query.step() == db::Statement::Step::Row) {
        ids.push_back(query.text(0));
        QByteArray block;
        for (int column = 1; column <= storedColumns; ++column) {
            const QByteArray bytes = query.textInPlace(column);
            const qint32 length = static_cast<qint32>(bytes.size());
            block.append(reinterpret_cast<const char*>(&length), sizeof length);
            block.append(bytes);
        }
        stored.push_back(std::move(block));
    }
    return true;
}

} // namespace

Contact SearchResult::contact(int row) const
{
    const QByteArray& block = stored_[static_cast<std::size_t>(row)];
    QString texts[storedColumns];
    qsizetype at = 0;
    for (QString& text : texts) {
        qint32 length = 0;
        std::memcpy(&length, block.constData() + at, sizeof length);
        at += sizeof length;
        text = validate::rpa(QString::fromUtf8(block.constData() + at, length));
        at += length;
    }
    return {id(row),
            {.name = texts[0],
             .organisation = texts[1],
             .address = texts[2],
             .city = texts[3],
             .state = texts[4],
             .country = texts[5],
             .postcode = texts[6],
             .phone = texts[7],
             .email = texts[8],
             .notes = texts[9],
             .category = texts[10]}};
}

std::vector<Contact> search(db::Connection& connection, const QString& text, const std::optional<QString>& category)
{
    const SearchResult found = searchRows(connection, text, category);
    std::vector<Contact> rows;
    rows.reserve(static_cast<std::size_t>(found.size()));
    for (int row = 0; row < found.size(); ++row) rows.push_back(found.contact(row));
    return rows;
}

SearchResult searchRows(db::Connection& connection, const QString& text, const std::optional<QString>& category)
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
    SearchResult result;
    // A failed query lists nothing.
    (void)readInto(connection, result.ids_, result.stored_, sql, values);
    return result;
}

std::optional<Contact> contact(db::Connection& connection, const QString& id)
{
    SearchResult result;
    if (!readInto(connection, result.ids_, result.stored_, selectColumns + QStringLiteral("WHERE id = ?"), {id})
        || result.size() == 0)
        return std::nullopt;
    return result.contact(0);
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

bool hasCategory(db::Connection& connection, const QString& category)
{
    // Categories are stored escaped, so the text is compared in that form.
    const auto rs = dataConnect::GetRecordset(
        connection, QStringLiteral("SELECT category FROM contacts WHERE category = ? LIMIT 1"), {validate::rma(category)});
    return rs != nullptr;
}

} // namespace contactList
