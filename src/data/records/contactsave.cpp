#include "data/records/contactsave.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/rowrecord.h"
#include "data/db/rowwrite.h"

namespace contactRecord {

namespace {

bool nameTaken(db::Connection& connection, const QString& storedName)
{
    return dataConnect::GetRecordset(connection, QStringLiteral("SELECT name FROM contacts WHERE name = ? LIMIT 1"), {storedName})
           != nullptr;
}

// The columns in the order they are written, with their stored values.
std::vector<std::pair<QString, QVariant>> storedColumns(const ContactForm& form)
{
    const auto escaped = [](const QString& text) { return QVariant(validate::rma(text)); };
    return {
        {QStringLiteral("name"), escaped(form.name)},
        {QStringLiteral("organisation"), escaped(form.organisation)},
        {QStringLiteral("address"), escaped(form.address)},
        {QStringLiteral("city"), escaped(form.city)},
        {QStringLiteral("state"), escaped(form.state)},
        {QStringLiteral("country"), escaped(form.country)},
        {QStringLiteral("postcode"), escaped(form.postcode)},
        {QStringLiteral("phone"), form.phone},
        {QStringLiteral("email"), form.email},
        {QStringLiteral("notes"), escaped(form.notes)},
        {QStringLiteral("category"), escaped(form.category)},
    };
}

RowRecord rowOf(const ContactForm& form)
{
    RowRecord record;
    for (const auto& [column, value] : storedColumns(form)) record.setValue(column, value);
    return record;
}

// Every column that holds a contact's id, as text; each has a plain index.
constexpr std::pair<const char*, const char*> contactIdColumns[] = {
    {"tree", "breederId"},
    {"tree", "ownerId"},
    {"waiting", "contactId"},
};

// Whether any of them names an id (bound once per column).
QString namedQuery()
{
    QStringList tests;
    for (const auto& [table, column] : contactIdColumns)
        tests << QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                     .arg(QLatin1String(table), QLatin1String(column));
    return QStringLiteral("SELECT ") + tests.join(QStringLiteral(" OR "));
}

} // namespace

QStringList problems(const ContactForm& form)
{
    QStringList found;
    // A name of blanks alone names nobody.
    if (form.name.trimmed().isEmpty()) found << language::gl(QStringLiteral("Please enter the person's name."));
    return found;
}

FreeContactIds::FreeContactIds(db::Connection& connection)
    : largest_(connection.prepare(QStringLiteral("SELECT MAX(id) FROM contacts"))),
      named_(connection.prepare(namedQuery()))
{
}

std::optional<qint64> FreeContactIds::next()
{
    if (!largest_.isValid() || !named_.isValid()) return std::nullopt;
    largest_.reset();
    if (largest_.step() != db::Statement::Step::Row) return std::nullopt;
    const qint64 largest = largest_.integer(0);
    largest_.reset(); // no read left open beside the caller's inserts
    const auto columns = static_cast<qsizetype>(std::size(contactIdColumns));
    for (qint64 id = largest + 1;; ++id) {
        named_.reset();
        if (!named_.bindAll(QVariantList(columns, QString::number(id))) || named_.step() != db::Statement::Step::Row)
            return std::nullopt;
        const bool named = named_.integer(0) != 0;
        named_.reset();
        if (!named) return id;
    }
}

std::optional<qint64> freeContactId(db::Connection& connection)
{
    return FreeContactIds(connection).next();
}

std::optional<qint64> insertRow(db::Connection& connection, const RowRecord& stored)
{
    const std::optional<qint64> id = freeContactId(connection);
    if (!id) return std::nullopt;
    RowRecord row = stored;
    row.setValue(QStringLiteral("id"), *id);
    qint64 newId = 0;
    // The caller's action takes the auto-save copy.
    if (!dataConnect::saveToFile(connection, row, QStringLiteral("contacts"), &newId)) return std::nullopt;
    return newId;
}

QString insertRefusal(db::Connection& connection, const ContactForm& form)
{
    if (connection.isOpen() && nameTaken(connection, validate::rma(form.name)))
        return language::gl(QStringLiteral("There is already a contact record with this name"));
    return problems(form).join(QLatin1Char('\n'));
}

std::optional<QString> insertContact(db::Connection& connection, const User& user, const ContactForm& form)
{
    if (!connection.isOpen()) {
        messages::msgBox(QStringLiteral("Error saving record - No database is open"));
        return std::nullopt;
    }
    if (const QString refused = insertRefusal(connection, form); !refused.isEmpty()) {
        messages::msgBox(refused);
        return std::nullopt;
    }
    const rowWrite::Outcome outcome = rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        const std::optional<qint64> id = insertRow(connection, rowOf(form));
        if (!id) return std::nullopt;
        return rowWrite::written(*id);
    });
    if (!outcome.written()) {
        messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
        return std::nullopt;
    }
    return QString::number(outcome.id);
}

bool updateContact(db::Connection& connection, const User& user, const QString& id, const ContactForm& form)
{
    if (const QStringList found = problems(form); !found.isEmpty()) {
        messages::msgBox(found.join(QLatin1Char('\n')));
        return false;
    }
    if (!connection.isOpen()) return false;
    const rowWrite::Outcome outcome = rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("contacts"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return rowWrite::Outcome{rowWrite::Result::NoSuchRow, 0, {}};
        QString sql = QStringLiteral("UPDATE contacts SET ");
        QVariantList values;
        const auto columns = storedColumns(form);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? QStringLiteral(", ") : QString()) + columns[i].first + QStringLiteral(" = ?");
            values << columns[i].second;
        }
        sql += QStringLiteral(" WHERE id = ?");
        values << id;
        if (!connection.exec(sql, values)) return std::nullopt;
        return rowWrite::written();
    });
    if (outcome.result == rowWrite::Result::Failed)
        messages::msgBox(QStringLiteral("Error Updating record - ") + outcome.error);
    return outcome.written();
}

bool deleteContact(db::Connection& connection, const User& user, const QString& id)
{
    if (!connection.isOpen()) return false;
    const rowWrite::Outcome outcome = rowWrite::asOneAction(connection, user, [&]() -> std::optional<rowWrite::Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM contacts WHERE id = ?"), {id})) return std::nullopt;
        // As a deleted animal leaves no parent links: a record naming a gone
        // contact would show whoever takes its id next.
        for (const auto& [table, column] : contactIdColumns) {
            if (!connection.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                      .arg(QLatin1String(table), QLatin1String(column)),
                                  {QStringLiteral(""), id}))
                return std::nullopt;
        }
        return rowWrite::written();
    });
    return outcome.written();
}

} // namespace contactRecord
