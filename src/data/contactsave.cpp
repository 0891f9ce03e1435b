#include "data/contactsave.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/publicvar.h"
#include "data/rowrecord.h"

namespace contactRecord {

namespace {

bool nameTaken(const QString& storedName)
{
    return dataConnect::GetRecordset(QStringLiteral("SELECT name FROM contacts WHERE name = ? LIMIT 1"), {storedName})
           != nullptr;
}

RowRecord rowOf(const ContactForm& form)
{
    const auto escaped = [](const QString& text) { return validate::rma(text); };
    RowRecord record;
    record.setValue(QStringLiteral("name"), escaped(form.name));
    record.setValue(QStringLiteral("organisation"), escaped(form.organisation));
    record.setValue(QStringLiteral("address"), escaped(form.address));
    record.setValue(QStringLiteral("city"), escaped(form.city));
    record.setValue(QStringLiteral("state"), escaped(form.state));
    record.setValue(QStringLiteral("country"), escaped(form.country));
    record.setValue(QStringLiteral("postcode"), escaped(form.postcode));
    record.setValue(QStringLiteral("phone"), form.phone);
    record.setValue(QStringLiteral("email"), form.email);
    record.setValue(QStringLiteral("notes"), escaped(form.notes));
    record.setValue(QStringLiteral("category"), escaped(form.category));
    return record;
}

} // namespace

QStringList problems(const ContactForm& form)
{
    QStringList found;
    if (form.name.isEmpty()) found << language::gl(QStringLiteral("Please enter the person's name."));
    return found;
}

std::optional<QString> insertContact(const ContactForm& form)
{
    const std::shared_ptr<db::Connection> connection = publicVar.db;
    if (!connection || !connection->isOpen()) {
        messages::msgBox(QStringLiteral("Error saving record - No database is open"));
        return std::nullopt;
    }
    if (nameTaken(validate::rma(form.name))) {
        messages::msgBox(language::gl(QStringLiteral("There is already a contact record with this name")));
        return std::nullopt;
    }
    if (const QStringList found = problems(form); !found.isEmpty()) {
        messages::msgBox(found.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    qint64 newId = 0;
    if (!dataConnect::saveToFile(*connection, rowOf(form), QStringLiteral("contacts"), false, &newId)) {
        messages::msgBox(QStringLiteral("Error saving record - ") + connection->lastError());
        return std::nullopt;
    }
    return QString::number(newId);
}

} // namespace contactRecord
