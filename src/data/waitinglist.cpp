#include "data/waitinglist.h"

#include "base/language.h"
#include "base/money.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"

#include <optional>

namespace waitingList {

namespace {

using language::gl;

// An amount passes when the one money reader reads all of it, so what is
// stored reads back as typed; none typed passes too.
bool amountFits(const QString& typed)
{
    return typed.isEmpty() || Money::readWhole(typed).has_value();
}

bool dateFits(const QString& typed)
{
    return typed.isEmpty() || mysystem::IsDate(typed);
}

QVariantList storedValues(const TypedEntry& entry)
{
    return {entry.contactId,
            mysystem::convDisplayDateToSql(entry.applied),
            storedAmount(entry.price),
            entry.father,
            entry.mother,
            validate::rma(entry.offspringName),
            entry.status,
            storedAmount(entry.deposit),
            mysystem::convDisplayDateToSql(entry.due),
            mysystem::convDisplayDateToSql(entry.received),
            validate::rma(entry.notes)};
}

// The buyer's contact row: by its id when one was chosen, else the first of
// that name; none when there is none. False when the look-up was refused.
bool findBuyer(db::Connection& connection, const TypedEntry& entry, std::optional<QString>& id, QString& notes)
{
    const bool byId = !entry.contactId.isEmpty();
    db::Statement contact = connection.prepare(
        byId ? QStringLiteral("SELECT id, notes FROM contacts WHERE id = ?")
             : QStringLiteral("SELECT id, notes FROM contacts WHERE name = ? ORDER BY id LIMIT 1"));
    if (!contact.isValid() || !contact.bind(1, byId ? entry.contactId : validate::rma(entry.buyerName))) return false;
    const db::Statement::Step step = contact.step();
    if (step == db::Statement::Step::Error) return false;
    id = step == db::Statement::Step::Row ? std::optional<QString>(contact.text(0)) : std::nullopt;
    notes = step == db::Statement::Step::Row ? validate::rpa(contact.text(1)) : QString();
    return true;
}

bool noteOnContact(db::Connection& connection, const TypedEntry& entry)
{
    std::optional<QString> id;
    QString notes;
    if (!findBuyer(connection, entry, id, notes)) return false;
    if (!id) return true;
    const QString noted = notes + QLatin1Char('\n') + contactNoteLine(entry);
    return connection.exec(QStringLiteral("UPDATE contacts SET notes = ? WHERE id = ?"),
                           {validate::rma(noted), *id});
}

} // namespace

QString problems(const TypedEntry& entry, const QString& fatherWord, const QString& motherWord)
{
    const QChar lineEnd = QLatin1Char('\n');
    QString found;
    if (entry.buyerName.isEmpty()) found += gl("Please enter the name of the buyer") + QLatin1Char('.') + lineEnd;
    if (entry.applied.isEmpty())
        found += gl("Please enter the Date Applied.") + lineEnd;
    else if (!mysystem::IsDate(entry.applied))
        found += gl("Please enter the Date Applied in a date format.") + lineEnd;
    if (!amountFits(entry.price)) found += gl("Please enter the Agreed Price as a numeric value.");
    if (entry.status.isEmpty()) found += gl("Please choose a Status.");
    if (!amountFits(entry.deposit)) found += gl("Please enter the Deposit as a numeric value.");
    if (!dateFits(entry.due)) found += gl("Please enter the Date Due in a date format.") + lineEnd;
    if (!dateFits(entry.received)) found += gl("Please enter the Date Received in a date format.") + lineEnd;
    if (entry.fatherName.isEmpty())
        found += gl("Please enter the name of the ") + fatherWord + QLatin1Char('.') + lineEnd;
    if (entry.motherName.isEmpty())
        found += gl("Please enter the name of the ") + motherWord + QLatin1Char('.') + lineEnd;
    return found;
}

QString storedAmount(const QString& typed)
{
    return Money::read(typed).plainText();
}

QString contactNoteLine(const TypedEntry& entry)
{
    return mysystem::convSqlToShortDate(mysystem::convDisplayDateToSql(entry.applied))
           + QStringLiteral(" - waiting to purchase ") + entry.offspringName + QStringLiteral(" from parents ")
           + entry.fatherName + QStringLiteral(" / ") + entry.motherName;
}

Outcome addEntry(db::Connection& connection, const User& user, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO waiting (contactId, appliedDate, agreedPrice, father, mother, "
                                            "offSpringName, status, depositPaid, due, received, notes) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             storedValues(entry)))
            return std::nullopt;
        const qint64 id = connection.lastInsertId();
        if (!noteOnContact(connection, entry)) return std::nullopt;
        return rowWrite::written(id);
    });
}

Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("waiting"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return Outcome{Result::NoSuchRow, 0, QStringLiteral("no waiting entry has the id ") + id};
        if (!connection.exec(QStringLiteral("UPDATE waiting SET contactId = ?, appliedDate = ?, agreedPrice = ?, "
                                            "father = ?, mother = ?, offSpringName = ?, status = ?, depositPaid = ?, "
                                            "due = ?, received = ?, notes = ? WHERE id = ?"),
                             storedValues(entry) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

} // namespace waitingList
